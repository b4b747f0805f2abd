#pragma once
// The output of headless runs: plays nothing and writes down every sound started, in order, for tests
// to read. Voices follow the frame clock (unscaled time), so a clip played once ends after its length,
// and time spent in the global pause does not count.
#include <deque>
#include <map>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

struct PlayedSound {
    std::shared_ptr<const SoundClip> clip;
    float volume;  // the effective volume the sound started at
    bool loop;     // looping until stopped, or played once
};

class AudioRecorder : public AudioOutput {
public:
    // A headless game may run without end; the oldest entries go beyond this many.
    static constexpr size_t MaxRecorded = 10000;

    // Every sound started, oldest first.
    const std::deque<PlayedSound>& Played() const { return played; }
    void ClearPlayed() { played.clear(); }
    bool Paused() const { return paused; }
    // The sounds playing now, oldest first, at their current volume; those held by the pause included.
    std::vector<PlayedSound> Playing();

    VoiceId Play(const std::shared_ptr<const SoundClip>& clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override { voices.erase(voice); }
    bool IsPlaying(VoiceId voice) override;
    void SetPaused(bool value) override;

private:
    struct Voice {
        PlayedSound sound;
        float startedAt;
        float pauseAtStart;
    };
    float PausedSeconds() const;
    bool Ended(const Voice& voice) const;
    void ForgetEnded();

    std::deque<PlayedSound> played;
    std::map<VoiceId, Voice> voices;
    VoiceId nextVoice = 1;
    bool paused = false;
    float pausedSince = 0.0f;
    float pausedBefore = 0.0f;  // seconds of pauses that have ended
};

}  // namespace engine
