/*
 * Checks how a model description, with its flat lists of meshes, materials and nodes, becomes a
 * tree of scene objects. Nodes refer to meshes, materials and children by index, so the order of
 * those lists matters.
 */
#include "engine/render/model.h"

#include <gtest/gtest.h>

#include "engine/platform/headless/headless_driver.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace {
Model Ship() {
    Model model;
    model.name = "Raider";
    auto hull = Mesh::Create("hull");
    hull->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    hull->SetSubMeshCount(2);
    hull->SetTriangles({0, 1, 2}, 0);
    hull->SetTriangles({0, 2, 1}, 1);
    model.meshes = {hull};
    model.materials = {Material::Create(Shader::Find(EngineShaders::StandardLit), "Hull paint"),
                       Material::Create(Shader::Find(EngineShaders::StandardLit), "Deck")};
    // Each node gives name, position, rotation, scale, mesh index, material indices and child
    // indices. A mesh index of -1 means the node draws nothing, and Quat(1, 0, 0, 0) is no
    // rotation, w coming first.
    model.nodes = {
        {"Raider", {0, 0, 0}, Quat(1, 0, 0, 0), {1, 1, 1}, -1, {}, {1, 2}},
        {"Hull", {0, 0.5f, 0}, AngleAxis(90.0f, WorldUp), {2, 2, 2}, 0, {0, 1}, {}},
        {"Mast", {0, 3, 1}, Quat(1, 0, 0, 0), {1, 1, 1}, -1, {}, {}},
    };
    model.roots = {0};
    return model;
}
}  // namespace

TEST(ModelInstance, BuildsTheNodeTreeWithNamesPlacementsAndMaterialsPerSubMesh) {
    HeadlessDriver driver([](Scene&) {});
    Scene& scene = driver.GetScene();
    const Model model = Ship();
    SceneObject& parent = scene.CreateObject("Enemy slot");
    parent.GetTransform().SetPosition({10, 0, 0});
    SceneObject& root = Instantiate(scene, model, &parent.GetTransform());

    EXPECT_EQ(root.Name(), "Raider");
    EXPECT_EQ(root.GetTransform().Parent(), &parent.GetTransform());
    ASSERT_EQ(root.GetTransform().ChildCount(), 2);
    SceneObject& hull = root.GetTransform().Child(0)->Object();
    EXPECT_EQ(hull.Name(), "Hull");
    EXPECT_EQ(hull.GetTransform().LocalPosition(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(hull.GetTransform().LocalScale(), Vec3(2, 2, 2));
    // The hull has no x offset of its own, so its world x is the 10 inherited from the slot two
    // levels up.
    EXPECT_NEAR(hull.GetTransform().Position().x, 10.0f, 1e-5f);
    EXPECT_EQ(hull.GetComponent<MeshFilter>()->SharedMesh(), model.meshes[0]);
    EXPECT_EQ(hull.GetComponent<MeshRenderer>()->SharedMaterials(), model.materials);
    SceneObject& mast = root.GetTransform().Child(1)->Object();
    EXPECT_EQ(mast.Name(), "Mast");
    EXPECT_EQ(mast.GetComponent<MeshRenderer>(), nullptr);
}

TEST(ModelInstance, SeveralTopNodesHangUnderAnObjectNamedAfterTheModel) {
    HeadlessDriver driver([](Scene&) {});
    Model model = Ship();
    // Two top nodes cannot both be the returned object, so one is made above them. Node 0 is no
    // longer reachable, so the name Raider comes from the model and not from that node.
    model.roots = {1, 2};
    SceneObject& root = Instantiate(driver.GetScene(), model);
    EXPECT_EQ(root.Name(), "Raider");
    EXPECT_EQ(root.GetTransform().Parent(), nullptr);
    ASSERT_EQ(root.GetTransform().ChildCount(), 2);
    EXPECT_EQ(root.GetTransform().Child(0)->Object().Name(), "Hull");
}
