#pragma once
// A line through points, drawn as a ribbon that faces the camera. The width goes from the start width to
// the end width along the line, times the width multiplier, and the colour blends from the start colour
// to the end colour the same way. Widths are in world units whatever the object's scale.
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(positions.size()); }
    // New points are at the origin; fewer drops the last ones.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (read as the origin).
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::span<const Vec3> points);
    const std::vector<Vec3>& Positions() const { return positions; }

    // World space (the default) takes the points as they are; local space moves them with the object.
    bool UseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool on) { useWorldSpace = on; }
    // A loop joins the last point back to the first.
    bool Loop() const { return loop; }
    void SetLoop(bool on) { loop = on; }

    float WidthMultiplier() const { return widthMultiplier; }
    void SetWidthMultiplier(float value) { widthMultiplier = value; }
    float StartWidth() const { return startWidth; }
    void SetStartWidth(float value) { startWidth = value; }
    float EndWidth() const { return endWidth; }
    void SetEndWidth(float value) { endWidth = value; }
    Color StartColor() const { return startColor; }
    void SetStartColor(Color value) { startColor = value; }
    Color EndColor() const { return endColor; }
    void SetEndColor(Color value) { endColor = value; }
    // Vertices of the round cap at each end of an open line (0: square ends).
    int NumCapVertices() const { return capVertices; }
    void SetNumCapVertices(int count) { capVertices = count < 0 ? 0 : count; }

    // The points in world space, written over `out` (whose capacity is kept).
    void WorldPositions(std::vector<Vec3>& out) const;
    Bounds WorldBounds() const override;

private:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float widthMultiplier = 1.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    int capVertices = 0;
};

}  // namespace engine
