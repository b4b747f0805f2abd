#pragma once
// The browser's sound output: OpenAL, which emscripten plays through Web Audio, handing out the same
// voices as the desktop mixer (engine/audio/voice_channels.h). Install it with
//   engine::Audio::Install(engine::OpenWebAudio());
// Phones let a page sound only after a tap or a key: until the page's first one, loops start silent and
// are heard from then on, and one-shots are dropped.
#include <memory>

#include "engine/audio/audio_output.h"

namespace engine {

// The opened output, or null when the browser gives no Web Audio: one warning line in the console says
// so, and the game runs on without sound.
std::unique_ptr<AudioOutput> OpenWebAudio();

}  // namespace engine
