/*
 * Generates and reshapes buffers of float samples in steps a caller chains: make noise or a tone,
 * filter and shape it in place, mix the layers, then scale and encode. Settings that move over
 * time come as functions of seconds and are evaluated for every sample. Levels may pass 1 along
 * the way; Finish brings the loudest sample to the wanted peak and EncodeWav clips what still lies
 * outside -1..1, so Finish belongs last.
 */
#include "bootstrap/sound_kit.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/wav_file.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Korvane::Bootstrap {
namespace {

float Time(std::size_t i) {
    return static_cast<float>(i) / kSampleRate;
}

// Share of the new input a one-pole low-pass takes each sample for the given cutoff.
float LowPassShare(float cutoff) {
    // The clamp holds the cutoff between 1 Hz and 9922.5 Hz, so the share stays above 0 and below
    // 1 and the filter cannot overshoot its input. A cutoff of 420 Hz gives 1 - exp(-0.12), about
    // 0.11.
    return 1.0f -
           std::exp(-glm::two_pi<float>() * std::clamp(cutoff, 1.0f, 0.45f * kSampleRate) / kSampleRate);
}

void LowPassFrom(Samples& samples, float& state, const std::function<float(float)>& cutoffAt) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        state += (samples[i] - state) * LowPassShare(cutoffAt(Time(i)));
        samples[i] = state;
    }
}

void HighPassFrom(Samples& samples, float& state, const std::function<float(float)>& cutoffAt) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        state += (samples[i] - state) * LowPassShare(cutoffAt(Time(i)));
        // The state follows the low part of the input, so subtracting it leaves the high part.
        samples[i] -= state;
    }
}

void Looping(Samples& samples, float cutoff,
             void (*filter)(Samples&, float&, const std::function<float(float)>&)) {
    float state = 0.0f;
    // The settling pass works on a copy, because the second pass must read the unfiltered input
    // again; only the state carries over.
    Samples settle = samples;
    filter(settle, state, Fixed(cutoff));
    filter(samples, state, Fixed(cutoff));
}

}  // namespace

Samples WhiteNoise(PackRandom& random, int count) {
    Samples samples(static_cast<std::size_t>(count));
    for (float& s : samples) s = random.Signed();
    return samples;
}

Samples Tone(int count, const std::function<float(float)>& frequencyAt, int partials) {
    Samples samples(static_cast<std::size_t>(count));
    double phase = 0.0;  // in turns; double so long sounds keep their pitch
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float value = 0.0f;
        for (int n = 1; n <= partials; ++n) {
            value += static_cast<float>(std::sin(glm::two_pi<double>() * phase * n)) / static_cast<float>(n);
        }
        samples[i] = value;
        phase += frequencyAt(Time(i)) / kSampleRate;
        // Dropping whole turns leaves the partials unchanged, since n is a whole number, and keeps
        // the phase small.
        phase -= std::floor(phase);
    }
    return samples;
}

void LowPass(Samples& samples, const std::function<float(float)>& cutoffAt) {
    float state = 0.0f;
    LowPassFrom(samples, state, cutoffAt);
}

void HighPass(Samples& samples, const std::function<float(float)>& cutoffAt) {
    float state = 0.0f;
    HighPassFrom(samples, state, cutoffAt);
}

void LoopingLowPass(Samples& samples, float cutoff) {
    Looping(samples, cutoff, LowPassFrom);
}
void LoopingHighPass(Samples& samples, float cutoff) {
    Looping(samples, cutoff, HighPassFrom);
}

void Shape(Samples& samples, const std::function<float(float)>& gainAt) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gainAt(Time(i));
}

std::function<float(float)> Strike(float attack, float decay) {
    return [attack, decay](float t) {
        // Time starts at 0, so a zero attack goes straight to the decay without dividing by zero.
        if (t < attack) return t / attack;
        return std::exp(-(t - attack) / decay);
    };
}

void MixInto(Samples& target, const Samples& source, float gain, float at) {
    const std::size_t offset = static_cast<std::size_t>(SampleCount(at));
    // Only ever grows, padding with silence, so an empty target can take the first layer.
    if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void Finish(Samples& samples, float peak, bool fadeTail) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // A silent buffer gets a scale of 0 instead of a division by zero.
    const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
    for (float& s : samples) s *= scale;
    if (!fadeTail) return;
    const std::size_t fade = std::min(samples.size(), static_cast<std::size_t>(SampleCount(0.01f)));
    // Counts back from the end: the last sample is multiplied by 0, the one before it by 1/220
    // when the fade has its full 220 samples.
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

std::string EncodeWav(const Samples& samples, const std::string& name) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (float s : samples)
        pcm.push_back(static_cast<std::int16_t>(std::lrint(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    const std::vector<std::byte> bytes =
        engine::EncodeWav(engine::SoundClip(name, 1, kSampleRate, std::move(pcm)));
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace Korvane::Bootstrap
