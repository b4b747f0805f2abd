#pragma once
// What of a battle picture is not the camera's clear colour (0.025, 0.1, 0.16): how many pixels, where
// their centre lies and how many of them are red glow over the dark.
#include <algorithm>

#include "engine/render/render_fixture.h"

namespace Korvane {

struct Coverage {
    int pixels = 0;
    int red = 0;     // of them, mostly red added over the clear colour
    float x = 0.0f;  // centre, 0..1 from the left
    float y = 0.0f;  // 0..1 from the bottom
};

inline Coverage Covered(const engine::Image& image) {
    const engine::testing::Rgb clear{6, 26, 41};
    Coverage c;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const auto p = image.At(x, y);
            if (engine::testing::Near({p[0], p[1], p[2]}, clear, 4)) continue;
            ++c.pixels;
            const int dr = p[0] - clear.r, dg = p[1] - clear.g, db = p[2] - clear.b;
            c.red += dr > 12 && dr > 2 * std::max(dg, db);
            c.x += static_cast<float>(x);
            c.y += static_cast<float>(y);
        }
    if (c.pixels == 0) return c;
    c.x /= static_cast<float>(c.pixels) * static_cast<float>(image.width - 1);
    c.y /= static_cast<float>(c.pixels) * static_cast<float>(image.height - 1);
    return c;
}

}  // namespace Korvane
