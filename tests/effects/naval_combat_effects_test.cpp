/*
 * Checks the state that the pooled combat effects keep, without drawing a frame: transforms, line
 * points, colours, ages and cursors, read right after an emission and again after ticks made by
 * hand. The fixture builds a new scene for each of its tests, so the pools start idle with their
 * cursors at 0 and a test can name a slot by the order of its emissions. Emitters set the starting
 * look at once, so it can be checked before any tick; Tick then ages the entries and switches off
 * those whose life has run out. The lifetime tests build their own drivers to control
 * initialization.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "effects/effects_scene.h"
#include "effects/powder_smoke_shader.h"
#include "engine/core/random.h"
#include "engine/render/mesh_filter.h"

namespace Korvane {
namespace {

using engine::Color;
using engine::Vec3;

// Absolute, not relative. Near 20, the largest coordinate compared with it, neighbouring floats
// lie about 2e-6 apart, so this leaves room for a few roundings and little more.
constexpr float Tolerance = 1e-5f;

// Compares the components one by one, so that a failure names the axis that is off. The checks are
// not fatal, and the calling test goes on.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = Tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Channels are compared as they stand, with no clamp to 1: a flash's boosted red of 2.5 must not
// pass for 1.
void ExpectNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, Tolerance);
    EXPECT_NEAR(actual.g, expected.g, Tolerance);
    EXPECT_NEAR(actual.b, expected.b, Tolerance);
    EXPECT_NEAR(actual.a, expected.a, Tolerance);
}

// Measures the turn between the two rotations instead of comparing components, since a quaternion
// and its negation stand for the same rotation.
void ExpectRotation(engine::Quat actual, engine::Quat expected) {
    EXPECT_LT(engine::Angle(actual, expected), 0.01f);
}

// Reads the object's own switch, the one that marks a pool entry as busy or idle.
bool Active(const engine::Transform* root) {
    return root->Object().ActiveSelf();
}

// A bolt keeps no root pointer, so its line's transform stands in for one. This plain function
// wins over the template below for a bolt, which lets CountActive take all four pools.
const engine::Transform* RootOf(const NavalCombatEffects::BoltFx& bolt) {
    return &bolt.line->GetTransform();
}
const engine::Transform* RootOf(const auto& fx) {
    return fx.root;
}

// Goes through the whole pool and not just up to the cursor, because busy and idle entries can lie
// anywhere once the cursor has wrapped.
int CountActive(const auto& pool) {
    int active = 0;
    for (const auto& fx : pool) active += Active(RootOf(fx)) ? 1 : 0;
    return active;
}

// The colour a renderer draws with through its own property block, not the one in the shared
// material. The second test of the block keeps a renderer without one from being dereferenced: the
// expectation is recorded as failed and a clear colour goes back to the caller.
Color BlockColor(const engine::MeshRenderer* renderer) {
    EXPECT_TRUE(renderer->HasPropertyBlock());
    return renderer->HasPropertyBlock() ? renderer->PropertyBlock()->GetColor("_BaseColor") : Color::Clear();
}

// Members are initialized in the order they are declared, and that order matters: the shader must
// be registered before the scene builds the effects, and the scene must exist before fx can refer
// to its component.
class CombatEffects : public testing::Test {
protected:
    // Registered ahead of the scene because the effects choose their smoke shader while they
    // initialize. Declared after it, the puffs would be built with the engine's unlit transparent
    // fallback, and the shader name check below would fail.
    const std::shared_ptr<engine::Shader> smokeShader = RegisterPowderSmokeShader();
    EffectsScene scene;
    NavalCombatEffects& fx = *scene.effects;
    // Read anew at each call, so a test that turns the camera compares with the new rotation.
    engine::Quat CameraRotation() const { return scene.camera->GetTransform().Rotation(); }
};

// The children of the battle object follow the order in which the pools are built, so an index
// alone tells the pool: rings 0 to 63, flashes 64 to 127, bolts 128 to 151 and puffs 152 to 247.
TEST_F(CombatEffects, InitializeBuildsEveryPoolEntryInactiveUnderTheBattleObject) {
    const engine::Transform& battle = fx.GetTransform();
    // Fatal on a mismatch, because the loops below index children up to 247 and would run past the
    // end of a shorter list.
    ASSERT_EQ(battle.ChildCount(), 64 + 64 + 24 + 96);
    const struct {
        int first;
        int count;
        const char* name;
    } pools[] = {{0, 64, "Pooled shock ring"},
                 {64, 64, "Pooled blast flash"},
                 {128, 24, "Pooled chain lightning"},
                 {152, 96, "Pooled powder smoke and spray"}};
    for (const auto& pool : pools)
        for (int i = pool.first; i < pool.first + pool.count; ++i) {
            EXPECT_EQ(battle.Child(i)->Object().Name(), pool.name);
            EXPECT_FALSE(battle.Child(i)->Object().ActiveSelf());
        }

    // The loop is a unit circle in local space, so the root's scale is the ring's radius in
    // metres. The later tests read the radius from the scale on that ground.
    for (const auto& ring : scene.Rings()) {
        const engine::LineRenderer& line = *ring.line;
        EXPECT_EQ(ring.root, &line.GetTransform());
        EXPECT_EQ(line.SharedMaterial(), scene.content.glow);
        EXPECT_FALSE(line.UseWorldSpace());
        EXPECT_TRUE(line.Loop());
        EXPECT_EQ(line.NumCapVertices(), 2);
        EXPECT_EQ(line.ShadowCasting(), engine::ShadowCastingMode::Off);
        EXPECT_FALSE(line.ReceiveShadows());
        ASSERT_EQ(line.PositionCount(), 64);
        for (int i = 0; i < 64; ++i) EXPECT_NEAR(glm::length(line.GetPosition(i)), 1.0f, Tolerance);
        // Point i lies at the angle i/64 of a turn, measured from +z toward +x: point 16 is a
        // quarter turn, at +x, and point 40 is 225 degrees, where sine and cosine are both -√0.5.
        ExpectNear(line.GetPosition(0), Vec3(0.0f, 0.0f, 1.0f));
        ExpectNear(line.GetPosition(16), Vec3(1.0f, 0.0f, 0.0f));
        ExpectNear(line.GetPosition(40), Vec3(-std::sqrt(0.5f), 0.0f, -std::sqrt(0.5f)));
    }
    // Bolt points are world positions, unlike those of the rings. Seven points make six segments:
    // two fixed ends and five inner points that can be jittered.
    for (const auto& bolt : scene.Bolts()) {
        EXPECT_EQ(bolt.line->SharedMaterial(), scene.content.glow);
        EXPECT_TRUE(bolt.line->UseWorldSpace());
        EXPECT_EQ(bolt.line->PositionCount(), 7);
        EXPECT_EQ(bolt.line->NumCapVertices(), 2);
    }

    const auto& smoke = NavalCombatEffectsTestAccess::SmokeMaterial(fx);
    ASSERT_TRUE(smoke);
    EXPECT_EQ(smoke->GetShader()->Name(), PowderSmokeShaderName);
    // The mesh is taken from the first flash and then used as the reference for every other quad.
    const std::shared_ptr<engine::Mesh> quad =
        scene.Flares()[0].renderer->GetComponent<engine::MeshFilter>()->SharedMesh();
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->Name(), "Pooled soft impact quad");
    // One unit wide and centred on the origin, so the root's scale is the size of the effect and
    // its position the middle.
    EXPECT_EQ(quad->Vertices(),
              (std::vector<Vec3>{
                  {-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}}));
    EXPECT_EQ(quad->UVs(),
              (std::vector<engine::Vec2>{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}));
    EXPECT_EQ(quad->Colors(), std::vector<Color>(4, Color::White()));
    EXPECT_EQ(quad->Triangles(), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    // Compares pointers, not contents: flashes and puffs must all share one mesh, and the entries
    // of each pool one material. A copy per entry would look the same on screen but fail here.
    const auto expectQuad = [&](const auto& entry, const std::shared_ptr<engine::Material>& material) {
        EXPECT_EQ(entry.renderer->template GetComponent<engine::MeshFilter>()->SharedMesh(), quad);
        EXPECT_EQ(entry.renderer->SharedMaterial(), material);
        EXPECT_EQ(entry.renderer->ShadowCasting(), engine::ShadowCastingMode::Off);
        EXPECT_FALSE(entry.renderer->ReceiveShadows());
    };
    for (const auto& flare : scene.Flares()) expectQuad(flare, scene.content.flare);
    for (const auto& puff : scene.Puffs()) expectQuad(puff, smoke);
}

// Each pool hands out its entries in strict rotation: once every entry is busy, the next emission
// restarts the one emitted longest ago, and the cursor wraps instead of growing without end.
TEST_F(CombatEffects, PoolsRotateAndRestartTheOldestEntry) {
    // The entry types differ, and a bolt has its place in its points instead of a root, so each
    // pool is reached through functions and one loop can check all four.
    struct Pool {
        std::string name;
        int length;
        int perEmission;
        std::function<void(float x)> emit;
        std::function<float(int slot)> age;
        std::function<Vec3(int slot)> position;
    };
    const Pool pools[] = {
        {"rings", 64, 1, [&](float x) { fx.Ring(Vec3(x, 0.0f, 0.0f), Color::White(), 0.5f, 3.0f, 10.0f); },
         [&](int i) { return scene.Rings()[i].age; },
         [&](int i) { return scene.Rings()[i].root->Position(); }},
        {"flashes", 64, 1, [&](float x) { fx.Flash(Vec3(x, 0.0f, 0.0f), Color::White(), 1.0f, 10.0f); },
         [&](int i) { return scene.Flares()[i].age; },
         [&](int i) { return scene.Flares()[i].root->Position(); }},
        {"bolts", 24, 1, [&](float x) { fx.Bolt(Vec3(x, 0.0f, 0.0f), Vec3(x, 0.0f, 5.0f)); },
         [&](int i) { return scene.Bolts()[i].age; },
         [&](int i) { return scene.Bolts()[i].line->GetPosition(0); }},
        // Three spray columns per splash: 32 splashes fill the 96 puffs.
        {"puffs", 96, 3, [&](float x) { fx.Splash(Vec3(x, 0.0f, 0.0f), 1.0f); },
         [&](int i) { return scene.Puffs()[i].age; },
         [&](int i) { return scene.Puffs()[i].root->Position() + Vec3(0.3f, 0.0f, 0.0f); }},
    };
    for (const Pool& pool : pools) {
        SCOPED_TRACE(pool.name);
        // Exactly enough emissions to make every slot busy and bring the cursor back to 0: 96
        // puffs at 3 per splash take 32.
        const int emissions = pool.length / pool.perEmission;
        for (int e = 0; e < emissions; ++e) pool.emit(static_cast<float>(e));
        // Gives the whole pool an age of 0.01 s, so that a restarted slot, back at age 0, stands
        // out from the ones left alone.
        fx.Tick(0.01f);
        pool.emit(-20.0f);
        EXPECT_EQ(pool.age(0), 0.0f) << "slot 0 restarted";
        // The height is compared with itself and so is left out of the check, as rings and spray
        // set their own height above the water.
        ExpectNear(pool.position(0), Vec3(-20.0f, pool.position(0).y, 0.0f));
        // Starts after the slots that the extra emission took: one for most pools, but slots 0 to
        // 2 for a splash. An emission that touched a slot further on would show an age of 0 there.
        for (int slot = pool.perEmission; slot < pool.length; ++slot) EXPECT_FLOAT_EQ(pool.age(slot), 0.01f);
        // Longer than the 10 s given to rings and flashes, so each pool is idle again before the
        // next one is filled.
        fx.Tick(20.0f);
    }
    EXPECT_EQ(CountActive(scene.Rings()) + CountActive(scene.Flares()) + CountActive(scene.Puffs()) +
                  CountActive(scene.Bolts()),
              0);
}

// Checks that a restart replaces the whole state, centre and radius included, while the
// neighbouring slot goes on growing. The count stays at 64 because the new ring takes over a busy
// slot and adds none.
TEST_F(CombatEffects, The65thRingRestartsTheFirstAtItsNewCentreAndStartRadius) {
    for (int e = 0; e < 64; ++e)
        fx.Ring(Vec3(static_cast<float>(e), 0.0f, 0.0f), Color::White(), 0.5f, 3.0f, 1.0f);
    fx.Tick(0.1f);
    fx.Ring(Vec3(0.0f, 0.0f, -20.0f), Color::White(), 1.5f, 4.0f, 1.0f);
    EXPECT_EQ(CountActive(scene.Rings()), 64);
    // The height is 0.13 although 0 was passed in: a ring lies just above the water whatever
    // height it is given.
    ExpectNear(scene.Rings()[0].root->Position(), Vec3(0.0f, 0.13f, -20.0f));
    EXPECT_EQ(scene.Rings()[0].root->LocalScale(), Vec3(1.5f));
    ExpectNear(scene.Rings()[1].root->Position(), Vec3(1.0f, 0.13f, 0.0f));
    EXPECT_GT(scene.Rings()[1].root->LocalScale().x, 0.5f);
    // Hundreds of emissions later the cursor still names a slot of the pool.
    for (int e = 0; e < 3 * 64 + 5; ++e) fx.Ring(Vec3(0.0f), Color::White(), 0.5f, 3.0f, 1.0f);
    // 64 + 1 + 197 = 262 emissions in all, and 262 = 4 × 64 + 6, so the next ring would go to slot
    // 6.
    EXPECT_EQ(NavalCombatEffectsTestAccess::RingCursor(fx), 6);
}

// An effect's size (a ring's radius) and alpha at one tick of its life.
struct LifeState {
    float size;
    float alpha;
    bool active;
};

TEST_F(CombatEffects, RingGrowsWithAnEaseOutAndFadesOnTheWater) {
    const Color tint(0.2f, 0.6f, 1.0f, 0.8f);
    fx.Ring(Vec3(3.0f, 5.0f, -4.0f), tint, 0.3f, 2.3f, 0.4f);
    const auto& ring = scene.Rings()[0];
    // 0.3 + (1 - 0.25) * 2 = 1.8 m halfway through; gone on the tick that reaches 0.4 s.
    const LifeState states[] = {{0.3f, 0.8f, true}, {1.8f, 0.4f, true}, {2.3f, 0.0f, false}};
    for (const LifeState& expected : states) {
        SCOPED_TRACE(testing::Message() << "age " << ring.age);
        ExpectNear(ring.root->Position(), Vec3(3.0f, 0.13f, -4.0f));
        ExpectNear(ring.root->LocalScale(), Vec3(expected.size));
        ExpectNear(ring.line->StartColor(), tint.WithAlpha(expected.alpha));
        ExpectNear(ring.line->EndColor(), tint.WithAlpha(expected.alpha));
        // The line's width depends on the final radius, 0.09 + 0.012 × 2.3 = 0.1176, and stays the
        // same while the ring grows.
        EXPECT_NEAR(ring.line->WidthMultiplier(), 0.09f + 0.012f * 2.3f, Tolerance);
        EXPECT_EQ(Active(ring.root), expected.active);
        fx.Tick(0.2f);
    }
}

TEST_F(CombatEffects, FlashFacesTheCameraGrowsAndFadesThroughItsOwnPropertyBlock) {
    const Color tint(1.0f, 0.5f, 0.2f, 0.9f);
    const Color sharedBefore = scene.content.flare->GetColor("_BaseColor");
    fx.Flash(Vec3(1.0f, 2.0f, 3.0f), tint, 2.0f, 0.2f);
    const auto& flare = scene.Flares()[0];
    // The colour is boosted 2.5 times throughout; the alpha never is.
    const LifeState states[] = {{2.0f, 0.9f, true}, {2.7f, 0.45f, true}, {3.4f, 0.0f, false}};
    for (const LifeState& expected : states) {
        SCOPED_TRACE(testing::Message() << "age " << flare.age);
        ExpectNear(flare.root->Position(), Vec3(1.0f, 2.0f, 3.0f));
        ExpectRotation(flare.root->Rotation(), CameraRotation());
        ExpectNear(flare.root->LocalScale(), Vec3(expected.size));
        ExpectNear(BlockColor(flare.renderer), Color(2.5f, 1.25f, 0.5f, expected.alpha));
        EXPECT_EQ(flare.renderer->SharedMaterial(), scene.content.flare);
        // Flashes share one material, so a tint written into it would recolour all of them at
        // once. The tint has to stay in the renderer's own block.
        EXPECT_EQ(scene.content.flare->GetColor("_BaseColor"), sharedBefore);
        EXPECT_EQ(Active(flare.root), expected.active);
        fx.Tick(0.1f);
    }
}

// An impact on the water puts its flash 0.9 m up while its ring stays at the ring height, so the
// two parts share x and z but not y.
TEST_F(CombatEffects, ImpactIsOneRaisedFlashAndOneRing) {
    const Color tint(1.0f, 0.8f, 0.3f, 1.0f);
    fx.Impact(Vec3(4.0f, 0.0f, 6.0f), tint, 1.0f);
    EXPECT_EQ(CountActive(scene.Flares()), 1);
    EXPECT_EQ(CountActive(scene.Rings()), 1);
    const auto& flare = scene.Flares()[0];
    ExpectNear(flare.root->Position(), Vec3(4.0f, 0.9f, 6.0f));
    EXPECT_FLOAT_EQ(flare.size, 3.2f);
    EXPECT_FLOAT_EQ(flare.duration, 0.2f);
    const auto& ring = scene.Rings()[0];
    ExpectNear(ring.root->Position(), Vec3(4.0f, 0.13f, 6.0f));
    EXPECT_FLOAT_EQ(ring.from, 0.3f);
    EXPECT_FLOAT_EQ(ring.to, 2.3f);
    EXPECT_FLOAT_EQ(ring.duration, 0.4f);
    EXPECT_EQ(ring.tint, tint);
}

// What a puff should look like at the moment it is emitted. Stretch is height over width: 1 for
// round smoke, 2.2 for the tall spray.
struct PuffState {
    Vec3 position;
    Vec3 velocity;
    float size;
    float stretch;
    float duration;
    Color tint;
};

// Must run before any tick, since it expects an age of 0 and the starting size and colour. First
// is the pool slot of the first expected puff, and camera is the largest angle allowed between a
// puff and the camera's rotation.
void ExpectPuffs(EffectsScene& scene, int first, const std::vector<PuffState>& expected, float camera) {
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "puff " << first + static_cast<int>(i));
        const auto& puff = scene.Puffs()[static_cast<size_t>(first) + i];
        const PuffState& e = expected[i];
        EXPECT_TRUE(Active(puff.root));
        EXPECT_EQ(puff.age, 0.0f);
        ExpectNear(puff.root->Position(), e.position);
        ExpectNear(puff.velocity, e.velocity);
        EXPECT_NEAR(puff.duration, e.duration, Tolerance);
        ExpectNear(puff.root->LocalScale(), Vec3(e.size, e.size * e.stretch, e.size));
        ExpectNear(BlockColor(puff.renderer), e.tint);
        EXPECT_LT(engine::Angle(puff.root->Rotation(), scene.camera->GetTransform().Rotation()), camera);
    }
}

// The puffs start 0.15 m apart along the shot, and each one further out is faster, larger and
// longer-lived: speeds of 0.6, 0.85 and 1.1 m/s, all with the same rise of 0.35 m/s.
TEST_F(CombatEffects, MuzzleIsAFlashAndThreePuffsAlongTheShot) {
    fx.Muzzle(Vec3(2.0f, 1.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f), 2.0f);
    EXPECT_EQ(CountActive(scene.Flares()), 1);
    EXPECT_EQ(NavalCombatEffectsTestAccess::PuffCursor(fx), 3);
    const auto& flare = scene.Flares()[0];
    EXPECT_FLOAT_EQ(flare.size, 2.4f);
    EXPECT_FLOAT_EQ(flare.duration, 0.09f);
    // The tint before the 2.5 times boost is (1, 0.57, 0.18); the alpha of 1 is not boosted.
    ExpectNear(BlockColor(flare.renderer), Color(2.5f, 1.425f, 0.45f, 1.0f));
    const Color smoke(0.58f, 0.56f, 0.5f, 0.48f);
    ExpectPuffs(scene, 0,
                {{{2.0f, 1.0f, 0.0f}, {0.6f, 0.35f, 0.0f}, 0.9f, 1.0f, 0.4f, smoke},
                 {{2.15f, 1.0f, 0.0f}, {0.85f, 0.35f, 0.0f}, 1.22f, 1.0f, 0.45f, smoke},
                 {{2.3f, 1.0f, 0.0f}, {1.1f, 0.35f, 0.0f}, 1.54f, 1.0f, 0.5f, smoke}},
                0.01f);
    fx.Muzzle(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(NavalCombatEffectsTestAccess::PuffCursor(fx), 6);
}

// The height of 3 passed in is dropped: the ring lies at 0.13 and the columns start at 0.14. The
// columns' spacing and width follow the strength, 0.6 m and 1.6 m here against 0.3 m and 0.8 m at
// strength 1.
TEST_F(CombatEffects, SplashIsARingAndThreeSprayColumnsRisingFastestToTheEast) {
    fx.Splash(Vec3(5.0f, 3.0f, -2.0f), 2.0f);
    EXPECT_EQ(CountActive(scene.Rings()), 1);
    const auto& ring = scene.Rings()[0];
    ExpectNear(ring.root->Position(), Vec3(5.0f, 0.13f, -2.0f));
    EXPECT_FLOAT_EQ(ring.from, 0.12f);
    EXPECT_FLOAT_EQ(ring.to, 3.4f);
    EXPECT_FLOAT_EQ(ring.duration, 0.4f);
    ExpectNear(ring.line->StartColor(), Color(0.68f, 0.9f, 1.0f, 0.65f));
    const Color spray(0.72f, 0.9f, 0.96f, 0.78f);
    ExpectPuffs(scene, 0,
                {{{4.4f, 0.14f, -2.0f}, {0.0f, 1.0f, 0.0f}, 1.6f, 2.2f, 0.35f, spray},
                 {{5.0f, 0.14f, -2.0f}, {0.0f, 1.25f, 0.0f}, 1.6f, 2.2f, 0.35f, spray},
                 {{5.6f, 0.14f, -2.0f}, {0.0f, 1.5f, 0.0f}, 1.6f, 2.2f, 0.35f, spray}},
                0.01f);
    EXPECT_EQ(NavalCombatEffectsTestAccess::PuffCursor(fx), 3);
}

// Width grows to 1.9 times its start, 0.8 to 1.16 to 1.52 m, and the height keeps the 2.2 ratio
// throughout. The column rises at a steady speed: 0.14 + 1.5 × 0.35 = 0.665 m at the end.
TEST_F(CombatEffects, PuffDriftsGrowsAndFadesThenRetires) {
    fx.Splash(Vec3(0.0f), 1.0f);
    const auto& puff = scene.Puffs()[2];  // the +x column: 0.8 m wide, 1.76 m tall, rising 1.5 m/s
    struct State {
        float height;
        float size;
        float alpha;
        bool active;
    };
    const State states[] = {{0.14f, 0.8f, 0.78f, true},
                            {0.14f + 1.5f * 0.175f, 0.8f * 1.45f, 0.39f, true},
                            {0.665f, 1.52f, 0.0f, false}};
    for (const State& expected : states) {
        SCOPED_TRACE(testing::Message() << "age " << puff.age);
        ExpectNear(puff.root->Position(), Vec3(0.3f, expected.height, 0.0f));
        ExpectNear(puff.root->LocalScale(), Vec3(expected.size, expected.size * 2.2f, expected.size));
        ExpectNear(BlockColor(puff.renderer), Color(0.72f, 0.9f, 0.96f, expected.alpha));
        EXPECT_EQ(Active(puff.root), expected.active);
        fx.Tick(0.175f);
    }
}

TEST_F(CombatEffects, BoltRunsFromEndToEndWithJitterFromTheGlobalGenerator) {
    const Vec3 from(-3.0f, 1.0f, 2.0f);
    const Vec3 to(9.0f, 1.0f, -4.0f);
    // Draws the five offsets first and then sets the same seed again, so the bolt must draw the
    // same ones. This holds only while a bolt takes exactly one draw per inner point, in order
    // from start to end; another draw ahead of them would shift every point.
    engine::Random::Seed(4242);
    std::vector<Vec3> jitter;
    for (int k = 1; k <= 5; ++k) jitter.push_back(0.6f * engine::Random::InsideUnitSphere());
    engine::Random::Seed(4242);
    fx.Bolt(from, to);
    const auto& bolt = scene.Bolts()[0];
    EXPECT_EQ(bolt.line->GetPosition(0), from);
    EXPECT_EQ(bolt.line->GetPosition(6), to);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(testing::Message() << "point " << k);
        const Vec3 straight = from + (to - from) * (static_cast<float>(k) / 6.0f);
        ExpectNear(bolt.line->GetPosition(k), straight + jitter[static_cast<size_t>(k - 1)]);
    }
    // Over many seeds every inner point stays within 0.6 m of the straight line's point.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        fx.Bolt(from, to);
        // The bolt above took slot 0, so the one for seed s goes to slot s modulo 24: seed 1 to
        // slot 1, seed 24 to slot 0 again.
        const auto& line = *scene.Bolts()[seed % 24].line;
        for (int k = 1; k <= 5; ++k)
            EXPECT_LE(
                glm::length(line.GetPosition(k) - (from + (to - from) * (static_cast<float>(k) / 6.0f))),
                0.6f + Tolerance);
    }
}

// A bolt takes no duration from its caller. Two ticks of 0.08 s use up its life of 0.16 s, with
// the alpha at half after the first.
TEST_F(CombatEffects, BoltFadesOverItsFixedLife) {
    fx.Bolt(Vec3(0.0f), Vec3(5.0f, 0.0f, 0.0f));
    const auto& bolt = scene.Bolts()[0];
    EXPECT_FLOAT_EQ(bolt.line->WidthMultiplier(), 0.17f);
    const float alphas[] = {1.0f, 0.5f};
    for (const float alpha : alphas) {
        ExpectNear(bolt.line->StartColor(), Color(0.45f, 0.9f, 1.0f, alpha));
        ExpectNear(bolt.line->EndColor(), Color(0.45f, 0.9f, 1.0f, alpha));
        EXPECT_TRUE(bolt.line->Object().ActiveSelf());
        fx.Tick(0.08f);
    }
    EXPECT_FALSE(bolt.line->Object().ActiveSelf());
}

// Between combat steps nothing moves; a step of zero only turns the quads to the camera.
TEST_F(CombatEffects, TickOfZeroOnlyTurnsFlashesAndPuffsToTheCamera) {
    fx.Ring(Vec3(1.0f, 0.0f, 1.0f), Color(0.3f, 0.4f, 0.5f, 0.6f), 0.5f, 4.0f, 1.0f);
    fx.Flash(Vec3(2.0f, 1.0f, 0.0f), Color(1.0f, 0.5f, 0.2f, 1.0f), 1.0f, 1.0f);
    fx.Muzzle(Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f), 1.0f);
    fx.Bolt(Vec3(0.0f), Vec3(4.0f, 0.0f, 0.0f));
    // Short enough to leave everything alive, as the muzzle flash lasts only 0.09 s, and long
    // enough to move each value off its start, so that a reset would show.
    fx.Tick(0.05f);
    const auto& ring = scene.Rings()[0];
    // Slot 1 is the muzzle's own flash; the plain flash before it took slot 0.
    const auto& flare = scene.Flares()[1];
    const auto& puff = scene.Puffs()[1];
    const auto& bolt = scene.Bolts()[0];
    const auto snapshot = [&] {
        return std::vector<float>{ring.age,
                                  ring.root->LocalScale().x,
                                  ring.line->StartColor().a,
                                  flare.age,
                                  flare.root->LocalScale().x,
                                  BlockColor(flare.renderer).a,
                                  puff.age,
                                  puff.root->Position().x,
                                  puff.root->Position().y,
                                  puff.root->Position().z,
                                  puff.root->LocalScale().y,
                                  BlockColor(puff.renderer).a,
                                  bolt.age,
                                  bolt.line->StartColor().a,
                                  bolt.line->GetPosition(3).x};
    };
    const std::vector<float> before = snapshot();
    scene.camera->GetTransform().SetRotation(engine::Euler(30.0f, 70.0f, 0.0f));
    fx.Tick(0.0f);
    // Compared exactly, without a tolerance: a step of zero must give back the very same floats.
    EXPECT_EQ(snapshot(), before);
    ExpectRotation(flare.root->Rotation(), CameraRotation());
    ExpectRotation(puff.root->Rotation(), CameraRotation());
}

// Dividing age by a duration of 0 gives NaN when the age is 0 too, which is why a zero step is
// tried as well as a real one. Even though the entry is switched off, its scale and colour must
// not be left as NaN.
TEST_F(CombatEffects, ALifeOfZeroOrLessEndsAtTheFirstTick) {
    for (const float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(testing::Message() << "duration " << duration);
        for (const float dt : {0.0f, 0.016f}) {
            fx.Ring(Vec3(0.0f), Color::White(), 1.0f, 2.0f, duration);
            fx.Flash(Vec3(0.0f), Color::White(), 1.0f, duration);
            fx.Tick(dt);
            EXPECT_EQ(CountActive(scene.Rings()), 0);
            EXPECT_EQ(CountActive(scene.Flares()), 0);
            // The ring just emitted. Only four rings are emitted in this test, so the cursor is
            // between 1 and 4 here and has not wrapped to 0.
            const int slot = NavalCombatEffectsTestAccess::RingCursor(fx) - 1;
            EXPECT_FALSE(std::isnan(scene.Rings()[static_cast<size_t>(slot)].root->LocalScale().x));
            EXPECT_FALSE(std::isnan(scene.Rings()[static_cast<size_t>(slot)].line->StartColor().a));
        }
    }
}

// The component is added but never given its content, so its pools are empty. Each emitter must
// return before it indexes a pool or moves a cursor, and no child object may appear.
TEST(CombatEffectsLifetime, EmittersAndTickBeforeInitializeDoNothing) {
    engine::HeadlessDriver driver([](engine::Scene& scene) {
        auto& fx = scene.CreateObject("Naval Combat").AddComponent<NavalCombatEffects>();
        fx.Ring(Vec3(0.0f), Color::White(), 1.0f, 2.0f, 1.0f);
        fx.Impact(Vec3(0.0f), Color::White(), 1.0f);
        fx.Muzzle(Vec3(0.0f), Vec3(1.0f, 0.0f, 0.0f), 1.0f);
        fx.Splash(Vec3(0.0f), 1.0f);
        fx.Bolt(Vec3(0.0f), Vec3(1.0f));
        fx.Tick(0.1f);
        EXPECT_EQ(fx.GetTransform().ChildCount(), 0);
    });
    driver.Step();
}

// A battle per scene: reloading must not leave the quad mesh or the smoke material of the old scene.
TEST(CombatEffectsLifetime, EveryReloadFreesTheQuadAndTheSmokeMaterialOfTheOldScene) {
    RegisterPowderSmokeShader();
    const NavalContent content = EffectsContent();
    // The counts cover the whole process, so only differences from here mean something. The
    // content is made before the count: its glow and flare are part of the baseline and outlive
    // every scene.
    const int meshesBefore = engine::Mesh::LiveCount();
    const int materialsBefore = engine::Material::LiveCount();
    engine::HeadlessDriver driver([&](engine::Scene& scene) {
        scene.CreateObject("Naval Combat").AddComponent<NavalCombatEffects>().Initialize(content, nullptr);
    });
    driver.Step();
    // One quad and one smoke material per scene, however many entries the pools hold.
    EXPECT_EQ(engine::Mesh::LiveCount(), meshesBefore + 1);
    EXPECT_EQ(engine::Material::LiveCount(), materialsBefore + 1);
    for (int reload = 0; reload < 3; ++reload) {
        engine::SceneManager::ReloadActiveScene();
        driver.Step();
    }
    // Three reloads later there is still just one of each. Had the old scenes kept theirs, the
    // difference would be 4.
    EXPECT_EQ(engine::Mesh::LiveCount(), meshesBefore + 1);
    EXPECT_EQ(engine::Material::LiveCount(), materialsBefore + 1);
    // With the last scene cleared the counts must return to the baseline, which also shows that
    // nothing outside the scene holds on to the quad or the smoke material.
    driver.GetScene().Clear();
    EXPECT_EQ(engine::Mesh::LiveCount(), meshesBefore);
    EXPECT_EQ(engine::Material::LiveCount(), materialsBefore);
}

}  // namespace
}  // namespace Korvane
