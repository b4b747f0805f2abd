/*
 * Checks what a battle has set up after its first frame: the object pools, the camera, the
 * player's ship, the sound sources, the application settings, the coastline and the HUD. Most
 * tests make a BattleRun and call Start(), which builds the scene and runs one frame of no length,
 * so the start-up values are read before play changes them. They then look objects up by name,
 * reach the controller's inner state through the probe, and read the recorders for sounds and
 * campaign access. One test feeds in broken content and expects the controller to stop before it
 * builds or stores anything, and another calls the effect mesh builder without a scene.
 */
#include <gtest/gtest.h>

#include "hud/combat_hud.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle_run.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "world/naval_world.h"

namespace Korvane {
namespace {

// The tolerance holds for each axis on its own, not for the distance. A failure is reported at
// these lines and not at the caller's, and the test goes on after it.
void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Finds objects by exact name, inactive ones included, in the order the scene lists them. The
// pointers are borrowed from the scene and die with their objects.
std::vector<engine::SceneObject*> Named(engine::Scene& scene, std::string_view name) {
    std::vector<engine::SceneObject*> found;
    for (const auto& object : scene.Objects())
        if (object->Name() == name) found.push_back(object.get());
    return found;
}

TEST(BattleStartUp, FillsThePoolsOnTheSharedOctahedronInactive) {
    BattleRun run;
    run.Start();
    const auto& content = *run.settings.content;
    const auto& mesh = run.Probe().EffectMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->Name(), "Naval octahedron / 8 triangles");

    const auto cannonballs = Named(run.Scene(), "Pooled cannonball");
    // Stops the test on a wrong count, because the order check at the end takes back() of this
    // list and front() of the debris list, which need at least one entry each.
    ASSERT_EQ(cannonballs.size(), 224u);
    for (engine::SceneObject* shot : cannonballs) {
        EXPECT_FALSE(shot->ActiveSelf());
        EXPECT_EQ(shot->GetTransform().Parent(), nullptr);
        // The same pointer for each shell and each piece of debris: 224 + 360 = 584 objects draw
        // one mesh.
        EXPECT_EQ(shot->GetComponent<engine::MeshFilter>()->SharedMesh(), mesh);
        EXPECT_EQ(shot->GetComponent<engine::MeshRenderer>()->SharedMaterial(), content.fire);
        const auto* trail = shot->GetComponent<engine::LineRenderer>();
        ASSERT_NE(trail, nullptr);
        EXPECT_EQ(trail->SharedMaterial(), content.glow);
        // Points in world space do not follow the shell's transform, so the trail's two ends have
        // to be written again as the shell moves.
        EXPECT_TRUE(trail->UseWorldSpace());
        EXPECT_EQ(trail->PositionCount(), 2);
        EXPECT_EQ(trail->NumCapVertices(), 2);
        EXPECT_EQ(trail->ShadowCasting(), engine::ShadowCastingMode::Off);
    }
    const auto debris = Named(run.Scene(), "Pooled debris");
    ASSERT_EQ(debris.size(), 360u);
    for (engine::SceneObject* spark : debris) {
        EXPECT_FALSE(spark->ActiveSelf());
        EXPECT_EQ(spark->GetComponent<engine::MeshFilter>()->SharedMesh(), mesh);
        EXPECT_EQ(spark->GetComponent<engine::MeshRenderer>()->SharedMaterial(), content.gold);
    }
    // The shot pool is made before the debris pool.
    const auto& objects = run.Scene().Objects();
    auto position = [&](engine::SceneObject* o) {
        return std::find_if(objects.begin(), objects.end(), [o](const auto& p) { return p.get() == o; });
    };
    // Both lists are in scene order, so the last shell standing before the first piece of debris
    // puts the whole shot pool ahead of the debris pool.
    EXPECT_LT(position(cannonballs.back()), position(debris.front()));
}

// Uses a validation run because it skips the opening, which would move the camera away from the
// placement checked here.
TEST(BattleStartUp, SetsUpTheSceneCameraBehindThePlayer) {
    BattleRun run(BattleRun::Validation());
    run.Start();
    engine::SceneObject* cameraObject = run.Scene().Find("Main Camera");
    ASSERT_NE(cameraObject, nullptr);
    auto* camera = cameraObject->GetComponent<engine::Camera>();
    EXPECT_EQ(run.Probe().View(), camera);
    EXPECT_EQ(engine::Camera::Main(), camera);
    EXPECT_EQ(cameraObject->Tag(), "MainCamera");
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 11.8f);
    EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 350.0f);
    EXPECT_EQ(camera->ClearFlags(), engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->BackgroundColor(), (engine::Color{0.025f, 0.1f, 0.16f, 1.0f}));
    EXPECT_FALSE(camera->SeesLayer(30));
    EXPECT_TRUE(camera->SeesLayer(0));
    // Without an opening the start-up placement stands: a first frame of no length eases nothing.
    ExpectNear(cameraObject->GetTransform().Position(), {17.0f, 25.0f, -26.0f});
    // The direction is the camera's position negated and normalised, about (-0.43, -0.63, 0.65),
    // so the view is aimed at the origin, where the player's ship starts.
    ExpectNear(cameraObject->GetTransform().Forward(), glm::normalize(engine::Vec3(-17.0f, -25.0f, 26.0f)));
    // Turned with the world up as up: no roll.
    EXPECT_NEAR(cameraObject->GetTransform().Right().y, 0.0f, 1e-5f);
    EXPECT_GT(cameraObject->GetTransform().Up().y, 0.0f);
    EXPECT_NE(cameraObject->GetComponent<engine::AudioListener>(), nullptr);
    // The fallback camera must not appear beside the scene's own one.
    EXPECT_EQ(run.Scene().Find("Naval Camera"), nullptr);
}

