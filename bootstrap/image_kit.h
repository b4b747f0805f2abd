#pragma once
// Small tools for painting the pack's textures: an 8-bit RGBA image and value noise that tiles
// (png_encoding.h writes them).
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Bootstrap {

// Rows are stored top row first, as PNG stores them.
struct Image {
    int width = 0;
    int height = 0;
    int channels = 4;  // 3 (RGB) or 4 (RGBA)
    std::vector<std::uint8_t> pixels;

    Image(int width, int height, int channels);
    void Set(int x, int y, glm::vec4 color);
    glm::vec4 Get(int x, int y) const;
};

// Smooth value noise in [0, 1] over the unit square that repeats with period 1 on both axes; `cellsX`
// and `cellsY` lattice cells across, so it tiles however it is stretched.
float TilingNoise(std::uint32_t seed, glm::vec2 uv, int cellsX, int cellsY);
// Octaves of TilingNoise, each with twice the cells and `gain` times the weight; scaled to [0, 1].
float TilingFractal(std::uint32_t seed, glm::vec2 uv, int cellsX, int cellsY, int octaves, float gain);

// Scales the image's colour channels so that their mean brightness is `mean`: detail maps
// then keep a material's tint on average.
void NormaliseBrightness(Image& image, float mean);

}  // namespace Korvane::Bootstrap
