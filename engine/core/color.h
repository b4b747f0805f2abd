#pragma once
// Colours are four floats, normally 0..1; flash tints may go above 1 and only clamp when turned to bytes.
#include <array>
#include <cstdint>

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    // From 0..255 channels, as "#RRGGBB" colours are written.
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    // Each channel clamped to 0..1 and rounded to the nearest of 0..255.
    std::array<std::uint8_t, 4> ToBytes() const;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

// Channel-wise interpolation with t clamped to 0..1.
Color LerpColor(Color from, Color to, float t);

// Colours are authored as sRGB values, as the screen shows them, but light adds and multiplies only in
// linear values, so the renderer decodes every colour it hands to the GPU. The curve goes on past 1 as it
// is written, so a colour boosted above 1 for a glow stays brighter than white after decoding; negative
// channels count as 0. Alpha is coverage, not light, and passes unchanged.
float LinearFromSrgb(float channel);
Color LinearFromSrgb(Color color);

}  // namespace engine
