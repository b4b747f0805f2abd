// The enemy commander's portrait: a stored picture when the catalogue has one for the region, else a
// studio far below the sea that renders the commander model, and its clean-up with the battle.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "battle_run.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"

namespace Korvane {
namespace {

// A campaign battle on a copy of the pack changed by `edit`.
BattleSettings WithCatalogue(const std::function<void(NavalContent&)>& edit) {
    // The copy has its own arrays, which `edit` may resize or overwrite without changing the
    // shared pack. The textures and models behind the entries remain the same objects, so tests
    // can still compare them by pointer.
    auto copy = std::make_shared<NavalContent>(*ContentPack());
    edit(*copy);
    return {copy, false, 0, false};
}

// The region is the stage's Style, which is also the index of its entry in the commander array.
int Region(BattleRun& run) {
    return run.combat->StageData()->Style;
}

// Walks the whole tree because each object holds its own layer. The studio camera draws layer 30
// alone, so a single part left on another layer would be missing from the portrait. The name in
// the message tells which part it was.
void ExpectOnLayer(engine::Transform& root, int layer) {
    EXPECT_EQ(root.Object().Layer(), layer) << root.Object().Name();
    for (engine::Transform* child : root.Children()) ExpectOnLayer(*child, layer);
}

TEST(CommanderPortrait, WithoutAStoredPictureAStudioRendersTheCommanderOnLayerThirty) {
    BattleRun run;
    run.Start();
    NavalCombatProbe probe = run.Probe();
    engine::SceneObject* studio = probe.PortraitStudio();
    ASSERT_NE(studio, nullptr);
    EXPECT_EQ(studio->Name(), "Commander portrait studio");
    // The studio is a root object, so nothing in the battle carries it along, but destroying the
    // battle's object does not take it away as a child either. The last test checks that it still
    // goes.
    EXPECT_EQ(studio->GetTransform().Parent(), nullptr);
    EXPECT_EQ(studio->GetTransform().Position(), engine::Vec3(0.0f, -500.0f, 0.0f));
    // The three are the commander, the camera and the key light; the order matters for the
    // commander, which is looked up by index.
    ASSERT_EQ(studio->GetTransform().ChildCount(), 3);
    ExpectOnLayer(*studio->GetTransform().Child(0), 30);  // the commander, first under the studio

    engine::Camera* camera = probe.PortraitCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Object().Name(), "Commander close-up camera");
    EXPECT_EQ(camera->GetTransform().Parent(), &studio->GetTransform());
    EXPECT_EQ(camera->GetTransform().LocalPosition(), engine::Vec3(0.0f, 1.55f, 4.6f));
    // The camera stands at height 1.55 and looks at a point 1.45 high on the studio's axis, 4.6 in
    // front of it, which gives the direction (0, -0.1, -4.6). Two unit vectors have a dot product
    // of 1 only when they point the same way.
    const engine::Vec3 toFace = glm::normalize(engine::Vec3(0.0f, 1.45f - 1.55f, -4.6f));
    EXPECT_NEAR(glm::dot(camera->GetTransform().Forward(), toFace), 1.0f, 1e-6f);
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 1.62f);
    EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.1f);
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 15.0f);
    EXPECT_EQ(camera->CullingMask(), engine::Layers::Bit(30));
    EXPECT_EQ(camera->BackgroundColor(), (engine::Color{0.025f, 0.035f, 0.045f, 1.0f}));
    EXPECT_FALSE(camera->Enabled());  // it renders only during the boss intro

    const auto& texture = probe.PortraitTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(camera->TargetTexture(), texture);
    EXPECT_EQ(texture->Name(), "Commander close-up");
    EXPECT_EQ(texture->Width(), 384);
    EXPECT_EQ(texture->Height(), 480);
    EXPECT_EQ(texture->DepthBits(), 24);
    EXPECT_EQ(texture->AntiAliasing(), 2);
    EXPECT_TRUE(texture->IsAllocated());

    engine::SceneObject* key = run.Scene().Find("Commander portrait key");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->GetTransform().Parent(), &studio->GetTransform());
    EXPECT_EQ(key->GetTransform().LocalPosition(), engine::Vec3(-2.0f, 3.5f, 3.0f));
    auto* light = key->GetComponent<engine::Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->Type(), engine::LightType::Point);
    EXPECT_FLOAT_EQ(light->Range(), 10.0f);
    EXPECT_FLOAT_EQ(light->Intensity(), 5.0f);
    EXPECT_EQ(light->GetColor(), (engine::Color{1.0f, 0.78f, 0.5f, 1.0f}));
    // The light carries the same mask as the camera, so it lights the commander and leaves objects
    // on other layers alone.
    EXPECT_EQ(light->CullingMask(), engine::Layers::Bit(30));

    // The other half of the separation: the battle's own camera leaves layer 30 out, so the
    // commander cannot turn up in the battle picture.
    EXPECT_FALSE(probe.View()->SeesLayer(30));
}

