/*
 * Keeps pixels as interleaved bytes while callers work with colours from 0 to 1, and computes
 * noise that repeats. TilingFractal sums layers of TilingNoise, which blends the lattice values at
 * the four corners of a cell. Set and NormaliseBrightness both store through ToByte, so its clamp
 * and rounding apply to what they write.
 */
#include "bootstrap/image_kit.h"

#include <algorithm>
#include <cmath>

#include "bootstrap/random.h"

namespace Korvane::Bootstrap {
namespace {

// Flattens the slope to 0 at both ends, so neighbouring cells meet without a crease; 0.25 becomes
// 0.15625.
float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// Rounds instead of truncating, so a byte read with Get and written back with Set keeps its value.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Image::Image(int width, int height, int channels)
    : width(width),
      height(height),
      channels(channels),
      pixels(static_cast<std::size_t>(width) * height * channels, 0) {}

// x and y must lie inside the image. With 3 channels the alpha is dropped, and Get reports 1 in
// its place.
void Image::Set(int x, int y, glm::vec4 color) {
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * channels];
    for (int c = 0; c < channels; ++c) p[c] = ToByte(color[c]);
}

glm::vec4 Image::Get(int x, int y) const {
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * channels];
    glm::vec4 color(1.0f);
    for (int c = 0; c < channels; ++c) color[c] = p[c] / 255.0f;
    return color;
}

float TilingNoise(std::uint32_t seed, glm::vec2 uv, int cellsX, int cellsY) {
    // Subtracting the floor wraps negative coordinates too: -0.25 becomes 0.75, which is 3.0
    // across 4 cells.
    const float fx = (uv.x - std::floor(uv.x)) * cellsX;
    const float fy = (uv.y - std::floor(uv.y)) * cellsY;
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const float tx = Smooth(fx - x0), ty = Smooth(fy - y0);
    // Lattice points wrap at the cell count, which is what makes the noise tile.
    const auto value = [&](int x, int y) { return LatticeValue(seed, x % cellsX, y % cellsY); };
    const float top = value(x0, y0) + (value(x0 + 1, y0) - value(x0, y0)) * tx;
    const float bottom = value(x0, y0 + 1) + (value(x0 + 1, y0 + 1) - value(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

float TilingFractal(std::uint32_t seed, glm::vec2 uv, int cellsX, int cellsY, int octaves, float gain) {
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        // The seed shifts per octave so that layers do not repeat the same lattice values; whole
        // doublings of the cells keep the period at 1.
        sum += weight * TilingNoise(seed + static_cast<std::uint32_t>(octave) * 101u, uv, cellsX << octave,
                                    cellsY << octave);
        total += weight;
        weight *= gain;
    }
    // Needs at least one octave. Three at a gain of 0.5 weigh 1 + 0.5 + 0.25 = 1.75.
    return sum / total;
}

void NormaliseBrightness(Image& image, float mean) {
    double sum = 0.0;
    const int colour = std::min(image.channels, 3);
    for (std::size_t i = 0; i < image.pixels.size(); i += image.channels) {
        for (int c = 0; c < colour; ++c) sum += image.pixels[i + c];
    }
    const double current = sum / (static_cast<double>(image.pixels.size() / image.channels) * colour * 255.0);
    // A black image keeps a scale of 1, which avoids dividing by zero. Raising a mean of 0.25 to
    // 0.5 gives a scale of 2, so byte 60 becomes 120.
    const float scale = current > 0.0 ? static_cast<float>(mean / current) : 1.0f;
    for (std::size_t i = 0; i < image.pixels.size(); i += image.channels) {
        for (int c = 0; c < colour; ++c) image.pixels[i + c] = ToByte(image.pixels[i + c] / 255.0f * scale);
    }
}

}  // namespace Korvane::Bootstrap
