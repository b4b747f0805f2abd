#pragma once
// The pack must come out byte for byte the same on every machine, so every random choice comes from
// the engine's fixed SplitMix64 and never from std:: distributions, whose output differs between
// standard libraries.
#include <cstdint>

#include "engine/core/random.h"

namespace Korvane::Bootstrap {

class PackRandom {
public:
    explicit PackRandom(std::uint64_t seed) : bits(seed) {}

    // Uniform in [0, 1).
    float Unit();
    // Uniform in [low, high).
    float Range(float low, float high) { return low + (high - low) * Unit(); }
    // Uniform in [-1, 1).
    float Signed() { return Range(-1.0f, 1.0f); }

private:
    engine::SplitMix64 bits;
};

// Deterministic lattice hash for noise that must tile: the same lattice point always gives the same
// value, whatever order the samples are taken in.
float LatticeValue(std::uint32_t seed, std::int32_t x, std::int32_t y);

}  // namespace Korvane::Bootstrap
