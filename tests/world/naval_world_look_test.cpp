// The coast's materials and the stage's light: the shared materials with their shader and values, the
// region's water, sun and sky, what the world does without the optional scene objects and textures, and
// the shore foam's pulse.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "stage_world.h"
#include "world/coastal_rock_shader.h"

namespace Korvane {
namespace {

using engine::Color;
using engine::Vec3;
using Access = NavalWorldTestAccess;

// Compares channel by channel, alpha included, so a failure shows which channel is off. The checks
// are non-fatal: a wrong red does not hide a wrong blue.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

// Searches the materials the world owns and returns the first with this name. A missing name is
// recorded as a non-fatal failure.
std::shared_ptr<engine::Material> MaterialNamed(const NavalWorld& world, const std::string& name) {
    for (const auto& material : Access::Owned(world))
        if (material->Name() == name) return material;
    ADD_FAILURE() << "no material " << name;
    // Callers dereference the result at once, so a missing name yields a fresh material without a
    // shader rather than null.
    return engine::Material::Create(nullptr);
}

// Building a stage writes the process-wide ambient light. The destructor runs after the test
// body's worlds are gone and resets the settings, so no test inherits another's light.
class StageWorldLook : public ::testing::Test {
protected:
    ~StageWorldLook() override { engine::RenderSettings::Reset(); }
};

// Ten owned materials are the eight in the lit table plus the foam's "Shore wash" and the stage's
// water. The last two are copied from the pack's templates and checked apart.
TEST_F(StageWorldLook, TheTenMaterialsCarryTheirNamesShadersAndValues) {
    StageWorldRun run(1);
    const NavalWorld& world = run.World();
    const NavalContent& content = *ContentPack();
    ASSERT_EQ(Access::Owned(world).size(), 10u);
    struct Case {
        std::string name;
        std::string_view shader;
        Color color;
    };
    // The three ground surfaces use the rock shader, the five others the standard lit one. The
    // basalt and ridge colours belong to stage 1's region and change with the stage; see the
    // region table further down.
    const Case lit[] = {
        {"Coastal basalt", CoastalRockShaderName, {0.3f, 0.33f, 0.27f, 1.0f}},
        {"Wet sand", CoastalRockShaderName, {0.68f, 0.56f, 0.35f, 1.0f}},
        {"Coastal ridge", CoastalRockShaderName, {0.25f, 0.43f, 0.2f, 1.0f}},
        {"Pier timber", engine::EngineShaders::StandardLit, {0.31f, 0.2f, 0.11f, 1.0f}},
        {"Clay and tile roofs", engine::EngineShaders::StandardLit, {0.33f, 0.19f, 0.13f, 1.0f}},
        {"Village plaster", engine::EngineShaders::StandardLit, {0.73f, 0.69f, 0.54f, 1.0f}},
        // The pack has pine textures: the bark and canopy colours are those that go with them.
        {"Pine bark", engine::EngineShaders::StandardLit, {0.68f, 0.68f, 0.68f, 1.0f}},
        {"Pine canopy", engine::EngineShaders::StandardLit, {0.35f, 0.5f, 0.35f, 1.0f}},
    };
    for (const Case& c : lit) {
        SCOPED_TRACE(c.name);
        const auto material = MaterialNamed(world, c.name);
        EXPECT_EQ(material->GetShader()->Name(), c.shader);
        ExpectColor(material->GetColor("_BaseColor"), c.color);
        // Smoothness and instancing are the same for all eight, so they are checked here and not
        // listed in the table.
        EXPECT_FLOAT_EQ(material->GetFloat("_Smoothness"), 0.22f);
        EXPECT_TRUE(material->EnableInstancing());
    }
    struct Surface {
        std::string name;
        float mode;
        std::shared_ptr<engine::Texture> detail;
        float scale;
    };
    // One rock shader serves three surfaces, told apart by _SurfaceMode: 0 rock, 1 sand, 2 ridge.
    // Sand has no detail texture, and its scale stays 0.
    const Surface surfaces[] = {{"Coastal basalt", 0.0f, content.coastRockTexture, 0.23f},
                                {"Wet sand", 1.0f, nullptr, 0.0f},
                                {"Coastal ridge", 2.0f, content.coastGrassTexture, 0.36f}};
    for (const Surface& s : surfaces) {
        SCOPED_TRACE(s.name);
        const auto material = MaterialNamed(world, s.name);
        EXPECT_FLOAT_EQ(material->GetFloat("_SurfaceMode"), s.mode);
        // Compares pointers: the material must refer to the pack's own texture object, not to a
        // copy of it.
        EXPECT_EQ(material->GetTexture("_DetailTex"), s.detail);
        EXPECT_FLOAT_EQ(material->GetFloat("_TextureScale"), s.scale);
    }
    const auto bark = MaterialNamed(world, "Pine bark");
    EXPECT_EQ(bark->GetTexture("_BaseMap"), content.pineBarkTexture);
    const auto canopy = MaterialNamed(world, "Pine canopy");
    EXPECT_EQ(canopy->GetTexture("_BaseMap"), content.pineNeedleTexture);
    // The cutout settings go together with the needle texture. The test without pine textures
    // checks the other side: keyword off and the queue at Geometry.
    EXPECT_TRUE(canopy->IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_FLOAT_EQ(canopy->GetFloat("_Cutoff"), 0.38f);
    EXPECT_FLOAT_EQ(canopy->GetFloat("_AlphaClip"), 1.0f);
    EXPECT_FLOAT_EQ(canopy->GetFloat("_AlphaToMask"), 1.0f);
    EXPECT_FLOAT_EQ(canopy->GetFloat("_Cull"), 0.0f);
    EXPECT_EQ(canopy->RenderQueue(), 2450);

    // The foam is a copy of the glow material, so the pack's own stays as it was.
    const auto foam = MaterialNamed(world, "Shore wash");
    // A different object with the same shader. The name check on the pack's glow catches a world
    // that renames the template instead of its copy.
    EXPECT_NE(foam, content.glow);
    EXPECT_EQ(foam->GetShader(), content.glow->GetShader());
    EXPECT_EQ(content.glow->Name(), "Glow line");
}

TEST_F(StageWorldLook, WithoutPineTexturesThePinesShowTheirPlainColours) {
    // Clears the textures on a copy of the pack. The original is shared by the whole process, so
    // changing it would leak into later tests.
    auto bare = std::make_shared<NavalContent>(*ContentPack());
    bare->pineBarkTexture = nullptr;
    bare->pineNeedleTexture = nullptr;
    StageWorldRun run(1, bare);
    const auto bark = MaterialNamed(run.World(), "Pine bark");
    const auto canopy = MaterialNamed(run.World(), "Pine canopy");
    // Without a texture the colour alone must make the pine, so it is a real brown and green here.
    // With textures the bark is a neutral 0.68 grey.
    ExpectColor(bark->GetColor("_BaseColor"), {0.22f, 0.15f, 0.1f, 1.0f});
    ExpectColor(canopy->GetColor("_BaseColor"), {0.14f, 0.29f, 0.18f, 1.0f});
    EXPECT_FALSE(bark->HasTexture("_BaseMap"));
    EXPECT_FALSE(canopy->IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_EQ(canopy->RenderQueue(), engine::RenderQueue::Geometry);
}

// Regions are five stages long, so 19 and 20 share region 3 and differ only in the sun's yaw. The
// yaws in the table fit -32 + 13 · (stage % 5): stage 19 gives -32 + 52 = 20, and stage 20 starts
// again at -32.
TEST_F(StageWorldLook, EachRegionHasItsWaterSunAndSky) {
    struct Case {
        int stage;
        Color rock, grass, water, sun;
        float intensity, pitch, yaw;
        Color ambient;
    };
    const Case cases[] = {
        {1,
         {0.3f, 0.33f, 0.27f, 1},
         {0.25f, 0.43f, 0.2f, 1},
         {0.012f, 0.078f, 0.105f, 1},
         {1, 0.91f, 0.7f, 1},
         2.05f,
         42,
         -19,
         {0.46f, 0.62f, 0.7f, 1}},
        {7,
         {0.44f, 0.28f, 0.18f, 1},
         {0.39f, 0.39f, 0.2f, 1},
         {0.022f, 0.065f, 0.085f, 1},
         {1, 0.72f, 0.46f, 1},
         2.05f,
         22,
         -6,
         {0.46f, 0.62f, 0.7f, 1}},
        {13,
         {0.25f, 0.29f, 0.31f, 1},
         {0.25f, 0.34f, 0.23f, 1},
         {0.012f, 0.045f, 0.075f, 1},
         {0.63f, 0.77f, 1, 1},
         1.55f,
         42,
         7,
         {0.33f, 0.46f, 0.555f, 1}},
        {19,
         {0.17f, 0.22f, 0.25f, 1},
         {0.18f, 0.26f, 0.23f, 1},
         {0.009f, 0.027f, 0.052f, 1},
         {0.62f, 0.72f, 0.84f, 1},
         1.25f,
         42,
         20,
         {0.265f, 0.38f, 0.4825f, 1}},
        {20,
         {0.17f, 0.22f, 0.25f, 1},
         {0.18f, 0.26f, 0.23f, 1},
         {0.009f, 0.027f, 0.052f, 1},
         {0.62f, 0.72f, 0.84f, 1},
         1.25f,
         42,
         -32,
         {0.265f, 0.38f, 0.4825f, 1}},
        {21,
         {0.2f, 0.24f, 0.22f, 1},
         {0.23f, 0.44f, 0.22f, 1},
         {0.009f, 0.075f, 0.13f, 1},
         {0.88f, 0.95f, 1, 1},
         2.05f,
         42,
         -19,
         {0.46f, 0.62f, 0.7f, 1}},
        {30,
         {0.32f, 0.34f, 0.32f, 1},
         {0.36f, 0.39f, 0.25f, 1},
         {0.016f, 0.09f, 0.14f, 1},
         {1, 0.88f, 0.7f, 1},
         2.05f,
         30,
         -32,
         {0.46f, 0.62f, 0.7f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        StageWorldRun run(c.stage);
        ExpectColor(MaterialNamed(run.World(), "Coastal basalt")->GetColor("_BaseColor"), c.rock);
        ExpectColor(MaterialNamed(run.World(), "Coastal ridge")->GetColor("_BaseColor"), c.grass);
        const auto water = MaterialNamed(run.World(), "Stage water " + std::to_string(c.stage));
        ExpectColor(water->GetColor("_BaseColor"), c.water);
        // The crest is derived from the water colour. For stage 1, red is 0.012 · 1.5 + 0.009 =
        // 0.027. Alpha goes through the same sum, 1 · 1.5 + 1 = 2.5, and must not be clamped to 1,
        // which the next check pins down.
        ExpectColor(water->GetColor("_CrestColor"), c.water * 1.5f + Color(0.009f, 0.025f, 0.026f, 1.0f));
        EXPECT_FLOAT_EQ(water->GetColor("_CrestColor").a, 2.5f);
        EXPECT_FLOAT_EQ(water->GetFloat("_Smoothness"), 0.66f);
        EXPECT_EQ(water->GetShader(), ContentPack()->ocean->GetShader());
        // The sea object must show this very material, not just one with equal values.
        EXPECT_EQ(
            run.Scene().Find("South Coast Ocean")->GetComponent<engine::MeshRenderer>()->SharedMaterial(),
            water);

        const engine::SceneObject& sun = *run.Scene().Find("Sun");
        const engine::Light& light = *sun.GetComponent<engine::Light>();
        ExpectColor(light.GetColor(), c.sun);
        EXPECT_FLOAT_EQ(light.Intensity(), c.intensity);
        const engine::Quat expected = engine::Euler(c.pitch, c.yaw, 0.0f);
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1 rather than the components with each other.
        EXPECT_NEAR(std::abs(glm::dot(sun.GetTransform().Rotation(), expected)), 1.0f, 1e-5f);
        ExpectColor(engine::RenderSettings::AmbientLight(), c.ambient);
    }
    // The pack's ocean material is only copied.
    ExpectColor(ContentPack()->ocean->GetColor("_BaseColor"), {0.012f, 0.078f, 0.105f, 1.0f});
}

TEST_F(StageWorldLook, WithoutTheSunOrTheSeaTheBuildStillCompletes) {
    struct Case {
        std::string name;
        StageScenery scenery;
    };
    // The flags are, in order, the sun, the sea and the light on the sun.
    const Case cases[] = {{"no sun", {false, true, true}},
                          {"a sun without a light", {true, true, false}},
                          {"no sea", {true, false, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture resets only once the whole test is over. Without this reset the second and
        // third case could pass on the ambient light left by the first.
        engine::RenderSettings::Reset();
        StageWorldRun run(13, ContentPack(), c.scenery);
        // The signature is the same in all three cases: the layout must not depend on which
        // optional scene objects exist.
        EXPECT_EQ(run.World().LayoutSignature(), "2:13554:8");
        // The water material is made even with no sea to show it.
        EXPECT_EQ(Access::Owned(run.World()).size(), 10u);
        // Ambient light belongs to the stage, not to the sun object, so it is set even when there
        // is no sun.
        ExpectColor(engine::RenderSettings::AmbientLight(), {0.33f, 0.46f, 0.555f, 1.0f});
        // A sun without a light is left as the scene made it.
        if (c.scenery.sun && !c.scenery.sunLight) {
            // The region table gives stage 13 a sun pitch of 42 degrees. Finding 50 shows that the
            // build did not turn the object.
            EXPECT_NEAR(run.Scene().Find("Sun")->GetTransform().EulerAnglesWorld().x, 50.0f, 1e-3f);
        }
    }
}

// A pack without the water or glow template must not bring the battle down: the sea keeps whatever
// material it had, and the foam lines have none, so they draw nothing.
TEST_F(StageWorldLook, APackWithoutTheWaterOrGlowTemplateStillBuildsTheCoast) {
    auto bare = std::make_shared<NavalContent>(*ContentPack());
    bare->ocean = nullptr;
    bare->glow = nullptr;
    StageWorldRun run(1, bare);
    EXPECT_EQ(run.World().LayoutSignature(), "0:8526:8");
    // Ten less the water and the foam, the two that need a template.
    EXPECT_EQ(Access::Owned(run.World()).size(), 8u);
    for (const auto& shore : Access::Shores(run.World())) EXPECT_EQ(shore->SharedMaterial(), nullptr);
    // Runs a few frames so that the foam's per-frame update also meets lines without a material.
    run.driver.Steps(3);
}

// The alpha swings around 0.27 by 0.07, so between 0.20 and 0.34, with a period of 2π / 0.9, about
// 7 seconds. The colour itself stays fixed.
TEST_F(StageWorldLook, TheShoreFoamPulsesWithTimeOnEveryLine) {
    StageWorldRun run(6);
    EXPECT_FLOAT_EQ(Access::Shores(run.World())[0]->StartColor().a, 0.27f);  // t = 0 on the first frame
    // The steps add up: the checks fall after 1, 31 and 231 frames. The expected alpha is worked
    // out from the engine's clock, so it does not depend on the frame length.
    for (const int frames : {1, 30, 200}) {
        run.driver.Steps(frames);
        const float t = engine::Time::TimeSinceStart();
        const float alpha = 0.27f + 0.07f * std::sin(0.9f * t);
        for (const auto& shore : Access::Shores(run.World())) {
            // Both ends get the same colour; otherwise the closed line would show a fade with a
            // jump where it meets itself.
            ExpectColor(shore->StartColor(), {0.22f, 0.46f, 0.45f, alpha});
            ExpectColor(shore->EndColor(), {0.22f, 0.46f, 0.45f, alpha});
        }
    }
}

}  // namespace
}  // namespace Korvane
