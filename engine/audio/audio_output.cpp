/*
 * Holds the one output that sounds go to and swaps it on request. A recorder is created on first
 * use, and an incoming output gets the listener's pause state before it replaces the old one.
 */
#include "engine/audio/audio_output.h"

#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_recorder.h"
#include "engine/core/log.h"

namespace engine {
namespace {
std::unique_ptr<AudioOutput>& Installed() {
    static std::unique_ptr<AudioOutput> output = std::make_unique<AudioRecorder>();
    return output;
}
}  // namespace

namespace Audio {
AudioOutput& Output() {
    return *Installed();
}

void Install(std::unique_ptr<AudioOutput> output) {
    if (!output) output = std::make_unique<AudioRecorder>();
    output->SetPaused(AudioListener::Paused());
    Installed() = std::move(output);
}

AudioRecorder& UseRecorder() {
    // Cleared before Install, which copies the listener's pause into the new recorder.
    AudioListener::SetPause(false);
    auto recorder = std::make_unique<AudioRecorder>();
    // Taken before the move; valid until another Install replaces the recorder.
    AudioRecorder& ref = *recorder;
    Install(std::move(recorder));
    return ref;
}

void WarnNoSoundDevice(std::string_view reason) {
    Log::Warning("no sound device (" + std::string(reason) + "): sound is off");
}
}  // namespace Audio

}  // namespace engine
