/*
 * Stores the samples and derives the length from them: 44100 stereo values are 22050 frames, 0.5 s
 * at 44100 Hz.
 */
#include "engine/audio/sound_clip.h"

namespace engine {

SoundClip::SoundClip(std::string clipName, int channelCount, int rate, std::vector<std::int16_t> clipSamples)
    : name(std::move(clipName)), channels(channelCount), sampleRate(rate), samples(std::move(clipSamples)) {}

float SoundClip::Length() const {
    return static_cast<float>(static_cast<double>(Frames()) / sampleRate);
}

}  // namespace engine
