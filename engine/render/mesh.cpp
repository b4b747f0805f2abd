/*
 * Holds the CPU side of a mesh: replaces its vertex channels and index lists, and derives normals
 * and bounds from them. Set the vertices first, since SetVertices can empty the other channels and
 * SetTriangles checks each index against the vertices there at that moment. Changes to channels,
 * indices or format end in Touch(). The bounds do not follow new vertices by themselves: they are
 * recomputed by RecalculateBounds, which SetTriangles calls unless told not to.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {
template <class T>
void KeepIfMatching(std::vector<T>& channel, size_t count) {
    // With 24 new positions, 24 old normals stay and 20 are dropped.
    if (channel.size() != count) channel.clear();
}
}  // namespace

std::shared_ptr<Mesh> Mesh::Create(std::string name) {
    return std::make_shared<Mesh>(std::move(name));
}

void Mesh::SetVertices(std::vector<Vec3> positions) {
    vertices = std::move(positions);
    KeepIfMatching(normals, vertices.size());
    KeepIfMatching(uvs, vertices.size());
    KeepIfMatching(colors, vertices.size());
    Touch();
}

void Mesh::SetNormals(std::vector<Vec3> values) {
    normals = std::move(values);
    Touch();
}

void Mesh::SetUVs(std::vector<Vec2> values) {
    uvs = std::move(values);
    Touch();
}

void Mesh::SetColors(std::vector<Color> values) {
    colors = std::move(values);
    Touch();
}

void Mesh::SetIndexFormat(IndexFormat format) {
    indexFormat = format;
    Touch();
}

void Mesh::SetSubMeshCount(int count) {
    // A negative count acts as 0, which leaves no sub-mesh at all, so SetTriangles then refuses
    // even its default sub-mesh 0.
    subMeshes.resize(static_cast<size_t>(std::max(count, 0)));
    Touch();
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh, bool calculateBounds) {
    const auto fail = [&](const std::string& why) {
        Log::Error("mesh \"" + Name() + "\": " + why);
        return false;
    };
    if (subMesh < 0 || subMesh >= SubMeshCount())
        return fail("no sub-mesh " + std::to_string(subMesh) + " to set triangles on");
    if (indices.size() % 3 != 0) return fail("the triangle index count is not a multiple of 3");
    // UInt16 accepts indices up to 65535 and refuses 65536; UInt32 refuses just 0xFFFFFFFF.
    const std::uint32_t limit = indexFormat == IndexFormat::UInt16 ? 65536u : 0xFFFFFFFFu;
    for (std::uint32_t index : indices) {
        if (index >= vertices.size()) return fail("a triangle index is beyond the vertices");
        if (index >= limit) return fail("a triangle index needs 32-bit indices");
    }
    // Reached after every check has passed, so a refused call leaves the old triangles in place.
    subMeshes[static_cast<size_t>(subMesh)] = std::move(indices);
    if (calculateBounds) RecalculateBounds();
    Touch();
    return true;
}

const std::vector<std::uint32_t>& Mesh::Triangles(int subMesh) const {
    // Static, so that the reference returned for a missing sub-mesh stays valid.
    static const std::vector<std::uint32_t> none;
    if (subMesh < 0 || subMesh >= SubMeshCount()) return none;
    return subMeshes[static_cast<size_t>(subMesh)];
}

int Mesh::TriangleCount() const {
    size_t indices = 0;
    for (const auto& list : subMeshes) indices += list.size();
    return static_cast<int>(indices / 3);
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> sums(vertices.size(), Vec3(0.0f));
    for (const auto& list : subMeshes) {
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            const Vec3& a = vertices[list[i]];
            const Vec3& b = vertices[list[i + 1]];
            const Vec3& c = vertices[list[i + 2]];
            // Left unnormalised: its length is twice the triangle's area, so legs of 2 and 1 weigh
            // 2, and legs of 1 and 1 weigh 1.
            const Vec3 face = glm::cross(b - a, c - a);
            sums[list[i]] += face;
            sums[list[i + 1]] += face;
            sums[list[i + 2]] += face;
        }
    }
    for (Vec3& n : sums) n = NormalizedOr(n, 1e-12f);
    normals = std::move(sums);
    Touch();
}

void Mesh::RecalculateBounds() {
    bounds = Bounds::Enclosing(vertices);
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    // SetTriangles can fill sub-mesh 0 again straight away; the index format is kept too.
    subMeshes.assign(1, {});
    bounds = {};
    Touch();
}

void Mesh::Destroy() {
    if (Destroyed()) return;
    Clear();
    MarkDestroyed();
    Forget();
}

}  // namespace engine
