#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/platform/headless/headless_driver.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"

using namespace engine;

namespace {
// A camera at the origin looking along +z, and helpers to put things in front of it.
struct Stage {
    HeadlessDriver driver{[](Scene&) {}, 320, 240};
    Scene& scene = driver.GetScene();
    Camera& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();

    MeshRenderer& Cube(const std::string& name, Vec3 at, std::shared_ptr<Material> material, int layer = 0) {
        SceneObject& object = Primitives::CreateCube(scene, name);
        object.GetTransform().SetPosition(at);
        object.SetLayer(layer);
        auto& renderer = *object.GetComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }
    std::vector<std::string> Names() {
        DrawList list;
        BuildDrawList(scene, camera, list);
        std::vector<std::string> names;
        for (const DrawItem& item : list.items) names.push_back(item.renderer->Object().Name());
        return names;
    }
};

std::shared_ptr<Material> Made(std::string_view shader, bool instancing = false) {
    auto material = Material::Create(Shader::Find(shader));
    material->SetEnableInstancing(instancing);
    return material;
}

using Names = std::vector<std::string>;
}  // namespace

TEST(DrawOrder, OpaqueFrontToBackThenTransparentBackToFront) {
    Stage s;
    auto opaque = Made(EngineShaders::StandardLit);
    auto glass = Made(EngineShaders::UnlitTransparent);
    s.Cube("far glass", {0, 0, 30}, glass);
    s.Cube("far rock", {0, 0, 20}, opaque);
    s.Cube("near glass", {0, 0, 10}, glass);
    s.Cube("near rock", {0, 0, 5}, opaque);
    EXPECT_EQ(s.Names(), (Names{"near rock", "far rock", "far glass", "near glass"}));
}

TEST(DrawOrder, RenderQueueComesBeforeDistance) {
    Stage s;
    auto late = Made(EngineShaders::StandardLit);
    late->SetRenderQueue(RenderQueue::AlphaTest);
    s.Cube("leaf", {0, 0, 3}, late);
    s.Cube("rock", {0, 0, 40}, Made(EngineShaders::StandardLit));
    EXPECT_EQ(s.Names(), (Names{"rock", "leaf"}));
}

TEST(DrawSelection, OnlyVisibleRenderersOfTheCullingMaskInsideTheView) {
    Stage s;
    auto material = Made(EngineShaders::StandardLit);
    s.Cube("seen", {0, 0, 10}, material);
    s.Cube("studio", {0, 0, 10}, material, 30);
    s.Cube("behind", {0, 0, -10}, material);
    s.Cube("beyond far plane", {0, 0, 2000}, material);
    s.Cube("disabled", {0, 0, 10}, material).SetEnabled(false);
    s.Cube("inactive", {0, 0, 10}, material).Object().SetActive(false);
    s.Cube("no material", {0, 0, 10}, nullptr);
    s.Cube("destroyed material", {0, 0, 10}, Made(EngineShaders::StandardLit)).SharedMaterial()->Destroy();
    s.camera.SetCullingMask(Layers::Everything & ~Layers::Bit(30));
    EXPECT_EQ(s.Names(), (Names{"seen"}));
    s.camera.SetCullingMask(Layers::Bit(30));
    EXPECT_EQ(s.Names(), (Names{"studio"}));
}

TEST(DrawSelection, EachSubMeshDrawsWithItsOwnMaterial) {
    Stage s;
    auto mesh = Mesh::Create("three bands");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetSubMeshCount(3);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 1}, 2);  // sub-mesh 1 stays empty
    SceneObject& object = s.scene.CreateObject("island");
    object.GetTransform().SetPosition({0, 0, 10});
    object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    auto rock = Made(EngineShaders::StandardLit);
    auto sand = Made(EngineShaders::StandardLit);
    auto grass = Made(EngineShaders::StandardLit);
    object.AddComponent<MeshRenderer>().SetSharedMaterials({rock, sand, grass});

    DrawList list;
    BuildDrawList(s.scene, s.camera, list);
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].subMesh, 0);
    EXPECT_EQ(list.items[0].material, rock.get());
    EXPECT_EQ(list.items[1].subMesh, 2);
    EXPECT_EQ(list.items[1].material, grass.get());
}

TEST(DrawBatching, SharedMeshAndInstancingMaterialBecomeOneBatchUnlessOverridden) {
    Stage s;
    auto instanced = Made(EngineShaders::StandardLit, true);
    auto single = Made(EngineShaders::StandardLit, false);
    for (int i = 0; i < 5; ++i) s.Cube("pine " + std::to_string(i), {float(i), 0, 10.0f + i}, instanced);
    s.Cube("pine on layer 3", {0, 0, 12}, instanced, 3);
    s.Cube("tinted pine", {0, 0, 11}, instanced);
    MaterialPropertyBlock tint;
    tint.SetColor("_BaseColor", Color::Black());
    s.scene.Find("tinted pine")->GetComponent<MeshRenderer>()->SetPropertyBlock(&tint);
    s.Cube("box a", {0, 0, 20}, single);
    s.Cube("box b", {0, 0, 21}, single);

    DrawList list;
    BuildDrawList(s.scene, s.camera, list);
    ASSERT_EQ(list.items.size(), 9u);
    std::vector<std::pair<int, bool>> batches;
    for (const DrawBatch& b : list.batches) batches.push_back({b.count, b.instanced});
    // The five pines at their nearest member, the tinted one alone, layer 3 apart, the boxes one by one.
    EXPECT_EQ(batches,
              (std::vector<std::pair<int, bool>>{{5, true}, {1, false}, {1, true}, {1, false}, {1, false}}));
}

TEST(DrawSelection, LinesDrawWithTheirFirstMaterial) {
    Stage s;
    SceneObject& object = s.scene.CreateObject("Shoreline wash");
    auto& line = object.AddComponent<LineRenderer>();
    const Vec3 points[] = {{-1, 0, 10}, {1, 0, 10}};
    line.SetPositions(points);
    EXPECT_TRUE(s.Names().empty());  // no material: nothing to draw
    line.SetSharedMaterial(Made(EngineShaders::UnlitAdditive));
    EXPECT_EQ(s.Names(), (Names{"Shoreline wash"}));
}
