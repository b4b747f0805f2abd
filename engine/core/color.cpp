/*
 * Does the channel arithmetic behind Color: conversion to bytes, a clamped blend and the decoding
 * of sRGB values.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::array<std::uint8_t, 4> Color::ToBytes() const {
    auto byte = [](float v) {
        // 0.5 scales to 127.5, which lround takes away from zero to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(r), byte(g), byte(b), byte(a)};
}

Color LerpColor(Color from, Color to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

float LinearFromSrgb(float channel) {
    // Written as a negated test so that NaN also gives 0.
    if (!(channel > 0.0f)) return 0.0f;
    if (channel <= 0.04045f) return channel / 12.92f;
    return static_cast<float>(std::pow((static_cast<double>(channel) + 0.055) / 1.055, 2.4));
}

Color LinearFromSrgb(Color color) {
    return {LinearFromSrgb(color.r), LinearFromSrgb(color.g), LinearFromSrgb(color.b), color.a};
}

}  // namespace engine
