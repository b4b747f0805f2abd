#pragma once
// A tiny synthesiser for the pack's sounds: noise, swept tones, one-pole filters and envelopes, in
// floats of -1..1, encoded at the end as the engine's mono 16-bit PCM WAV.
#include "bootstrap/random.h"

#include <functional>
#include <string>
#include <vector>

namespace Korvane::Bootstrap {

constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;

inline int SampleCount(float seconds) {
    return static_cast<int>(seconds * kSampleRate);
}

Samples WhiteNoise(PackRandom& random, int count);

// A tone whose frequency (Hz) follows `frequencyAt(t)`; `partials` adds harmonics with 1/n weight.
Samples Tone(int count, const std::function<float(float)>& frequencyAt, int partials = 1);

// One-pole filters, in place, with the cutoff (Hz) allowed to move over time.
void LowPass(Samples& samples, const std::function<float(float)>& cutoffAt);
void HighPass(Samples& samples, const std::function<float(float)>& cutoffAt);
inline std::function<float(float)> Fixed(float hz) {
    return [hz](float) { return hz; };
}

// Same filters, run as if the sound had already been looping: the first pass only settles the filter,
// the second writes, so the end of the buffer leads into its start without a seam.
void LoopingLowPass(Samples& samples, float cutoff);
void LoopingHighPass(Samples& samples, float cutoff);

// Multiplies by a gain that follows `gainAt(t)`.
void Shape(Samples& samples, const std::function<float(float)>& gainAt);
// Rises linearly over `attack` seconds, then falls as exp(-t / decay).
std::function<float(float)> Strike(float attack, float decay);

// Adds `source` × gain into `target` starting `at` seconds in; grows `target` when needed.
void MixInto(Samples& target, const Samples& source, float gain, float at = 0.0f);
// Scales to the given peak and fades the last 10 ms to silence so the sound never ends in a click.
void Finish(Samples& samples, float peak, bool fadeTail = true);

std::string EncodeWav(const Samples& samples, const std::string& name);

}  // namespace Korvane::Bootstrap
