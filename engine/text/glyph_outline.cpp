/*
 * Grows a glyph's coverage bitmap into a larger halo by stamping a disc of weighted offsets, the
 * taps, around each inked pixel and keeping the strongest result at each output pixel. The taps
 * depend on the shape alone, so they are rebuilt just when the shape changes, while the halo is
 * rewritten on each call.
 */
#include "engine/text/glyph_outline.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Outlines are made once per glyph and size; these bound both the look and the work.
constexpr float ReachPerPixel = 0.16f;
constexpr float SolidShare = 0.55f;
constexpr float MinReach = 2.0f;
constexpr float MaxReach = 8.0f;

}  // namespace

OutlineShape OutlineShape::ForPixelSize(int pixelSize) {
    // At 20 pixels the reach is 3.2 and the core 1.76; at 12 the product, 1.92, is raised to 2,
    // and from 50 up the reach stays at 8.
    const float reach = std::clamp(static_cast<float>(pixelSize) * ReachPerPixel, MinReach, MaxReach);
    return {reach * SolidShare, reach};
}

int OutlineShape::Margin() const {
    return static_cast<int>(std::ceil(reach));
}

void SoftOutliner::MakeTaps(OutlineShape shape) {
    if (shape.solid == tapShape.solid && shape.reach == tapShape.reach) return;
    tapShape = shape;
    taps.clear();
    const int m = shape.Margin();
    // The floor keeps the division below finite for a shape whose core equals its reach. With 1.76
    // and 3.2 the ramp is 1.44, so a tap 3 pixels away weighs 35 and one 4 away is dropped.
    const float ramp = std::max(shape.reach - shape.solid, 1e-3f);
    for (int dy = -m; dy <= m; ++dy)
        for (int dx = -m; dx <= m; ++dx) {
            const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            const float strength = std::clamp((shape.reach - d) / ramp, 0.0f, 1.0f);
            const int weight = static_cast<int>(strength * 255.0f + 0.5f);
            if (weight > 0) taps.push_back({dx, dy, weight});
        }
}

const std::vector<std::uint8_t>& SoftOutliner::Outline(const std::uint8_t* coverage, int width, int height,
                                                       int pitch, OutlineShape shape) {
    MakeTaps(shape);
    const int m = shape.Margin();
    const int outWidth = width + 2 * m;
    halo.assign(static_cast<size_t>(outWidth) * static_cast<size_t>(height + 2 * m), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int ink =
                coverage[static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(x)];
            if (ink == 0) continue;
            for (const Tap& tap : taps) {
                // Tap offsets stay within the margin, so the index never leaves the halo.
                std::uint8_t& out = halo[static_cast<size_t>(y + m + tap.dy) * static_cast<size_t>(outWidth) +
                                         static_cast<size_t>(x + m + tap.dx)];
                out = std::max(out, static_cast<std::uint8_t>((ink * tap.weight + 127) / 255));
            }
        }
    return halo;
}

std::vector<std::uint8_t> SoftOutline(const std::uint8_t* coverage, int width, int height, int pitch,
                                      OutlineShape shape) {
    SoftOutliner outliner;
    return outliner.Outline(coverage, width, height, pitch, shape);
}

}  // namespace engine
