#pragma once
// An axis-aligned box by centre and half-size, as mesh and renderer bounds are kept.
#include <span>

#include "engine/core/math.h"

namespace engine {

struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};  // half the size on each axis

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }

    // The smallest box holding every point; a zero box at the origin for none.
    static Bounds Enclosing(std::span<const Vec3> points);
    // The box around this one after the transform (its eight corners mapped).
    Bounds Transformed(const Mat4& matrix) const;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
