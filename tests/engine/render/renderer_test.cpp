/*
 * Checks the per-renderer state that sits beside a shared material: property blocks, shadow
 * switches, material slots and membership of the static renderer and camera lists. A property
 * block overrides a material's values for one renderer and leaves the material as it was. It can
 * be handed over as a whole, which copies it, or edited in place on the renderer.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/platform/headless/headless_driver.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

TEST(PropertyBlock, AssigningCopiesAndNoneRemovesWithoutTouchingTheMaterial) {
    HeadlessDriver driver([](Scene&) {});
    auto material = Material::Create(Shader::Find(EngineShaders::StandardLit), "flare");
    material->SetColor("_BaseColor", {0.2f, 0.4f, 0.6f, 1.0f});
    auto& renderer = driver.GetScene().CreateObject("Pooled blast flash").AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(material);

    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", {2.5f, 1.0f, 0.5f, 0.3f});
    renderer.SetPropertyBlock(&block);
    block.SetColor("_BaseColor", Color::Black());  // later edits reach the renderer only when applied

    MaterialPropertyBlock read;
    renderer.GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_BaseColor"), Color(2.5f, 1.0f, 0.5f, 0.3f));
    EXPECT_EQ(material->GetColor("_BaseColor"), Color(0.2f, 0.4f, 0.6f, 1.0f));

    renderer.SetPropertyBlock(nullptr);
    EXPECT_FALSE(renderer.HasPropertyBlock());
    // The block passed in still holds the colour read earlier. Asking a renderer that has no block
    // must clear it, or old values would pass for current ones.
    renderer.GetPropertyBlock(read);
    EXPECT_TRUE(read.Empty());
}

TEST(PropertyBlock, EditingInPlaceOverridesAndRemovingStartsTheNextEditEmpty) {
    HeadlessDriver driver([](Scene&) {});
    auto& renderer = driver.GetScene().CreateObject("raider hull").AddComponent<MeshRenderer>();
    renderer.EditPropertyBlock().SetColor("_BaseColor", {1.0f, 0.9f, 0.9f, 1.0f});
    ASSERT_TRUE(renderer.HasPropertyBlock());
    // The second edit works on the block the first one made, so the colour and the float are both
    // there afterwards.
    renderer.EditPropertyBlock().SetFloat("_Smoothness", 0.4f);
    EXPECT_EQ(renderer.PropertyBlock()->GetColor("_BaseColor"), Color(1.0f, 0.9f, 0.9f, 1.0f));
    EXPECT_EQ(renderer.PropertyBlock()->GetFloat("_Smoothness"), 0.4f);

    renderer.SetPropertyBlock(nullptr);
    EXPECT_EQ(renderer.PropertyBlock(), nullptr);
    // This edit makes a fresh block. The float set before the removal must not come back with it.
    renderer.EditPropertyBlock().SetColor("_BaseColor", Color::Black());
    EXPECT_FALSE(renderer.PropertyBlock()->HasFloat("_Smoothness"));
}

// Names kept in order: whatever order they come in, each is found, a rewrite replaces, and a prefix of a
// set name is not taken for it.
TEST(PropertyBlock, NamesSetInAnyOrderAreFoundAndEqualSetsCompareEqual) {
    const std::vector<std::pair<std::string, float>> values = {
        {"_Smoothness", 0.2f}, {"_Cull", 0.0f}, {"_Cutoff", 0.5f}, {"_Metallic", 0.1f}, {"_BumpScale", 1.5f}};
    MaterialPropertyBlock forward;
    MaterialPropertyBlock backward;
    // The first pass writes wrong values, such as 1.5 for _Cutoff, and the second puts in the
    // right 0.5. A rewrite that added a second entry would make the two blocks unequal.
    for (const auto& [name, value] : values) forward.SetFloat(name, value + 1.0f);
    for (const auto& [name, value] : values) forward.SetFloat(name, value);
    for (auto it = values.rbegin(); it != values.rend(); ++it) backward.SetFloat(it->first, it->second);
    for (const auto& [name, value] : values) {
        // The pointer tells a stored zero, as for _Cull, from a name that is not set, and has to
        // be checked before it is read.
        ASSERT_NE(forward.FindFloat(name), nullptr) << name;
        EXPECT_EQ(*forward.FindFloat(name), value) << name;
    }
    EXPECT_EQ(forward, backward);
    // _Cu begins both _Cull and _Cutoff but was not set itself. Kinds are kept apart too: a float
    // named _Cull is no colour.
    EXPECT_FALSE(forward.HasFloat("_Cu"));
    EXPECT_FALSE(forward.HasColor("_Cull"));
}

TEST(RendererSettings, ShadowSwitchesAndMaterialsAreKept) {
    HeadlessDriver driver([](Scene&) {});
    auto& renderer = driver.GetScene().CreateObject("shell").AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer.SharedMaterial(), nullptr);
    renderer.SetShadowCasting(ShadowCastingMode::Off);
    renderer.SetReceiveShadows(false);
    EXPECT_EQ(renderer.ShadowCasting(), ShadowCastingMode::Off);
    EXPECT_FALSE(renderer.ReceiveShadows());
    auto a = Material::Create(nullptr, "a");
    auto b = Material::Create(nullptr, "b");
    // The single setter replaces slot 0 and leaves the others. The list goes from {a} to {a, b},
    // and the last call turns it into {b, b}.
    renderer.SetSharedMaterial(a);
    renderer.SetSharedMaterials({a, b});
    renderer.SetSharedMaterial(b);
    EXPECT_EQ(renderer.SharedMaterials(), (std::vector<std::shared_ptr<Material>>{b, b}));
}

TEST(RendererLists, DestroyedComponentsLeaveTheListsAtTheEndOfTheFrame) {
    HeadlessDriver driver([](Scene& scene) {
        SceneObject& object = scene.CreateObject("ship");
        object.AddComponent<MeshRenderer>();
        object.AddComponent<Camera>();
    });
    driver.Step();
    // The lists are static and may hold entries from elsewhere, so the counts are taken after a
    // frame has run and compared as a difference of one.
    const size_t renderers = Renderer::All().size();
    const size_t cameras = Camera::All().size();
    // Destruction takes effect at the end of the frame, so another step has to run before the
    // lists are read again.
    driver.GetScene().Destroy(*driver.GetScene().Find("ship"));
    driver.Step();
    EXPECT_EQ(Renderer::All().size(), renderers - 1);
    EXPECT_EQ(Camera::All().size(), cameras - 1);
}
