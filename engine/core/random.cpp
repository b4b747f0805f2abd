#include "engine/core/random.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::uint64_t SplitMix64::Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SeededRandom::Next(int bound) {
    if (bound <= 0) return 0;
    return static_cast<int>(NextDouble() * bound);
}

double SeededRandom::NextDouble() {
    // 53 random bits make every double of the form k / 2^53 equally likely.
    return static_cast<double>(bits.Next() >> 11) * (1.0 / 9007199254740992.0);
}

namespace {
SplitMix64& Global() {
    static SplitMix64 generator(0x4B6F7276616E65ull);
    return generator;
}
std::deque<float>& Scripted() {
    static std::deque<float> values;
    return values;
}
}  // namespace

float Random::NextUnit() {
    auto& scripted = Scripted();
    if (!scripted.empty()) {
        const float value = std::clamp(scripted.front(), 0.0f, 1.0f);
        scripted.pop_front();
        return value;
    }
    // 24 bits over 2^24 - 1 reaches both 0 and 1 exactly, as the inclusive range promises.
    return static_cast<float>(Global().Next() >> 40) / 16777215.0f;
}

float Random::Value() {
    return NextUnit();
}

float Random::Range(float min, float max) {
    return min + (max - min) * NextUnit();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    const auto offset = static_cast<std::int64_t>(std::floor(NextUnit() * static_cast<double>(span)));
    return static_cast<int>(min + std::min(offset, span - 1));
}

Vec3 Random::InsideUnitSphere() {
    // Rejection sampling keeps the distribution uniform; the cube hit rate is about 52%.
    for (;;) {
        // Named draws fix the order x, y, z; arguments of one call are evaluated in no set order.
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const Vec3 p(x, y, z);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

int Random::SeedValue() {
    return Range(0, 2147483647);
}

void Random::Seed(std::uint64_t seed) {
    Global() = SplitMix64(seed);
    Scripted().clear();
}

void Random::Script(std::initializer_list<float> values) {
    Scripted().assign(values.begin(), values.end());
}

void Random::ClearScript() {
    Scripted().clear();
}

}  // namespace engine
