#pragma once
// An axis-aligned rectangle in interface units (or pixels), origin bottom-left, y up.
#include "engine/core/math.h"

namespace engine {

struct UnitRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so neighbouring rectangles both claim the seam (the top-most wins anyway).
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    friend bool operator==(const UnitRect&, const UnitRect&) = default;
};

}  // namespace engine
