/*
 * Checks how shells end: on ships, on land or on the player. Targets are set afloat, a shell is
 * launched, and UpdateShots moves it and tests the stretch it covered in that step, not just its
 * end point. Distances are taken on the sea plane, so flight height doesn't decide a hit. The
 * results are read from the ships' hp, the battle's counters and the shell's own life, where zero
 * or less means used up.
 */
#include <gtest/gtest.h>

#include "effects/naval_combat_effects.h"
#include "engine/core/scene_object.h"
#include "engine/render/line_renderer.h"
#include "shot_targets.h"
#include "world/coast_islands.h"

namespace Korvane {
namespace {

// At the 20 m/s used here a shell covers exactly 1 m per step, so target positions can be read as
// metres along its path.
constexpr float Step = 0.05f;

TEST(SegmentDistance, IsTheSquaredDistanceOnTheSeaPlane) {
    struct Case {
        engine::Vec3 point, a, b;
        float expected;
    };
    // Expected values are squared metres: past the end, (7, 4) is 3 and 4 away from (4, 0), giving
    // 25. The last row tells start from end: measured to the end of that tiny segment it would be
    // about 24.97.
    const Case cases[] = {
        {{1.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, 4.0f},     // beside the middle
        {{-3.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, 25.0f},   // behind the start
        {{7.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, 25.0f},    // past the end
        {{1.0f, 9.0f, 2.0f}, {0.0f, -5.0f, 0.0f}, {4.0f, 3.0f, 0.0f}, 4.0f},    // heights ignored
        {{3.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 0.0f}, {0.005f, 0.0f, 0.0f}, 25.0f},  // under 1 cm: the start
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(NavalCombatProbe::SegmentDistance(c.point, c.a, c.b), c.expected);
}

// A player shell at height 1 flying east at 20 m/s; it stays well above the water for a step.
Shot& PlayerShell(NavalCombatProbe& probe, engine::Vec3 from, float damage = 10.0f, float splash = 0.0f) {
    // The shell remains a slot of the battle's pool; the reference only points into it. The result
    // is used without a check, so the pool needs a free slot.
    Shot* shot = probe.Launch(from, {20.0f, 0.0f, 0.0f}, false, damage, splash);
    probe.ConfigureBallistics(shot, 20.0f, 0.5f);
    return *shot;
}

TEST(ShotResolution, AShellCrossingTwoShipsHitsTheOneEarlierInTheFleet) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    // The order of these two calls is the point of the test. The shell flies from x = 0 to 1 and
    // has both ships in reach; the one added first is struck, although the other lies closer to
    // the start.
    Enemy& earlier = Afloat(g.run, {0.9f, 0.0f, 0.0f});
    Enemy& nearer = Afloat(g.run, {0.1f, 0.0f, 0.0f});
    Shot& shot = PlayerShell(probe, {0.0f, 1.0f, 0.0f});
    probe.UpdateShots(Step);
    EXPECT_LT(earlier.hp, earlier.maxHp);
    EXPECT_EQ(nearer.hp, nearer.maxHp);
    EXPECT_EQ(shot.hitCount, 1);
    EXPECT_EQ(shot.hitEnemies[0], &earlier);
    EXPECT_LE(shot.life, 0.0f);  // no pierce: used up although the ship survived
    EXPECT_FALSE(shot.root->Object().ActiveSelf());
}

TEST(ShotResolution, APiercingShellHitsEachShipOnceAndIsUsedUpOnItsLastHit) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    // Pierce is copied into the shell at launch, so the modules have to be set before it is fired.
    probe.SetModules({0, 0, 5, 0, 0, 0});  // pierce 1
    // With a radius of 1 m, the ship at 0.5 is in reach during the first two steps. The one at 3.5
    // comes within reach only in the third, when the shell gets to x = 3.
    Enemy& first = Afloat(g.run, {0.5f, 0.0f, 0.0f});
    Enemy& second = Afloat(g.run, {3.5f, 0.0f, 0.0f});
    Shot& shot = PlayerShell(probe, {0.0f, 1.0f, 0.0f}, 10.0f);
    ASSERT_EQ(shot.pierce, 1);
    probe.UpdateShots(Step);  // 0 -> 1 m: the first ship
    EXPECT_EQ(first.hp, first.maxHp - 10.0f);
    EXPECT_GT(shot.life, 0.0f);
    probe.UpdateShots(Step);  // 1 -> 2 m: still within the first ship's radius, which it already hit
    EXPECT_EQ(first.hp, first.maxHp - 10.0f);
    EXPECT_GT(shot.life, 0.0f);
    probe.UpdateShots(Step);  // 2 -> 3 m: the second ship, 0.5 m past the end
    EXPECT_EQ(second.hp, second.maxHp - 10.0f);
    EXPECT_LE(shot.life, 0.0f);
    // Pierce 1 allows two hits in total, and both ships are remembered so that neither is struck
    // twice.
    EXPECT_EQ(shot.hitCount, 2);
}

TEST(ShotResolution, AShellGrazingTheRadiusExactlyHits) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Enemy& ship = Afloat(g.run, {0.5f, 0.0f, 1.0f});  // radius 1: squared distance exactly 1
    PlayerShell(probe, {0.0f, 1.0f, 0.0f});
    // The limit itself counts as a hit here, unlike the limits for hostile shells and splash
    // below, which are exclusive.
    probe.UpdateShots(Step);
    EXPECT_LT(ship.hp, ship.maxHp);
    EXPECT_EQ(g.run.combat->EnemyHits(), 1);
}

TEST(ShotResolution, AMovingShellDrawsItsTrailBehindIt) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Shot& player = PlayerShell(probe, {0.0f, 1.0f, 0.0f});
    // It flies 30 m to the side, far outside the reach of the player, so it is still in the air
    // when the trails are compared.
    Shot& hostile = *probe.Launch({0.0f, 1.0f, 30.0f}, {20.0f, 0.0f, 0.0f}, true, 5.0f, 0.0f);
    const float lifeBefore = player.life;
    probe.UpdateShots(Step);
    // The first trail point sits on the shell and the second a fixed length behind it, longer for
    // player shells than for hostile ones.
    for (const auto& [shot, length] : {std::pair{&player, 0.7f}, std::pair{&hostile, 0.45f}}) {
        const engine::Vec3 at = shot->root->Position();
        EXPECT_EQ(shot->trail->GetPosition(0), at);
        const engine::Vec3 tail = shot->trail->GetPosition(1);
        EXPECT_NEAR(glm::length(at - tail), length, 1e-4f);
        EXPECT_LT(tail.x, at.x);
    }
    EXPECT_FLOAT_EQ(player.life, lifeBefore - Step);
}

TEST(ShotResolution, AShellThatStrikesLandEndsThere) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    NavalWorldTestAccess::SetIslands(*g.run.combat->World(), {RoundIsland({1.0f, 0.0f, 0.0f}, 3.0f)});
    Enemy& behind = Afloat(g.run, {0.5f, 0.0f, 0.0f});
    Shot& shot = PlayerShell(probe, {-5.0f, 1.0f, 0.0f});
    shot.root->SetPosition({-2.5f, 1.0f, 0.0f});
    probe.UpdateShots(Step);
    // Striking land sets the life to exactly zero instead of letting the time run out.
    EXPECT_EQ(shot.life, 0.0f);
    EXPECT_FALSE(shot.root->Object().ActiveSelf());
    EXPECT_EQ(behind.hp, behind.maxHp);  // the coast took it before any ship could
}

struct HostileCase {
    float passAt;       // the shell's closest horizontal distance to the player
    float height;       // its flight height
    bool invulnerable;  // the player is recovering from a dash or a hit
    // Whether the shell is used up on the player, which is not the same as doing damage.
    bool strikes;
};

class HostileShell : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileShell, StrikesThePlayerWithinTwoPointTwoMetresAtAnyHeight) {
    const HostileCase c = GetParam();
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    probe.Invulnerable() = c.invulnerable ? 1.0f : 0.0f;
    const float hull = g.run.combat->Hull();
    // Starting half a metre before the player, the 1 m step carries the shell to half a metre
    // past, so its closest point lies mid-step and the sideways offset alone decides the distance.
    Shot& shot = *probe.Launch({-0.5f, c.height, c.passAt}, {20.0f, 0.0f, 0.0f}, true, 30.0f, 0.0f);
    probe.ConfigureBallistics(&shot, 20.0f, 0.0f);
    probe.UpdateShots(Step);
    EXPECT_EQ(shot.life <= 0.0f, c.strikes);
    EXPECT_EQ(shot.root->Object().ActiveSelf(), !c.strikes);
    // A recovering player still stops the shell, but loses no hull and no hit is counted.
    const bool damaged = c.strikes && !c.invulnerable;
    EXPECT_EQ(g.run.combat->HitsTaken(), damaged ? 1 : 0);
    if (!damaged) {
        EXPECT_EQ(g.run.combat->Hull(), hull);
    }
}

