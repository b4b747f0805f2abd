#pragma once
// Random numbers are fixed algorithms of the engine so that a seed gives the same sequence on every
// platform and standard library; std:: distributions are never used.
#include <cstdint>
#include <deque>

#include "engine/core/math.h"

namespace engine {

// SplitMix64: tiny, fast, and every seed (zero included) gives a full-period sequence.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed = 0) : state(seed) {}
    std::uint64_t Next();

private:
    std::uint64_t state;
};

// A generator owned by whoever needs a repeatable sequence (a stage's coast, a battle's operations).
class SeededRandom {
public:
    explicit SeededRandom(std::int64_t seed) : bits(static_cast<std::uint64_t>(seed)) {}
    // An integer in [0, bound); 0 when bound is 0 or less.
    int Next(int bound);
    // A double in [0, 1).
    double NextDouble();

private:
    SplitMix64 bits;
};

// The process-wide generator that gameplay draws from when no repeatable sequence is asked for.
class Random {
public:
    // A float in [0, 1], both ends included.
    static float Value();
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // An int in [min, max): the top is exclusive; min when max <= min.
    static int Range(int min, int max);
    // A point inside the unit sphere (length at most 1).
    static Vec3 InsideUnitSphere();
    // A seed int from the generator, for seeding a SeededRandom.
    static int SeedValue();

    static void Seed(std::uint64_t seed);
    // Tests: the next Value() draws return these numbers (each clamped to [0, 1]) before the generator
    // resumes. Range and InsideUnitSphere are built on Value, so they follow the script too.
    static void Script(std::initializer_list<float> values);
    static void ClearScript();

private:
    static float NextUnit();
};

}  // namespace engine
