#pragma once
// The desktop platform: an SDL2 window with an OpenGL ES 3 context, the event pump feeding input and the
// application callbacks, and frame pacing at the target frame rate.
#include <string>

#include "engine/core/runtime.h"

namespace engine {

class SceneRenderer;

struct DesktopOptions {
    int width = 1600;
    int height = 900;
    bool fullscreen = false;
    int maxFrames = 0;  // 0: run until the window closes; otherwise end as a quit after this many
    // 0: each frame steps by the time that really passed; otherwise every frame steps by this, so a
    // windowed run repeats exactly whatever the machine's load (as the headless driver does).
    float fixedFrameSeconds = 0.0f;
    std::string title = "Korvane";
    // The renderer registered with the runtime; it draws the frame that the window then shows.
    SceneRenderer* renderer = nullptr;
    // When set, the last frame is written there as PNG when the loop ends.
    std::string screenshot;
};

// Runs until the window is closed or maxFrames have run; returns the process exit code.
int RunDesktop(Runtime& runtime, const DesktopOptions& options);

}  // namespace engine