// Builds the scene by hand with nothing but the controller in it, because the scene BattleRun
// builds already has a main camera. What BattleRun's constructor and settings would do is
// therefore repeated here.
TEST(BattleStartUp, MakesACameraWhenTheSceneHasNone) {
    // Declared before the driver, so it is destroyed after it and outlives the scene.
    CampaignRecorder store;
    NavalCombatProbe::ClearHostCover();
    NavalCombat* combat = nullptr;
    engine::HeadlessDriver driver([&](engine::Scene& scene) {
        // The fields are filled in after the component is added, so start-up may not read them
        // until the builder has returned.
        combat = &scene.CreateObject("Naval Combat").AddComponent<NavalCombat>();
        combat->content = ContentPack();
        combat->validationRun = true;  // no opening to sweep the camera away from its start-up size
        combat->skipOpening = true;
    });
    driver.Step(0.0f);
    engine::SceneObject* made = driver.GetScene().Find("Naval Camera");
    ASSERT_NE(made, nullptr);
    auto* camera = made->GetComponent<engine::Camera>();
    EXPECT_EQ(NavalCombatProbe(*combat).View(), camera);
    EXPECT_EQ(made->Tag(), "MainCamera");
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 11.8f);
    EXPECT_NE(made->GetComponent<engine::AudioListener>(), nullptr);
}

