/*
 * Layers noise, tones and bells from the sound kit into finished buffers. The layers are shaped by
 * gain curves, mixed and passed to Finish, so the mix gains set only the balance between layers,
 * not the final level. Noise and random choices come from generators with fixed seeds, drawn in
 * sequence, so adding or moving a draw changes whatever is drawn after it from the same generator.
 */
#include "bootstrap/sounds.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Korvane::Bootstrap {
namespace {

// A gun's report: a falling thump, the blast's roar, a sharp crack and the rumble that follows.
struct BoomVoice {
    // One generator feeds the blast, the crack and the rumble, in that order.
    std::uint64_t seed;
    float pitch;  // 1 for the player's guns; higher is a smaller gun
    float body;   // how long the thump and blast last
    float crack;  // level of the initial crack
    float tail;   // seconds of rumble
};

Samples Boom(const BoomVoice& voice) {
    PackRandom random(voice.seed);
    const int count = SampleCount(0.3f + voice.tail);
    // At pitch 1 the thump starts at 123 Hz and sinks towards 38 Hz.
    Samples thump = Tone(
        count, [&](float t) { return voice.pitch * (38.0f + 85.0f * std::exp(-t / 0.07f)); }, 2);
    Shape(thump, Strike(0.004f, 0.3f * voice.body));
    Samples blast = WhiteNoise(random, count);
    LowPass(blast, [&](float t) { return voice.pitch * (300.0f + 2600.0f * std::exp(-t / 0.05f)); });
    Shape(blast, Strike(0.002f, 0.12f * voice.body));
    Samples crack = WhiteNoise(random, count);
    HighPass(crack, Fixed(2500.0f));
    Shape(crack, Strike(0.001f, 0.018f));
    Samples rumble = WhiteNoise(random, count);
    LowPass(rumble, Fixed(170.0f * voice.pitch));
    // The second pass steepens the cut above the cutoff, leaving a duller rumble than one pass
    // would.
    LowPass(rumble, Fixed(170.0f * voice.pitch));
    Shape(rumble, Strike(0.03f, 0.35f * voice.tail));

    Samples mix;
    MixInto(mix, thump, 0.9f);
    MixInto(mix, blast, 1.2f);
    MixInto(mix, crack, voice.crack);
    // Two low passes remove most of the noise's energy, hence a gain far above the other layers'.
    MixInto(mix, rumble, 6.0f);
    Finish(mix, 0.9f);
    return mix;
}

// A short burst of filtered noise: splinters, spray, crackle.
Samples Grain(PackRandom& random, float seconds, float lowCut, float highCut, float decay) {
    Samples grain = WhiteNoise(random, SampleCount(seconds));
    HighPass(grain, Fixed(lowCut));
    LowPass(grain, Fixed(highCut));
    Shape(grain, Strike(0.002f, decay));
    return grain;
}

// A struck bell: the fundamental and an inharmonic partial that dies sooner.
Samples Bell(float frequency, float seconds, float decay) {
    // The result is not scaled to a peak; callers mix it and finish the whole.
    const int count = SampleCount(seconds);
    Samples bell = Tone(count, Fixed(frequency));
    Shape(bell, Strike(0.003f, decay));
    Samples overtone = Tone(count, Fixed(2.76f * frequency));
    Shape(overtone, Strike(0.002f, 0.35f * decay));
    MixInto(bell, overtone, 0.4f);
    return bell;
}

// A slow periodic swell with `cycles` whole periods in the ambience loop.
float Swell(float t, float cycles, float phase) {
    // With a whole number of cycles the sine ends where it began: 3 cycles over 12 s repeat every
    // 4 s.
    return std::sin(glm::two_pi<float>() * cycles * t / kAmbienceSeconds + phase);
}

}  // namespace

Samples CannonSound() {
    return Boom({0xCA770Au, 1.0f, 1.0f, 0.35f, 1.0f});
}
Samples CannonAltSound() {
    return Boom({0xCA770Bu, 0.85f, 1.15f, 0.3f, 1.2f});
}
Samples EnemyCannonSound() {
    return Boom({0xE0E111u, 1.35f, 0.8f, 0.45f, 0.7f});
}

Samples ImpactSound() {
    PackRandom random(0x1A9AC7u);
    Samples hit = Boom({0x1A9AC8u, 1.7f, 0.6f, 0.6f, 0.35f});
    // A grain starts by 0.16 s and lasts 0.05 s, well inside the 0.65 s boom, so the sound keeps
    // its length.
    for (int i = 0; i < 6; ++i) {
        MixInto(hit, Grain(random, 0.05f, 900.0f, 4500.0f, 0.012f), 0.5f, random.Range(0.0f, 0.16f));
    }
    // Boom has already scaled its own result, but the grains can raise the peak, so the sum is
    // scaled again.
    Finish(hit, 0.9f);
    return hit;
}