// The first two rows bracket the limit: 2.19 m strikes, 2.2 m passes. The third flies 9 m up and
// still strikes. Names are built from the index because gtest accepts only simple, unique names
// for parameters.
INSTANTIATE_TEST_SUITE_P(Paths, HostileShell,
                         testing::Values(HostileCase{2.19f, 1.0f, false, true},
                                         HostileCase{2.2f, 1.0f, false, false},
                                         HostileCase{0.0f, 9.0f, false, true},
                                         HostileCase{1.0f, 1.0f, true, true}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ShotResolution, BlastSetsAShortBurnThatReplacesALongerOne) {
    struct Case {
        float burn, burnTick;  // before the hit
        float expectedTick;
    };
    // The burn is overwritten, not kept at its maximum: 4 s drops to 2 s. A tick already counting,
    // 0.2 s, is kept, while a ship that wasn't burning starts with 0.5 s.
    for (const Case c : {Case{0.0f, 0.0f, 0.5f}, Case{4.0f, 0.2f, 0.2f}}) {
        GunneryRun g;
        NavalCombatProbe probe = g.Probe();
        probe.SetModules({0, 0, 0, 5, 0, 0});
        Enemy& ship = Afloat(g.run, {0.5f, 0.0f, 0.0f});
        ship.burn = c.burn;
        ship.burnTick = c.burnTick;
        PlayerShell(probe, {0.0f, 1.0f, 0.0f});
        probe.UpdateShots(Step);
        // Exact values hold because UpdateShots sets the burn but doesn't run it down.
        EXPECT_EQ(ship.burn, 2.0f);
        EXPECT_EQ(ship.burnTick, c.expectedTick);
    }
}

TEST(ShotResolution, SplashHitsOtherShipsStrictlyWithinItsRadiusForAThirdOfTheDamage) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Enemy& struck = Afloat(g.run, {0.5f, 0.0f, 0.0f});
    // Splash is measured from the struck ship and not from the end of the step: from x = 1 this
    // ship would be about 1.87 m away and out of reach. At 1.8 m it is also too far off the path
    // for a direct hit.
    Enemy& near = Afloat(g.run, {0.5f, 0.0f, 1.8f});
    Enemy& edge = Afloat(g.run, {0.5f, 0.0f, -1.85f});
    PlayerShell(probe, {0.0f, 1.0f, 0.0f}, 100.0f, 1.85f);
    probe.UpdateShots(Step);
    // The struck ship takes the direct 100 only; its own splash is not added on top.
    EXPECT_EQ(struck.hp, struck.maxHp - 100.0f);
    // The splash share is 0.35 of the damage, 35 out of 100.
    EXPECT_EQ(near.hp, near.maxHp - 35.0f);
    // At exactly 1.85 m, the splash radius, the ship is spared.
    EXPECT_EQ(edge.hp, edge.maxHp);
}

}  // namespace
}  // namespace Korvane
