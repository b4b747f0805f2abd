/*
 * Checks the mortars that a flagship volley lays: where the row falls, how each is marked on the
 * water, when it bursts and whether it hurts the player, and how markers are reused or cleared.
 * Mortars enter through a volley or through ScheduleBossMortar; UpdateBossHazards then counts down
 * their delays, and a burst takes the entry out of BossHazards. The laying step does not age them,
 * so tests control their time apart from the flagship's. A marker stays in the scene, switched
 * off, after its burst, so a test that looks at it then must keep its address beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/line_renderer.h"
#include "fleet_sea.h"

namespace Korvane {
namespace {

constexpr float Dt = 0.05f;

struct MortarSea : FleetSea {
    MortarSea() : flagship(Flagship({0.0f, 0.0f, 12.0f})) {}
    // A volley of the flagship in the phase that its hull fraction gives, already announced.
    void Volley(float fraction) {
        // BossPhase depends on this hull, so it must be set before the phase is marked as seen;
        // 0.5 gives three mortars and 0.3 gives four.
        flagship.hp = flagship.maxHp * fraction;
        NavalCombatProbe probe = Probe();
        probe.BossPhaseSeen() = run.combat->BossPhase();
        flagship.armed = true;
        flagship.windup = Dt;
        flagship.attackDirection = {0.0f, 0.0f, -1.0f};
        probe.UpdateBossAttack(flagship, Dt);
    }
    Enemy& flagship;
};

struct RowCase {
    const char* name;
    float fraction;
    engine::Vec3 playerVelocity;
    // The row is spaced 4.3 m apart and centred: three start at -4.3, four at -1.5 * 4.3 = -6.45.
    // Those with an odd index lie 2.4 m further north.
    std::vector<engine::Vec3> offsets;  // from the player
};

class MortarRow : public testing::TestWithParam<RowCase> {};

TEST_P(MortarRow, FallsInAZigzagWhereThePlayerIsHeading) {
    const RowCase& test = GetParam();
    MortarSea sea;
    NavalCombatProbe probe = sea.Probe();
    probe.PlayerVelocity() = test.playerVelocity;
    sea.Volley(test.fraction);
    const std::vector<BossHazard>& hazards = probe.BossHazards();
    ASSERT_EQ(hazards.size(), test.offsets.size());
    EXPECT_EQ(sea.run.combat->BossMortarsFired(), static_cast<int>(test.offsets.size()));
    for (size_t i = 0; i < hazards.size(); ++i) {
        SCOPED_TRACE(i);
        // The mortars are kept to where a ship may be, so the expected points pass through the
        // same clamp.
        const engine::Vec3 q = sea.run.combat->World()->ClampShipPosition(test.offsets[i], 0.0f);
        EXPECT_TRUE(Near(hazards[i].point, {q.x, 0.17f, q.z}));
        EXPECT_FLOAT_EQ(hazards[i].delay, 1.65f);
        EXPECT_FLOAT_EQ(hazards[i].radius, 2.5f);
    }
}

// A player at 10 m/s is led by 6.5 m, capped to 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, MortarRow,
    testing::Values(
        RowCase{"PhaseTwo", 0.5f, {}, {{-4.3f, 0, 0}, {0, 0, 2.4f}, {4.3f, 0, 0}}},
        RowCase{"PhaseThree", 0.3f, {}, {{-6.45f, 0, 0}, {-2.15f, 0, 2.4f}, {2.15f, 0, 0}, {6.45f, 0, 2.4f}}},
        RowCase{"LedAtMostFourMetres", 0.5f, {10, 0, 0}, {{-0.3f, 0, 0}, {4, 0, 2.4f}, {8.3f, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MortarMarker, IsARedCircleOnTheWaterAroundTheLandingPoint) {
    MortarSea sea;
    NavalCombatProbe probe = sea.Probe();
    // The height passed in is dropped: y = 5 comes out as 0.17.
    probe.ScheduleBossMortar({3.0f, 5.0f, -2.0f});
    ASSERT_EQ(probe.BossHazards().size(), 1u);
    const engine::LineRenderer& marker = *probe.BossHazards()[0].marker;
    const engine::SceneObject& object = marker.Object();
    EXPECT_EQ(object.Name(), "Boss mortar warning");
    EXPECT_EQ(object.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(Near(object.GetTransform().Position(), {3.0f, 0.17f, -2.0f}));
    EXPECT_EQ(marker.SharedMaterial(), sea.run.settings.content->glow);
    EXPECT_FALSE(marker.UseWorldSpace());
    EXPECT_TRUE(marker.Loop());
    ASSERT_EQ(marker.PositionCount(), 48);
    // The 48 points are 7.5 degrees apart and relative to the marker's own position: k = 12 gives
    // (2.5, 0, 0). Loop draws the last side, so the first point is not repeated.
    for (int k = 0; k < 48; ++k) {
        const float a = static_cast<float>(k) * engine::Pi / 24.0f;
        EXPECT_TRUE(Near(marker.GetPosition(k), {2.5f * std::sin(a), 0.0f, 2.5f * std::cos(a)})) << k;
    }
    EXPECT_FLOAT_EQ(marker.WidthMultiplier(), 0.12f);
    EXPECT_EQ(marker.ShadowCasting(), engine::ShadowCastingMode::Off);
    EXPECT_EQ(marker.StartColor(), (engine::Color{1.0f, 0.22f, 0.035f, 0.8f}));
    EXPECT_EQ(marker.EndColor(), (engine::Color{1.0f, 0.22f, 0.035f, 0.8f}));
}

struct BurstCase {
    const char* name;
    float offset;  // of the player from the mortar's centre, horizontally
    bool hurts;
};

class MortarBurst : public testing::TestWithParam<BurstCase> {};

TEST_P(MortarBurst, HurtsOnlyWithinItsRadiusAfterItsDelay) {
    const BurstCase& test = GetParam();
    MortarSea sea;
    NavalCombatProbe probe = sea.Probe();
    probe.ScheduleBossMortar({test.offset, 0.0f, 0.0f});
    const engine::SceneObject* object = &probe.BossHazards()[0].marker->Object();
    int steps = 0;
    while (sea.run.combat->BossHazardsActive() > 0 && steps < 100) {
        probe.UpdateBossHazards(Dt);
        ++steps;
        // After the burst the list is empty, and index 0 below would read past its end.
        if (sea.run.combat->BossHazardsActive() == 0) break;
        const BossHazard& waiting = probe.BossHazards()[0];
        // Uses the delay after this step, so alpha swings between 0.35 and 0.75; the first step
        // leaves 1.6 s and an alpha of about 0.47.
        EXPECT_FLOAT_EQ(waiting.marker->StartColor().a, 0.55f + 0.2f * std::sin(14.0f * waiting.delay))
            << "pulsing";
    }
    // 1.65 / 0.05 is 33 steps; rounding in the repeated subtraction may add one, hence the
    // tolerance of a step.
    EXPECT_NEAR(static_cast<float>(steps) * Dt, 1.65f, Dt + 1e-4f);
    EXPECT_FALSE(object->ActiveSelf()) << "the circle leaves the water";
    EXPECT_EQ(TimesPlayed(sea.run, sea.run.settings.content->impactSound), 1);
    EXPECT_EQ(sea.run.combat->HitsTaken(), test.hurts ? 1 : 0);
    if (test.hurts) {
        EXPECT_FLOAT_EQ(sea.run.combat->DamageTaken(), sea.Taken(1.25f * NavalBalance::EnemyDamage(1, 5)));
    }
}

// The radius itself counts as outside: 2.49 hurts, 2.5 does not.
INSTANTIATE_TEST_SUITE_P(Cases, MortarBurst,
                         testing::Values(BurstCase{"OnTop", 0.0f, true}, BurstCase{"JustInside", 2.49f, true},
                                         BurstCase{"AtTheEdge", 2.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MortarBursts, FourTogetherSoundFourTimesButTheRecoveryTakesOnlyTheFirst) {
    MortarSea sea;
    NavalCombatProbe probe = sea.Probe();
    for (float x : {0.0f, 1.0f, -1.0f, 2.0f}) probe.ScheduleBossMortar({x, 0.0f, 0.0f});
    // The delays go from 1.65 to 0.65, then the second call ends all four at once. Each centre is
    // within 2.5 m of the player, so it is the recovery, not the distance, that leaves one hit.
    probe.UpdateBossHazards(1.0f);
    EXPECT_EQ(sea.run.combat->BossHazardsActive(), 4);
    probe.UpdateBossHazards(0.65f);
    EXPECT_EQ(sea.run.combat->BossHazardsActive(), 0);
    EXPECT_EQ(TimesPlayed(sea.run, sea.run.settings.content->impactSound), 4);
    EXPECT_EQ(sea.run.combat->HitsTaken(), 1);
}

TEST(MortarClearing, SinkingTheFlagshipRemovesEveryCircleAndNoneBursts) {
    MortarSea sea;
    NavalCombatProbe probe = sea.Probe();
    sea.Volley(0.3f);
    ASSERT_EQ(sea.run.combat->BossHazardsActive(), 4);
    std::vector<const engine::SceneObject*> markers;
    for (const BossHazard& hazard : probe.BossHazards()) markers.push_back(&hazard.marker->Object());
    probe.Hit(sea.flagship, sea.flagship.hp + 1.0f);
    EXPECT_FALSE(sea.run.combat->BossPresent());
    EXPECT_EQ(sea.run.combat->BossHazardsActive(), 0);
    for (const engine::SceneObject* marker : markers) EXPECT_FALSE(marker->ActiveSelf());
    // Counted after the sinking, so that a sound made by the hit itself is not taken for a burst.
    // The 2 s update is longer than a full delay and would set off any mortar left.
    const int impacts = TimesPlayed(sea.run, sea.run.settings.content->impactSound);
    probe.UpdateBossHazards(2.0f);
    EXPECT_EQ(TimesPlayed(sea.run, sea.run.settings.content->impactSound), impacts);
    EXPECT_EQ(sea.run.combat->HitsTaken(), 0);
}

// A burst circle is the next mortar's: a volley lays its row without making objects.
TEST(MortarMarkers, ACircleTakenOffTheWaterMarksTheNextMortarWherePlacedAndUnpulsed) {
    MortarSea sea;
    NavalCombatProbe probe = sea.Probe();
    probe.ScheduleBossMortar({1.0f, 0.0f, 0.0f});
    // Keeps the address of the renderer itself, since the entry that refers to it goes with the
    // burst.
    const engine::LineRenderer* first = &*probe.BossHazards()[0].marker;
    probe.UpdateBossHazards(2.0f);
    const int objects = sea.run.Scene().ObjectCount();
    probe.ScheduleBossMortar({-2.0f, 0.0f, 3.0f});
    const engine::LineRenderer& again = *probe.BossHazards()[0].marker;
    EXPECT_EQ(&again, first);
    EXPECT_EQ(sea.run.Scene().ObjectCount(), objects);
    EXPECT_TRUE(again.Object().ActiveSelf());
    EXPECT_TRUE(Near(again.GetTransform().Position(), {-2.0f, 0.17f, 3.0f}));
    EXPECT_EQ(again.StartColor(), (engine::Color{1.0f, 0.22f, 0.035f, 0.8f}));
    probe.ScheduleBossMortar({2.0f, 0.0f, 3.0f});
    EXPECT_NE(&*probe.BossHazards()[1].marker, first) << "a circle still on the water is not taken";
}

// A scene reload destroys the markers with everything else; the controller's own clean-up then finds
// them gone and must not touch them.
TEST(MortarClearing, AReloadWithMortarsPendingEndsCleanly) {
    MortarSea sea;
    sea.Volley(0.5f);
    // Without pending mortars the reload would have no markers to destroy, and the count of zero
    // below would prove nothing.
    ASSERT_EQ(sea.run.combat->BossHazardsActive(), 3);
    sea.run.combat->Restart();
    sea.run.Steps(2);
    EXPECT_EQ(sea.run.Count("Boss mortar warning"), 0);
}

}  // namespace
}  // namespace Korvane
