/*
 * Turns a line's points into camera-facing triangles. AppendRibbon fetches the world points,
 * measures the distance along them, then emits two vertices per point and two triangles per
 * segment; an open line may then get a fan at each end. The scratch arrays in the Ribbon are
 * overwritten for each line, while vertices and indices accumulate, so indices are offset by the
 * vertices already there.
 */
#include "engine/render/line_ribbon.h"

#include <cmath>

namespace engine {

namespace {
// A unit vector across the line and the view; when they are parallel, any direction across the line.
Vec3 Across(Vec3 tangent, Vec3 toPoint, Vec3 previous) {
    Vec3 side = glm::cross(toPoint, tangent);
    if (glm::dot(side, side) > 1e-12f) return glm::normalize(side);
    // The first point has a zero previous side, later ones a unit side, so 0.5 tells them apart.
    // Reusing the last side keeps the strip from twisting where the line runs along the view.
    if (glm::dot(previous, previous) > 0.5f) return previous;
    side = glm::cross(WorldUp, tangent);
    if (glm::dot(side, side) < 1e-12f) side = glm::cross(WorldRight, tangent);
    return NormalizedOr(side, 1e-12f, WorldRight);
}

// Builds a half-disc fan from the plus edge round through outward to the minus edge, reusing the
// strip's two edge vertices so the cap joins without a gap.
void AppendCap(Ribbon& out, Vec3 centre, Vec3 side, Vec3 outward, float halfWidth, Color color, float u,
               int capVertices, std::uint32_t plusSide, std::uint32_t minusSide) {
    const auto centreIndex = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.push_back({centre, color, {u, 0.5f}});
    std::uint32_t last = plusSide;
    for (int k = 1; k <= capVertices; ++k) {
        // Dividing by capVertices + 1 leaves out both edges: one cap vertex sits at 90 degrees,
        // straight outward, and gives two triangles.
        const float angle = Pi * static_cast<float>(k) / static_cast<float>(capVertices + 1);
        const Vec3 direction = side * std::cos(angle) + outward * std::sin(angle);
        const auto index = static_cast<std::uint32_t>(out.vertices.size());
        out.vertices.push_back({centre + direction * halfWidth, color, {u, 0.5f}});
        out.indices.insert(out.indices.end(), {centreIndex, last, index});
        last = index;
    }
    out.indices.insert(out.indices.end(), {centreIndex, last, minusSide});
}
}  // namespace

void AppendRibbon(const LineRenderer& line, const RibbonView& view, Ribbon& out) {
    std::vector<Vec3>& points = out.points;
    line.WorldPositions(points);
    if (points.size() < 2) return;
    const bool loop = line.Loop() && points.size() >= 3;
    // Repeating the first point makes the closing segment an ordinary one, and counts its length
    // in the total.
    if (loop) points.push_back(points.front());
    const size_t count = points.size();

    std::vector<float>& along = out.along;
    along.assign(count, 0.0f);
    for (size_t i = 1; i < count; ++i) along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
    const float total = along.back();

    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    Vec3 side(0.0f);
    Vec3 firstSide(0.0f);
    Vec3 endSides[2];
    float endHalfWidths[2] = {0.0f, 0.0f};
    for (size_t i = 0; i < count; ++i) {
        // When all points coincide the length is zero, so t falls back to the point's index,
        // avoiding a division by zero.
        const float t =
            total > 0.0f ? along[i] / total : static_cast<float>(i) / static_cast<float>(count - 1);
        // Inner points bend halfway between their segments; a loop's seam bends across it.
        Vec3 before = i > 0 ? points[i - 1] : (loop ? points[count - 2] : points[i]);
        // In a closed loop the first and last entries are the same point, so the neighbours across
        // the seam are count - 2 and 1.
        Vec3 after = i + 1 < count ? points[i + 1] : (loop ? points[1] : points[i]);
        const Vec3 tangent = NormalizedOr(after - before, 1e-12f);
        const Vec3 toPoint = view.orthographic ? view.forward : points[i] - view.eye;
        side = Across(tangent, toPoint, side);
        if (i == 0) firstSide = side;
        if (loop && i + 1 == count) side = firstSide;  // the seam's two copies must meet exactly
        const float width =
            line.WidthMultiplier() * (line.StartWidth() + (line.EndWidth() - line.StartWidth()) * t);
        const Color color = LerpColor(line.StartColor(), line.EndColor(), t);
        if (i == 0 || i + 1 == count) {
            endSides[i == 0 ? 0 : 1] = side;
            endHalfWidths[i == 0 ? 0 : 1] = 0.5f * width;
        }
        out.vertices.push_back({points[i] + side * (0.5f * width), color, {t, 1.0f}});
        out.vertices.push_back({points[i] - side * (0.5f * width), color, {t, 0.0f}});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1 after base. For i = 1 and base 0 the triangles
            // are 0, 1, 3 and 0, 3, 2.
            const auto a = base + static_cast<std::uint32_t>(2 * (i - 1));
            out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    if (loop || line.NumCapVertices() == 0) return;

    const auto capAt = [&](size_t i, int end, Vec3 outward, float t) {
        const auto plus = base + static_cast<std::uint32_t>(2 * i);
        // AppendCap takes the colour by value, so it stays valid when the vertices it appends
        // reallocate the array.
        AppendCap(out, points[i], endSides[end], outward, endHalfWidths[end], out.vertices[plus].color, t,
                  line.NumCapVertices(), plus, plus + 1);
    };
    capAt(0, 0, NormalizedOr(points[0] - points[1], 1e-12f), 0.0f);
    capAt(count - 1, 1, NormalizedOr(points[count - 1] - points[count - 2], 1e-12f), 1.0f);
}

}  // namespace engine
