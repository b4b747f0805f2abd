#pragma once
// The vertices and triangles a graphic fills when its mesh is rebuilt: positions in the layout
// rectangle's local units, colours as 8-bit channels, texture coordinates.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct UiVertex {
    Vec2 position{0.0f};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    Vec2 uv{0.0f};
};

class VertexList {
public:
    // The colour goes through the engine's standard conversion to bytes (clamped, rounded).
    void AddVertex(Vec2 position, Color color, Vec2 uv = Vec2(0.0f)) {
        vertices.push_back({position, color.ToBytes(), uv});
    }
    void AddVertex(const UiVertex& vertex) { vertices.push_back(vertex); }
    // Indices into this list's vertices, counter-clockwise or not: the overlay draws both faces.
    void AddTriangle(int a, int b, int c) {
        indices.push_back(static_cast<std::uint32_t>(a));
        indices.push_back(static_cast<std::uint32_t>(b));
        indices.push_back(static_cast<std::uint32_t>(c));
    }
    // Two triangles over four vertices added in order around the quad.
    void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // How many vertices, indices and quads fit without growing, and room for this many quads.
    size_t VertexCapacity() const { return vertices.capacity(); }
    size_t IndexCapacity() const { return indices.capacity(); }
    size_t QuadCapacity() const { return std::min(VertexCapacity() / 4, IndexCapacity() / 6); }
    void ReserveQuads(size_t quads) {
        vertices.reserve(4 * quads);
        indices.reserve(6 * quads);
    }

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    const std::vector<UiVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }

private:
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
