/*
 * Builds the unit cube mesh once, on first use, and creates scene objects that draw it. BuildCube
 * works out positions, normals, texture coordinates and indices face by face, then hands them to a
 * Mesh; CreateCube attaches that shared mesh and the default material to a new object.
 */
#include "engine/render/primitives.h"

#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

namespace {
std::shared_ptr<Mesh> BuildCube() {
    struct Face {
        Vec3 normal;
        Vec3 right;  // the face's u direction as seen from outside
        Vec3 up;     // its v direction
    };
    // In each row right × up points against the normal; the index order below relies on this to
    // face outwards.
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;
    for (const Face& face : faces) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const Vec2& uv : corners) {
            // For the first face, uv (1, 0) gives (0, 0, -0.5) + (0.5, 0, 0) + (0, -0.5, 0) =
            // (0.5, -0.5, -0.5).
            vertices.push_back(0.5f * face.normal + (uv.x - 0.5f) * face.right + (uv.y - 0.5f) * face.up);
            normals.push_back(face.normal);
            uvs.push_back(uv);
        }
        // Clockwise seen from outside, (b − a) × (c − a) along the normal: the outside is the front.
        indices.insert(indices.end(), {first, first + 3, first + 2, first, first + 2, first + 1});
    }
    auto mesh = Mesh::Create("Cube");
    // Vertices go first: SetTriangles refuses indices beyond them and computes the bounds from
    // them.
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}
}  // namespace

const std::shared_ptr<Mesh>& Primitives::CubeMesh() {
    static const std::shared_ptr<Mesh> cube = BuildCube();
    return cube;
}

SceneObject& Primitives::CreateCube(Scene& scene, std::string name, Transform* parent) {
    SceneObject& object = scene.CreateObject(std::move(name), parent);
    object.AddComponent<MeshFilter>().SetSharedMesh(CubeMesh());
    object.AddComponent<MeshRenderer>().SetSharedMaterial(Material::Default());
    return object;
}

}  // namespace engine