TEST(CommanderPortrait, AStudioIsBuiltOnlyFromACompleteCommanderArrayWithoutAStoredPicture) {
    struct Case {
        const char* name;
        std::function<void(NavalContent&)> edit;
        bool studio;
    };
    const auto aPicture = ContentPack()->coastRockTexture;
    // Both arrays count only when they hold six entries. Five pictures are passed over and the
    // studio is built as if there were none; five commanders give no studio at all. A complete
    // picture array wins even though the commanders are there too.
    const Case cases[] = {
        {"a stored picture for every region",
         [aPicture](NavalContent& c) { c.commanderPortraits.assign(6, aPicture); }, false},
        {"stored pictures but not six",
         [aPicture](NavalContent& c) { c.commanderPortraits.assign(5, aPicture); }, true},
        {"commanders but not six", [](NavalContent& c) { c.bossCommanders.pop_back(); }, false},
        {"no commanders", [](NavalContent& c) { c.bossCommanders.clear(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleRun run(WithCatalogue(c.edit));
        run.Start();
        EXPECT_EQ(run.Probe().PortraitStudio() != nullptr, c.studio);
        EXPECT_EQ(run.Probe().PortraitCamera() != nullptr, c.studio);
        EXPECT_EQ(static_cast<bool>(run.Probe().PortraitTexture()), c.studio);
        // Counting the light as well as the studio, camera and texture catches a studio that is
        // built only in part.
        EXPECT_EQ(run.Count("Commander portrait key"), c.studio ? 1 : 0);
    }
}

TEST(CommanderPortrait, AnEmptyEntryForTheStagesRegionBuildsNoStudio) {
    // This battle runs only to learn the stage's region, because the catalogue has to be edited
    // before the battle under test is built. The array keeps its six entries, so it is the empty
    // one that prevents the studio and not the length.
    BattleRun probeRun;
    probeRun.Start();
    const int region = Region(probeRun);
    BattleRun run(WithCatalogue(
        [region](NavalContent& c) { c.bossCommanders[static_cast<size_t>(region)] = nullptr; }));
    run.Start();
    EXPECT_EQ(run.Probe().PortraitStudio(), nullptr);
}

// Without a studio the boss intro has no camera to switch; it runs and ends all the same.
TEST(CommanderPortrait, WithAStoredPictureTheIntroRunsWithoutACamera) {
    const auto aPicture = ContentPack()->coastRockTexture;
    BattleRun run(WithCatalogue([aPicture](NavalContent& c) { c.commanderPortraits.assign(6, aPicture); }));
    run.StartFighting();
    run.Probe().BeginBossArrival();
    EXPECT_TRUE(run.combat->CinematicActive());
    // 280 steps of 1/60 s are about 4.67 s, a little more than the intro's 4.5 s.
    run.Steps(280);
    EXPECT_FALSE(run.combat->CinematicActive());
}

TEST(CommanderPortrait, TheStudioAndItsTextureGoWithTheBattle) {
    BattleRun run;
    run.Start();
    // Held by the test so that the texture object outlives the battle and can still be asked
    // whether its memory was released.
    const std::shared_ptr<engine::RenderTexture> texture = run.Probe().PortraitTexture();
    ASSERT_TRUE(texture);
    // Destruction takes effect at the end of a frame, so the step that follows is needed before
    // anything can be seen to be gone.
    run.Scene().Destroy(run.combat->Object());
    run.Steps(1);
    EXPECT_FALSE(texture->IsAllocated());
    EXPECT_TRUE(texture->Destroyed());
    EXPECT_EQ(run.Scene().Find("Commander portrait studio"), nullptr);
    EXPECT_EQ(run.Scene().Find("Commander close-up camera"), nullptr);
}

}  // namespace
}  // namespace Korvane
