/*
 * Paints the textures in code, pixel by pixel. Most are a colour function of the texture
 * coordinate, run over the whole image by Paint and built on seeded tiling noise or, for the
 * flare, on distance from the centre. The needle atlas is instead drawn as strokes in pixel
 * coordinates, where y runs down from the top row, over a transparent background that has to be
 * laid first.
 */
#include "bootstrap/textures.h"

#include "bootstrap/random.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Korvane::Bootstrap {
namespace {

// Paints every pixel from its texture coordinate at the pixel centre (v up from the bottom row).
void Paint(Image& image, const std::function<glm::vec4(glm::vec2)>& colorAt) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The half-pixel offset keeps both coordinates strictly between 0 and 1; in a
            // 256-pixel image the top row gets v = 0.998.
            const glm::vec2 uv((x + 0.5f) / image.width, 1.0f - (y + 0.5f) / image.height);
            image.Set(x, y, colorAt(uv));
        }
    }
}

// Ridges where the noise crosses its middle: cracks, furrows, plate edges.
float Ridge(float noise) {
    // Noise of 0.5 gives 1, and 0 or 1 gives 0; 0.46 and 0.54 both give 0.92.
    return 1.0f - std::abs(2.0f * noise - 1.0f);
}

// An anti-aliased stroke in pixel coordinates; coverage only ever rises, so strokes may overlap.
void Stroke(Image& image, glm::vec2 from, glm::vec2 to, float width, glm::vec3 color) {
    // The box is padded by the full width, which covers the soft edge for widths of 1 or more, and
    // cut to the image, since needles near a tip can reach past its top row.
    const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(glm::min(from, to) - width)), glm::ivec2(0));
    const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(glm::max(from, to) + width)),
                                     glm::ivec2(image.width - 1, image.height - 1));
    const glm::vec2 along = to - from;
    // The floor turns a stroke of no length into a dot instead of dividing by zero.
    const float length2 = std::max(glm::dot(along, along), 1e-6f);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const glm::vec2 p(x + 0.5f, y + 0.5f);
            const float t = std::clamp(glm::dot(p - from, along) / length2, 0.0f, 1.0f);
            // A width of 2.2 is solid within 0.6 pixels of the centre line and fades to nothing at
            // 1.6.
            const float coverage =
                std::clamp(0.5f * width + 0.5f - glm::distance(p, from + along * t), 0.0f, 1.0f);
            const glm::vec4 old = image.Get(x, y);
            // Colour and alpha are replaced together, never blended, and a tie keeps the earlier
            // stroke. The stem is drawn first, so needles cannot cover its solid core.
            if (coverage > old.a) image.Set(x, y, glm::vec4(color, coverage));
        }
    }
}

void PaintBough(Image& image, PackRandom& random, glm::ivec2 cellOrigin, glm::ivec2 cellSize) {
    // y grows downwards, so the root sits 3 pixels above the cell's bottom edge and the tip 3
    // below its top.
    const glm::vec2 root(cellOrigin.x + 0.5f * cellSize.x, cellOrigin.y + cellSize.y - 3.0f);
    const glm::vec2 tip(root.x + random.Range(-3.0f, 3.0f), cellOrigin.y + 3.0f);
    const glm::vec3 stem(0.22f, 0.17f, 0.1f);
    Stroke(image, root, tip, 2.2f, stem);
    constexpr int kNeedlePairs = 30;
    // For a cell 64 wide the reach is 29 pixels, which keeps the needles from crossing into the
    // cells beside it.
    const float reach = 0.5f * cellSize.x - 3.0f;
    for (int k = 0; k < kNeedlePairs; ++k) {
        const float s = (k + 0.5f) / kNeedlePairs;
        const glm::vec2 base = root + (tip - root) * s;
        // Long needles near the root, short toward the tip, so the bough tapers like a pine's.
        const float length = reach * (1.0f - 0.7f * s) * random.Range(0.8f, 1.0f);
        for (float side : {-1.0f, 1.0f}) {
            const float angle = glm::radians(random.Range(40.0f, 62.0f));
            // The angle is measured from straight up, so needles on both sides lean towards the
            // tip.
            const glm::vec2 end = base + glm::vec2(side * std::sin(angle), -std::cos(angle)) * length;
            const float shade = random.Unit();
            Stroke(image, base, end, 1.4f,
                   glm::vec3(0.1f + 0.12f * shade, 0.25f + 0.18f * shade, 0.12f + 0.06f * shade));
        }
    }
}

}  // namespace

