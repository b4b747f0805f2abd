#include "bootstrap/random.h"

namespace Korvane::Bootstrap {

float PackRandom::Unit() {
    // 24 random bits fill a float's mantissa exactly, so the value is below 1 and evenly spaced.
    return static_cast<float>(bits.Next() >> 40) * (1.0f / 16777216.0f);
}

float LatticeValue(std::uint32_t seed, std::int32_t x, std::int32_t y) {
    std::uint32_t h = seed * 0x27D4EB2Du;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 15)) * 0xC2B2AE35u;
    h ^= static_cast<std::uint32_t>(y) * 0x165667B1u;
    h = (h ^ (h >> 13)) * 0x85EBCA6Bu;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

}  // namespace Korvane::Bootstrap
