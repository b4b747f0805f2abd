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

std::vector<Vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    const Mat4& world = GetTransform().LocalToWorld();
    std::vector<Vec3> mapped;
    mapped.reserve(positions.size());
    for (const Vec3& p : positions) mapped.push_back(Vec3(world * Vec4(p, 1.0f)));
    return mapped;
}

Bounds LineRenderer::WorldBounds() const {
    Bounds box = Bounds::Enclosing(WorldPositions());
    const float halfWidth =
        0.5f * std::abs(widthMultiplier) * std::max(std::abs(startWidth), std::abs(endWidth));
    box.extents += Vec3(halfWidth);
    return box;
}

}  // namespace engine