Samples SplashSound() {
    PackRandom random(0x5B1A54u);
    const int count = SampleCount(0.9f);
    Samples spray = WhiteNoise(random, count);
    HighPass(spray, Fixed(500.0f));
    LowPass(spray, [](float t) { return 1400.0f + 3800.0f * std::exp(-t / 0.12f); });
    Shape(spray, Strike(0.012f, 0.2f));
    // Falls from 190 Hz to 125 Hz over its quarter second.
    Samples plop = Tone(SampleCount(0.25f), [](float t) { return 190.0f - 260.0f * t; });
    Shape(plop, Strike(0.004f, 0.06f));
    Samples splash;
    MixInto(splash, spray, 1.0f);
    MixInto(splash, plop, 0.6f);
    for (int i = 0; i < 7; ++i) {
        const float base = random.Range(450.0f, 800.0f);
        // The pitch climbs by 30% over the bubble's 0.05 s, for example from 600 Hz to 780 Hz.
        Samples bubble = Tone(SampleCount(0.05f), [base](float t) { return base * (1.0f + 6.0f * t); });
        Shape(bubble, Strike(0.004f, 0.012f));
        MixInto(splash, bubble, 0.12f, random.Range(0.08f, 0.5f));
    }
    Finish(splash, 0.8f);
    return splash;
}

Samples SkillSound() {
    PackRandom random(0x5C111u);
    const int count = SampleCount(1.4f);
    // Climbs two octaves in 0.7 s, from 220 Hz to 880 Hz, then holds that pitch while the envelope
    // dies away.
    Samples rise = Tone(
        count, [](float t) { return 220.0f * std::pow(2.0f, 2.0f * std::min(t, 0.7f) / 0.7f); }, 4);
    Shape(rise, Strike(0.05f, 0.55f));
    Samples crackle = WhiteNoise(random, count);
    HighPass(crackle, Fixed(2500.0f));
    // Electric crackle: the noise switched on and off in 15 ms steps.
    std::vector<float> gate(static_cast<std::size_t>(1.4f / 0.015f) + 1);
    for (float& g : gate) g = random.Unit() < 0.45f ? 1.0f : 0.0f;
    // 1.4 / 0.015 is 93.3, so the gate has 94 entries and the last samples, just before 1.4 s,
    // read entry 93. A longer buffer needs a longer gate.
    Shape(crackle, [&](float t) { return gate[static_cast<std::size_t>(t / 0.015f)] * std::exp(-t / 0.5f); });
    Samples skill;
    MixInto(skill, rise, 0.8f);
    MixInto(skill, crackle, 0.35f);
    MixInto(skill, Bell(1318.5f, 0.8f, 0.3f), 0.5f, 0.55f);
    Finish(skill, 0.85f);
    return skill;
}

Samples RamSound() {
    PackRandom random(0x2A3u);
    const int count = SampleCount(0.8f);
    Samples rush = WhiteNoise(random, count);
    LowPass(rush,
            [](float t) { return 400.0f + 2600.0f * std::pow(std::sin(glm::pi<float>() * t / 0.8f), 2.0f); });
    HighPass(rush, Fixed(150.0f));
    // The 0.8 must match the buffer's length: past it the sine turns negative, and a negative
    // number to the power 1.5 is NaN.
    Shape(rush, [](float t) { return std::pow(std::sin(glm::pi<float>() * t / 0.8f), 1.5f); });
    Finish(rush, 0.8f);
    return rush;
}

Samples ComboSound() {
    Samples chime;
    const float notes[] = {659.25f, 880.0f, 1318.5f};
    // The notes start at 0, 0.09 and 0.18 s and ring over one another; the buffer grows with each,
    // to 0.88 s.
    for (int i = 0; i < 3; ++i) MixInto(chime, Bell(notes[i], 0.7f, 0.28f), 0.6f, 0.09f * i);
    Finish(chime, 0.8f);
    return chime;
}

Samples BattleAmbience() {
    PackRandom random(0xA3B1E7u);
    const int count = SampleCount(kAmbienceSeconds);
    Samples sea = WhiteNoise(random, count);
    LoopingLowPass(sea, 420.0f);
    LoopingLowPass(sea, 420.0f);
    // The gain moves within 0.1..1, so the sea never falls silent.
    Shape(sea, [](float t) { return 0.55f + 0.25f * Swell(t, 3.0f, 0.0f) + 0.2f * Swell(t, 5.0f, 1.3f); });
    Samples surf = WhiteNoise(random, count);
    LoopingHighPass(surf, 1500.0f);
    LoopingLowPass(surf, 5000.0f);
    // Clipping the negative half and cubing the rest gives seven separate swells, with silence
    // between them.
    Shape(surf, [](float t) { return std::pow(std::max(0.0f, Swell(t, 7.0f, 0.4f)), 3.0f); });
    Samples wind = WhiteNoise(random, count);
    LoopingLowPass(wind, 900.0f);
    LoopingHighPass(wind, 300.0f);
    Shape(wind, [](float t) { return 0.5f + 0.5f * Swell(t, 2.0f, 2.0f); });

    Samples ambience;
    MixInto(ambience, sea, 6.0f);
    MixInto(ambience, surf, 0.25f);
    MixInto(ambience, wind, 0.5f);
    // No fade here, as it would leave a dip at every repeat. The three layers share one length and
    // start at 0, so the mix is exactly one loop long.
    Finish(ambience, 0.6f, false);
    return ambience;
}

}  // namespace Korvane::Bootstrap
