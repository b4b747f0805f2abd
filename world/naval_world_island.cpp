// One island of the coast: its noisy outline and coast record, the ringed mesh from the sea floor to the
// summit with its rock, sand and grass bands, the shore foam line and, where the region has them, its
// pines. Also the small geometry helpers the dressing shares.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "world/naval_world.h"

namespace Korvane {

using engine::Vec3;

namespace {

constexpr int Rings = 8;
constexpr int Samples = NavalWorld::ContourSamples;
// Ring radius factors and heights, bottom up: the lowest ring lies under the sea, the next just above
// it, and the top ring closes almost to a point at the summit.
constexpr std::array<float, Rings> RingRadius = {1.14f, 1.0f, 0.94f, 0.8f, 0.67f, 0.46f, 0.26f, 0.015f};
// The two lowest rings sit at fixed heights around the waterline; the others are shares of the island's
// height with a wobble.
constexpr float FloorDepth = -0.7f;
constexpr float BeachHeight = 0.2f;
constexpr std::array<float, Rings> RingHeight = {0.0f, 0.0f, 0.24f, 0.32f, 0.54f, 0.78f, 0.92f, 1.0f};
constexpr float FoamReach = 1.035f;
constexpr float FoamHeight = 0.23f;
constexpr float FoamWidth = 0.22f;
constexpr float CoastShare = 0.98f;

enum SubMesh { RockBand = 0, SandBand = 1, GrassBand = 2 };

float Bearing(int sample) {
    return 2.0f * engine::Pi * static_cast<float>(sample) / static_cast<float>(Samples);
}

}  // namespace

bool NavalWorld::HasForests() const {
    return stage->Style != 3 && stage->Style != 5;
}

void NavalWorld::BuildIsland(Vec3 center, float radius, float height, int index) {
    const float phase = 6.28f * Draw();
    Island island{center, CoastShare * radius, {}};
    for (int j = 0; j < Samples; ++j) {
        const float theta = Bearing(j);
        island.contour[static_cast<size_t>(j)] =
            1.0f + 0.16f * std::sin(phase + 3.0f * theta) + 0.065f * std::sin(5.0f * theta - phase) +
            0.045f * std::sin(phase + 7.0f * theta) + (0.04f * Draw() - 0.02f);
    }
    islands.push_back(island);
    const auto& contour = island.contour;

    std::vector<Vec3> vertices;
    vertices.reserve(Rings * Samples);
    for (int r = 0; r < Rings; ++r) {
        for (int j = 0; j < Samples; ++j) {
            const float theta = Bearing(j);
            const float c = contour[static_cast<size_t>(j)];
            const float p = RingRadius[static_cast<size_t>(r)];
            float y = r == 0 ? FloorDepth : BeachHeight;
            if (r >= 2)
                y = RingHeight[static_cast<size_t>(r)] * height *
                    (1.0f + 0.055f * std::sin(phase + 3.0f * theta) + 0.025f * std::sin(5.0f * theta));
            vertices.emplace_back(std::sin(theta) * radius * p * c, y,
                                  std::cos(theta) * radius * p * c * CoastSquash);
        }
    }
    // The regions without forests show bare rock above the beach; their grass sub-mesh stays empty.
    const SubMesh upper = HasForests() ? GrassBand : RockBand;
    std::array<std::vector<std::uint32_t>, 3> bands;
    for (int r = 0; r < Rings - 1; ++r) {
        auto& band = bands[r == 0 ? SandBand : (r <= 2 ? RockBand : upper)];
        for (int j = 0; j < Samples; ++j) {
            const auto p = static_cast<std::uint32_t>(Samples * r + j);
            const auto q = static_cast<std::uint32_t>(Samples * r + (j + 1) % Samples);
            band.insert(band.end(), {p, q, q + Samples, p, q + Samples, p + Samples});
        }
    }
    const std::string suffix = std::to_string(index);
    auto mesh = engine::Mesh::Create("Faceted coastline " + suffix);
    mesh->SetVertices(std::move(vertices));
    mesh->SetSubMeshCount(3);
    for (int s = 0; s < 3; ++s) mesh->SetTriangles(std::move(bands[static_cast<size_t>(s)]), s, false);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    meshes.push_back(mesh);

    engine::Scene& scene = GetScene();
    engine::SceneObject& object = scene.CreateObject("Coastal Island " + suffix, &GetTransform());
    object.GetTransform().SetPosition(center);
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterials({rock, sand, grass});

    engine::SceneObject& wash = scene.CreateObject("Shoreline wash", &object.GetTransform());
    auto& line = wash.AddComponent<engine::LineRenderer>();
    line.SetSharedMaterial(foam);
    line.SetLoop(true);
    line.SetUseWorldSpace(false);
    line.SetWidthMultiplier(FoamWidth);
    line.SetShadowCasting(engine::ShadowCastingMode::Off);
    line.SetPositionCount(Samples);
    for (int j = 0; j < Samples; ++j) {
        const float theta = Bearing(j);
        const float c = contour[static_cast<size_t>(j)];
        line.SetPosition(j, Vec3(std::sin(theta) * radius * FoamReach * c, FoamHeight,
                                 std::cos(theta) * radius * FoamReach * c * CoastSquash));
    }
    line.SetStartColor(ShoreWashColor);
    line.SetEndColor(ShoreWashColor);
    shores.emplace_back(line);

    if (HasForests()) BuildForest(center, radius, height);
}

void NavalWorld::AddTri(std::vector<Vec3>& v, std::vector<std::uint32_t>& t, Vec3 a, Vec3 b, Vec3 c) {
    const auto n = static_cast<std::uint32_t>(v.size());
    v.insert(v.end(), {a, b, c});
    t.insert(t.end(), {n, n + 1, n + 2});
}

void NavalWorld::MeshObject(const std::string& name, Vec3 center, std::vector<Vec3> v,
                            std::vector<std::uint32_t> t, const MaterialPtr& material,
                            std::optional<std::vector<engine::Vec2>> uv) {
    auto mesh = engine::Mesh::Create(name);
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    if (uv) mesh->SetUVs(std::move(*uv));
    mesh->RecalculateNormals();
    meshes.push_back(mesh);
    engine::SceneObject& object = GetScene().CreateObject(name, &GetTransform());
    object.GetTransform().SetPosition(center);
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
}

// The engine's cube has no collider, so there is none to remove: nothing on the coast is physical.
engine::SceneObject& NavalWorld::Box(const std::string& name, Vec3 pos, Vec3 size, const MaterialPtr& mat) {
    engine::SceneObject& box = engine::Primitives::CreateCube(GetScene(), name, &GetTransform());
    box.GetTransform().SetPosition(pos);
    box.GetTransform().SetLocalScale(size);
    box.GetComponent<engine::MeshRenderer>()->SetSharedMaterial(mat);
    return box;
}

}  // namespace Korvane
