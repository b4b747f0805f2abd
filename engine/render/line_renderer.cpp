/*
 * Stores a line's points and derives its world-space points and bounds. In local-space mode both
 * go through the object's transform when asked, so the stored points stay as they were set.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    positions.resize(static_cast<size_t>(std::max(count, 0)), Vec3(0.0f));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index >= 0 && index < PositionCount()) positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vec3(0.0f);
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vec3> points) {
    positions.assign(points.begin(), points.end());
}

void LineRenderer::WorldPositions(std::vector<Vec3>& out) const {
    out.assign(positions.begin(), positions.end());
    if (useWorldSpace) return;
    const Mat4& world = GetTransform().LocalToWorld();
    for (Vec3& p : out) p = Vec3(world * Vec4(p, 1.0f));
}

// Asked of every line every frame, so it maps the box of the points rather than each point.
Bounds LineRenderer::WorldBounds() const {
    Bounds box = Bounds::Enclosing(positions);
    if (!useWorldSpace) box = box.Transformed(GetTransform().LocalToWorld());
    // The wider end bounds the whole line, and absolute values keep a negative width from
    // shrinking the box: multiplier 2 with widths 1 and 3 adds 3 on each side. It is added after
    // the transform, so object scale leaves it alone.
    const float halfWidth =
        0.5f * std::abs(widthMultiplier) * std::max(std::abs(startWidth), std::abs(endWidth));
    box.extents += Vec3(halfWidth);
    return box;
}

}  // namespace engine
