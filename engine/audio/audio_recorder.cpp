/*
 * Simulates voices against unscaled time. Play logs the sound and keeps a separate voice entry,
 * whose end is worked out from the clock when asked; SetPaused gathers the paused time that this
 * sum leaves out.
 */
#include "engine/audio/audio_recorder.h"

#include "engine/core/time.h"

namespace engine {

float AudioRecorder::PausedSeconds() const {
    return pausedBefore + (paused ? Time::UnscaledTimeSinceStart() - pausedSince : 0.0f);
}

bool AudioRecorder::Ended(const Voice& voice) const {
    // Subtracts only the pauses since the voice began. A 2 s clip started at 10 and paused from 11
    // to 14 has been heard for 1.5 s at 14.5 and ends at 15.
    const float heard =
        Time::UnscaledTimeSinceStart() - voice.startedAt - (PausedSeconds() - voice.pauseAtStart);
    return !voice.sound.loop && heard >= voice.sound.clip->Length();
}

void AudioRecorder::ForgetEnded() {
    std::erase_if(voices, [this](const auto& entry) { return Ended(entry.second); });
}

std::vector<PlayedSound> AudioRecorder::Playing() {
    ForgetEnded();
    std::vector<PlayedSound> sounds;
    for (const auto& [id, voice] : voices) sounds.push_back(voice.sound);
    return sounds;
}

VoiceId AudioRecorder::Play(const std::shared_ptr<const SoundClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    ForgetEnded();
    played.push_back({clip, volume, loop});
    if (played.size() > MaxRecorded) played.pop_front();
    const VoiceId voice = nextVoice++;
    voices[voice] = {played.back(), Time::UnscaledTimeSinceStart(), PausedSeconds()};
    return voice;
}

void AudioRecorder::SetVolume(VoiceId voice, float volume) {
    // Changes the voice's copy; the Played log keeps the starting volume.
    if (auto it = voices.find(voice); it != voices.end()) it->second.sound.volume = volume;
}

bool AudioRecorder::IsPlaying(VoiceId voice) {
    auto it = voices.find(voice);
    return it != voices.end() && !Ended(it->second);
}

void AudioRecorder::SetPaused(bool value) {
    // A repeated pause must not move pausedSince, or the time already paused would be lost.
    if (paused == value) return;
    if (value)
        pausedSince = Time::UnscaledTimeSinceStart();
    else
        pausedBefore += Time::UnscaledTimeSinceStart() - pausedSince;
    paused = value;
}

}  // namespace engine