TEST(BattleStartUp, PutsTheTierModelUnderThePlayerAndFillsTheHull) {
    BattleRun run;
    run.Start();
    engine::SceneObject* root = run.Scene().Find("Player Korvane");
    ASSERT_NE(root, nullptr);
    // The player is the root object and not the model under it, so the model can be replaced while
    // pointers to the player stay good.
    EXPECT_EQ(run.combat->Player(), &root->GetTransform());
    ExpectNear(root->GetTransform().Position(), engine::Vec3(0.0f));
    ASSERT_EQ(root->GetTransform().ChildCount(), 1);
    engine::Transform* model = root->GetTransform().Child(0);
    EXPECT_EQ(run.Probe().Ship(), model);
    EXPECT_EQ(model->Object().Name(), run.settings.content->playerShips[0]->nodes[0].name);
    ExpectNear(model->LocalPosition(), engine::Vec3(0.0f));
    EXPECT_EQ(model->LocalRotation(), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(run.combat->Tier(), 1);
    // The full hull of a tier 1 ship in a campaign with nothing stored.
    EXPECT_FLOAT_EQ(run.combat->Hull(), 200.0f);
    EXPECT_FLOAT_EQ(run.combat->Hull(), run.combat->MaxHull());
}

TEST(BattleStartUp, ATierChangeSwapsTheModelAndKeepsTheRootWhereItIs) {
    BattleRun run({{"Naval.ModVersion", 2}, {"Naval.Stage", 6}});
    run.Start();
    engine::Transform& root = run.Scene().Find("Player Korvane")->GetTransform();
    // Moved off the origin first, so a swap that put the root back at its starting place would
    // show.
    root.SetPosition({3.0f, 0.0f, -4.0f});
    engine::Transform* tierOne = run.Probe().Ship();
    run.Probe().SetModules({4, 4, 4, 4, 4, 0});  // 20 points at stage 6: tier 2
    ASSERT_EQ(run.combat->Tier(), 2);
    // The modules alone raise the tier; this call is what exchanges the model.
    run.Probe().SetShip();
    // Has to be checked before the next frame: the old model is hidden at once but removed by the
    // end of that frame, after which this pointer must not be used.
    EXPECT_FALSE(tierOne->Object().ActiveSelf());
    run.Steps(1);
    ASSERT_EQ(root.ChildCount(), 1);
    engine::Transform* tierTwo = root.Child(0);
    EXPECT_EQ(run.Probe().Ship(), tierTwo);
    EXPECT_EQ(tierTwo->Object().Name(), run.settings.content->playerShips[1]->nodes[0].name);
    ExpectNear(tierTwo->LocalPosition(), engine::Vec3(0.0f));
    ExpectNear(root.Position(), {3.0f, 0.0f, -4.0f});
    // The count includes inactive objects, so zero means the old model is gone and not just
    // hidden.
    EXPECT_EQ(run.Count(run.settings.content->playerShips[0]->nodes[0].name), 0);
}

TEST(BattleStartUp, TheCombatSourceAndTheAmbienceAreTwoDimensional) {
    BattleRun run;
    run.Start();
    const auto sources = run.Scene().Find("Naval Combat")->GetComponentsInChildren<engine::AudioSource>();
    // The first source is the controller's own, idle until a sound is needed; the second carries
    // the looping ambience.
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_FLOAT_EQ(sources[0]->SpatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.9f);
    EXPECT_FALSE(sources[0]->IsPlaying());
    EXPECT_EQ(sources[1]->Clip(), run.settings.content->battleAmbience);
    EXPECT_TRUE(sources[1]->Loop());
    EXPECT_FLOAT_EQ(sources[1]->SpatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(sources[1]->Volume(), 0.28f);
    EXPECT_TRUE(sources[1]->IsPlaying());
    // The ambience is the one sound played so far, so start-up itself fires no effects.
    ASSERT_EQ(run.audio.Played().size(), 1u);
    EXPECT_TRUE(run.audio.Played()[0].loop);
    EXPECT_FLOAT_EQ(run.audio.Played()[0].volume, 0.28f);
}

TEST(BattleStartUp, WithoutAmbienceThereIsOnlyTheCombatSource) {
    auto quiet = std::make_shared<NavalContent>(*ContentPack());
    quiet->battleAmbience = nullptr;
    BattleSettings settings = BattleRun::Campaign();
    settings.content = quiet;
    BattleRun run(settings);
    run.Start();
    // With no clip the second source is not made at all, rather than left silent.
    EXPECT_EQ(run.Scene().Find("Naval Combat")->GetComponentsInChildren<engine::AudioSource>().size(), 1u);
    EXPECT_TRUE(run.audio.Played().empty());
}

TEST(BattleStartUp, AsksForSixtyFramesInTheBackgroundInLandscapeAndBuildsTheCoastlineAndHud) {
    BattleRun run;
    run.Start();
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(engine::Application::RunInBackground());
    EXPECT_EQ(engine::Application::Orientation(), engine::ScreenOrientation::LandscapeLeft);
    engine::SceneObject* coastline = run.Scene().Find("Stage Coastline");
    ASSERT_NE(coastline, nullptr);
    EXPECT_EQ(run.combat->World(), coastline->GetComponent<NavalWorld>());
    ASSERT_NE(run.combat->Hud(), nullptr);
    EXPECT_EQ(run.combat->Hud(), run.Scene().Find("Naval Combat")->GetComponent<CombatHud>());
    EXPECT_NE(run.combat->Hud()->Helm(), nullptr);
}

// The catalogue needs exactly five player ships, none of them null, and a raider. Each case breaks
// one of these rules and leaves the others intact, so a failure points at a single check.
TEST(BattleStartUp, AnIncompleteCatalogueIsReportedOnceAndTheControllerStandsStill) {
    struct Case {
        const char* name;
        std::shared_ptr<const NavalContent> content;
    };
    auto withShips = [](int count) {
        auto variant = std::make_shared<NavalContent>(*ContentPack());
        // Growing to six repeats the first ship instead of adding null, so that case fails on its
        // count and not on an empty entry.
        variant->playerShips.resize(static_cast<size_t>(count), variant->playerShips[0]);
        return variant;
    };
    auto emptyEntry = std::make_shared<NavalContent>(*ContentPack());
    emptyEntry->playerShips[3] = nullptr;
    auto noRaider = std::make_shared<NavalContent>(*ContentPack());
    noRaider->raiderShip = nullptr;
    const Case cases[] = {
        {"no catalogue", nullptr},
        {"four player ships", withShips(4)},
        {"six player ships", withShips(6)},
        {"an empty entry", emptyEntry},
        {"no raider", noRaider},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Installed before the battle exists, so it catches the error logged at start-up. Each
        // case gets a fresh capture.
        engine::LogCapture log;
        BattleSettings settings = BattleRun::Campaign();
        settings.content = c.content;
        BattleRun run(settings);
        run.Start();
        // Ten more frames would repeat the error if the controller went on running; the single
        // line expected below shows that it did not.
        run.Steps(10);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error),
                  std::vector<std::string>{"Naval content is missing. Run Korvane editor bootstrap."});
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_FALSE(run.combat->Enabled());
        EXPECT_EQ(run.Scene().Find("Player Korvane"), nullptr);
        EXPECT_EQ(run.Count("Pooled cannonball"), 0);
        EXPECT_EQ(run.Scene().Find("Stage Coastline"), nullptr);
        // The content is checked before the campaign is read, so a refused start leaves the store
        // untouched.
        EXPECT_TRUE(run.store.reads.empty());
        EXPECT_TRUE(run.store.writes.empty());
        // Pausing and quitting must not save either: no campaign was loaded, so anything written
        // would not come from the stored progress.
        run.driver.ApplicationPause(true);
        run.driver.ApplicationQuit();
        EXPECT_TRUE(run.store.writes.empty());
    }
}

