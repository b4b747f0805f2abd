#pragma once
// A mesh: vertex positions with optional normals, texture coordinates and vertex colours, and one or more
// sub-meshes, each an index list of triangles drawn with its own material. The GPU copy is made when the
// mesh is first drawn and remade after any change.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/asset.h"
#include "engine/render/bounds.h"

namespace engine {

enum class IndexFormat { UInt16, UInt32 };

class Mesh final : public Asset, public LiveCounted<Mesh> {
public:
    static std::shared_ptr<Mesh> Create(std::string name = {});
    explicit Mesh(std::string name) : Asset(std::move(name)) {}

    // Setting the vertices keeps the other channels only when their length still matches.
    void SetVertices(std::vector<Vec3> positions);
    void SetNormals(std::vector<Vec3> values);
    void SetUVs(std::vector<Vec2> values);  // channel 0
    void SetColors(std::vector<Color> values);
    const std::vector<Vec3>& Vertices() const { return vertices; }
    const std::vector<Vec3>& Normals() const { return normals; }
    const std::vector<Vec2>& UVs() const { return uvs; }
    const std::vector<Color>& Colors() const { return colors; }
    int VertexCount() const { return static_cast<int>(vertices.size()); }

    // 16-bit indices unless asked; a mesh of more than 65 536 vertices needs UInt32.
    IndexFormat GetIndexFormat() const { return indexFormat; }
    void SetIndexFormat(IndexFormat format);

    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
    // Growing adds empty sub-meshes; shrinking drops the last ones.
    void SetSubMeshCount(int count);
    // Triangles of one sub-mesh, three indices each. Refused with an error line when the count is not a
    // multiple of three, an index is outside the vertices or beyond the index format, or the sub-mesh
    // does not exist. Recalculates the bounds unless told not to.
    bool SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0, bool calculateBounds = true);
    const std::vector<std::uint32_t>& Triangles(int subMesh = 0) const;
    // Triangles over every sub-mesh.
    int TriangleCount() const;

    // Per-vertex normals from the triangles: each triangle adds its area-weighted face normal
    // (b − a) × (c − a) to its three vertices, so the front face is the one the normal points out of.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds; }

    // Removes every vertex and triangle (one empty sub-mesh stays).
    void Clear();
    void Destroy();

private:
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<std::vector<std::uint32_t>> subMeshes{1};
    IndexFormat indexFormat = IndexFormat::UInt16;
    Bounds bounds;
};

}  // namespace engine
