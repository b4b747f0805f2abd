/*
 * Stores the pause flag, then hands it to the current output.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_output.h"

namespace engine {

void AudioListener::SetPause(bool value) {
    paused = value;
    Audio::Output().SetPaused(value);
}

}  // namespace engine
