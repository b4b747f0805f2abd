#pragma once
// The ears of the scene, carried by the camera. Every sound is 2D, so a listener only marks where they
// would be heard from; the global pause is the part that acts.
#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
public:
    // Silences and suspends every sound, those started while paused included; resuming continues them.
    // Process-wide: it outlives scene reloads.
    static void SetPause(bool paused);
    static bool Paused() { return paused; }

private:
    static inline bool paused = false;
};

}  // namespace engine
