/*
 * Keeps the voice of the source's own clip apart from its list of one-shots, and drives both
 * through the current output. Starting needs an active source; stopping does not, so OnDisable can
 * still silence everything.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine {

bool AudioSource::CanPlay() const {
    return IsActiveAndEnabled() && !DestroyPending();
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    if (voice) Audio::Output().SetVolume(voice, volume);
}

void AudioSource::Play() {
    if (!clip || !CanPlay()) return;
    AudioOutput& output = Audio::Output();
    // Without this a restart would leave the old voice sounding with its id forgotten, beyond the
    // reach of Stop.
    if (voice) output.Stop(voice);
    voice = output.Play(clip, volume, loop);
}

void AudioSource::Stop() {
    AudioOutput& output = Audio::Output();
    if (voice) output.Stop(voice);
    voice = 0;
    for (VoiceId shot : oneShots) output.Stop(shot);
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return voice && Audio::Output().IsPlaying(voice);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const SoundClip>& oneShot, float volumeScale) {
    if (!oneShot || !CanPlay()) return;
    AudioOutput& output = Audio::Output();
    // Forget the shots that have ended, so a source that fires all battle keeps a short list.
    std::erase_if(oneShots, [&](VoiceId shot) { return !output.IsPlaying(shot); });
    // At volume 0.5 and scale 0.8 the shot starts at 0.4. A 0 means nothing started, so it is not
    // kept.
    if (VoiceId shot = output.Play(oneShot, volume * volumeScale, false)) oneShots.push_back(shot);
}

}  // namespace engine
