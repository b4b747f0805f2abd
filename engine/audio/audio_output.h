#pragma once
// Where sources send their sounds: one small interface with a backend per platform (SDL2_mixer on the
// desktop) and the recorder of engine/audio/audio_recorder.h, which stands in whenever no backend is
// installed, so headless runs and tests play the same calls into a log instead of a device.
#include <memory>
#include <string_view>

#include "engine/audio/sound_clip.h"

namespace engine {

class AudioRecorder;

// One playing sound. 0 is no voice; a voice that has ended, or whose slot a later sound took over,
// simply reads as not playing.
using VoiceId = long long;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts the clip at the volume, once or looping until stopped; 0 when nothing could start. Volumes
    // are factors on the clip's own level: the device takes 0..1 and holds anything above at 1.
    virtual VoiceId Play(const std::shared_ptr<const SoundClip>& clip, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // True until the voice ends or is stopped; a voice held by the global pause still counts.
    virtual bool IsPlaying(VoiceId voice) = 0;
    // Silences and suspends every voice, including those started while paused; resuming continues them.
    virtual void SetPaused(bool paused) = 0;
};

namespace Audio {
// The output in use: the installed backend, or the recorder.
AudioOutput& Output();
// Installs a backend, which takes over the current global pause; null goes back to a fresh recorder.
// Install before anything plays: the voices of the output replaced go with it.
void Install(std::unique_ptr<AudioOutput> output);
// Installs a fresh recorder with the global pause off, so a test starts from silence, and returns it.
AudioRecorder& UseRecorder();
// The one line a backend logs when the platform gives it no sound device, before the game runs silently.
void WarnNoSoundDevice(std::string_view reason);
}  // namespace Audio

}  // namespace engine
