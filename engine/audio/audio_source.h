#pragma once
// Plays sounds from its object: its own clip, started by Play (once or looping), and any number of
// overlapping one-shots. Everything it plays stops when it is disabled, its object deactivated or
// destroyed, or the scene cleared; an inactive source plays nothing.
#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    const std::shared_ptr<const SoundClip>& Clip() const { return clip; }
    // Takes effect at the next Play.
    void SetClip(std::shared_ptr<const SoundClip> value) { clip = std::move(value); }
    float Volume() const { return volume; }
    // Held in 0..1; the source's own clip follows at once, one-shots keep the volume they started at.
    void SetVolume(float value);
    bool Loop() const { return loop; }
    // Takes effect at the next Play.
    void SetLoop(bool value) { loop = value; }
    // 0 is 2D, 1 fully positioned. Kept for the game's settings: every sound is heard as 2D.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value) { spatialBlend = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

    // Starts the source's clip from the beginning; without a clip, or on an inactive source, nothing.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // True while the source's own clip plays (held by the global pause included).
    bool IsPlaying() const;
    // Plays the clip once at Volume() × volumeScale, beside whatever the source already plays.
    void PlayOneShot(const std::shared_ptr<const SoundClip>& oneShot, float volumeScale = 1.0f);

protected:
    void OnDisable() override { Stop(); }

private:
    bool CanPlay() const;

    std::shared_ptr<const SoundClip> clip;
    float volume = 1.0f;
    bool loop = false;
    float spatialBlend = 0.0f;
    VoiceId voice = 0;
    std::vector<VoiceId> oneShots;
};

}  // namespace engine
