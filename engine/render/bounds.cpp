/*
 * Fits centre and half-size boxes around points, and around a box moved by a matrix, without
 * visiting its corners.
 */
#include "engine/render/bounds.h"

#include <cmath>

namespace engine {

Bounds Bounds::Enclosing(std::span<const Vec3> points) {
    if (points.empty()) return {};
    Vec3 low = points.front();
    Vec3 high = points.front();
    for (const Vec3& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The absolute rotation-scale part maps the extents onto each world axis.
    const Vec3 c = Vec3(matrix * Vec4(center, 1.0f));
    Vec3 e(0.0f);
    // matrix[k][axis] is column k, row axis: a quarter turn about z makes extents (2, 1, 0) into
    // (1, 2, 0).
    for (int axis = 0; axis < 3; ++axis)
        for (int k = 0; k < 3; ++k) e[axis] += std::abs(matrix[k][axis]) * extents[k];
    return {c, e};
}

}  // namespace engine