Image CoastRockTexture() {
    Image image(256, 256, 3);
    Paint(image, [](glm::vec2 uv) {
        const float body = TilingFractal(11u, uv, 4, 4, 5, 0.6f);
        // Two nets of cracks, coarse and fine, so the rock breaks into blocks of several sizes.
        const float coarse =
            std::clamp((Ridge(TilingFractal(12u, uv, 4, 4, 3, 0.5f)) - 0.92f) / 0.06f, 0.0f, 1.0f);
        const float fine =
            std::clamp((Ridge(TilingFractal(13u, uv, 9, 9, 2, 0.5f)) - 0.94f) / 0.05f, 0.0f, 1.0f);
        // With body at 0.6, plain stone gets 0.7, a full coarse crack 0.4, and a spot where both
        // nets cross 0.25.
        const float v = 0.25f + 0.75f * body - 0.3f * coarse - 0.15f * fine;
        return glm::vec4(v, 0.98f * v, 0.95f * v, 1.0f);
    });
    NormaliseBrightness(image, 0.5f);
    return image;
}

Image CoastGrassTexture() {
    Image image(256, 256, 3);
    Paint(image, [](glm::vec2 uv) {
        const float blades = TilingFractal(21u, uv, 48, 48, 2, 0.5f);
        const float clumps = TilingFractal(22u, uv, 6, 6, 3, 0.5f);
        // The weights add up to 1, so v reaches 1 only where both noises do.
        const float v = 0.2f + 0.45f * blades + 0.35f * clumps;
        return glm::vec4(0.95f * v, v, 0.9f * v, 1.0f);
    });
    NormaliseBrightness(image, 0.5f);
    return image;
}

Image PineNeedleAtlas() {
    Image image(256, 256, 4);
    // Transparent texels carry the needles' own green, so filtering never darkens a bough's edge.
    for (int y = 0; y < image.height; ++y) {
        // The zero alpha also lets the first stroke over a pixel win, as Stroke compares its
        // coverage with what is there.
        for (int x = 0; x < image.width; ++x) image.Set(x, y, {0.17f, 0.34f, 0.17f, 0.0f});
    }
    // All eight boughs share one generator, so they differ, and changing the loop order or a draw
    // changes which bough lands in which cell.
    PackRandom random(0x91AE);
    const glm::ivec2 cell(64, 128);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column)
            PaintBough(image, random, {column * cell.x, row * cell.y}, cell);
    }
    return image;
}

Image PineBarkTexture() {
    Image image(128, 256, 3);
    Paint(image, [](glm::vec2 uv) {
        // The 8 by 2 grid stretches the noise along v, which makes the ridges run up the trunk.
        const float furrows = Ridge(TilingFractal(31u, uv, 8, 2, 3, 0.5f));
        const float grain = TilingFractal(32u, uv, 32, 16, 2, 0.5f);
        // Here the ridges brighten, where the rock's darken. Ridge must not go below 0 for the
        // power of 1.5, which holds for noise within 0..1.
        const float v = 0.35f + 0.5f * std::pow(furrows, 1.5f) + 0.15f * grain;
        return glm::vec4(0.62f * v, 0.45f * v, 0.31f * v, 1.0f);
    });
    return image;
}

Image FlareTexture() {
    Image image(128, 128, 4);
    Paint(image, [](glm::vec2 uv) {
        const glm::vec2 offset = uv * 2.0f - 1.0f;
        // Without the cap the rim factor would rise again in the corners, where the squared
        // distance nears 2.
        const float r2 = std::min(glm::dot(offset, offset), 1.0f);
        const float rim = (1.0f - r2) * (1.0f - r2);
        // Alpha is 1 at the centre, about 0.26 halfway out and 0 at the rim. White is kept even
        // where alpha is 0, so filtering does not darken the edge.
        return glm::vec4(1.0f, 1.0f, 1.0f, rim * (0.3f + 0.7f * std::exp(-6.0f * r2)));
    });
    return image;
}

}  // namespace Korvane::Bootstrap