TEST(EffectMesh, IsAnOctahedronOfSixUnitVerticesAndEightOutwardTriangles) {
    const auto mesh = NavalCombat::MakeEffectMesh();
    EXPECT_EQ(mesh->Name(), "Naval octahedron / 8 triangles");
    const std::vector<engine::Vec3> vertices{{0, 1, 0}, {0, -1, 0}, {-1, 0, 0},
                                             {1, 0, 0}, {0, 0, 1},  {0, 0, -1}};
    EXPECT_EQ(mesh->Vertices(), vertices);
    // The first four triangles meet at the top vertex and the last four at the bottom one. The
    // winding makes the cross product of a triangle's edges point outward: for 0, 4, 3 it is (0,
    // -1, 1) × (1, -1, 0) = (1, 1, 1).
    EXPECT_EQ(mesh->Triangles(), (std::vector<std::uint32_t>{0, 4, 3, 0, 3, 5, 0, 5, 2, 0, 2, 4,
                                                             1, 3, 4, 1, 5, 3, 1, 2, 5, 1, 4, 2}));
    EXPECT_EQ(mesh->TriangleCount(), 8);
    EXPECT_TRUE(mesh->UVs().empty());
    EXPECT_TRUE(mesh->Colors().empty());
    // Recalculated normals of a vertex of the octahedron point straight out of it.
    ASSERT_EQ(mesh->Normals().size(), 6u);
    // The four faces round the top vertex have normals along (±1, 1, ±1), which add up to (0, 4,
    // 0) and normalise to (0, 1, 0), the vertex itself. This works because the faces share their
    // vertices.
    for (size_t i = 0; i < vertices.size(); ++i) ExpectNear(mesh->Normals()[i], vertices[i]);
}

// Unlike the pooled objects, a visual is active from the moment it is made. It starts at the world
// origin, so whoever asks for it has to place it.
TEST(EffectMesh, VisualMakesAnActiveTopLevelObjectOnTheSharedMesh) {
    BattleRun run;
    run.Start();
    const auto& material = run.settings.content->gold;
    engine::Transform& visual = run.Probe().Visual("Supply pennant", material);
    EXPECT_EQ(visual.Object().Name(), "Supply pennant");
    EXPECT_TRUE(visual.Object().ActiveSelf());
    EXPECT_EQ(visual.Parent(), nullptr);
    ExpectNear(visual.Position(), engine::Vec3(0.0f));
    EXPECT_EQ(visual.GetComponent<engine::MeshFilter>()->SharedMesh(), run.Probe().EffectMesh());
    EXPECT_EQ(visual.GetComponent<engine::MeshRenderer>()->SharedMaterial(), material);
}

}  // namespace
}  // namespace Korvane
