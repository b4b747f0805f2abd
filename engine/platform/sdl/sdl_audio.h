#pragma once
// The desktop sound output: SDL2_mixer, with one-shots on free channels and loops on channels of their
// own, so a burst of shots never cuts the ambience off. Install it with
//   engine::Audio::Install(engine::OpenSdlAudio());
#include <memory>

#include "engine/audio/audio_output.h"

namespace engine {

// The opened mixer, or null when there is no sound device: one warning line says so, and the game runs
// on without sound.
std::unique_ptr<AudioOutput> OpenSdlAudio();

}  // namespace engine
