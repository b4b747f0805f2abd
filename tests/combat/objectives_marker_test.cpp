/*
 * Checks how an objective is marked on the sea and where its point may lie. Each test builds an
 * OpenSea, which strips a running battle of islands, offers and living ships, and reaches the
 * battle's state through a probe. The two marker tests start a chosen kind of objective with its
 * target at a known place, advance it by hand without stepping the battle, and compare ring,
 * pennant and pulses with fixed numbers. The last test calls the point search directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../world/coast_islands.h"
#include "battle_run.h"

namespace Korvane {
namespace {

using K = NavalObjective;

constexpr engine::Color SeaMark{0.28f, 1.0f, 0.82f, 1.0f};
constexpr engine::Color HunterMark{1.0f, 0.78f, 0.25f, 1.0f};

// A battle under way on open sea, every tactic offer taken and the fleet sunk but for placed ships.
struct OpenSea {
    OpenSea() {
        run.StartFighting();
        NavalWorldTestAccess::SetIslands(*run.combat->World(), {});
        Probe().ChoicesMade() = 3;
        for (Enemy& enemy : Probe().Enemies()) enemy.alive = false;
    }
    NavalCombatProbe Probe() { return run.Probe(); }
    void Begin(K kind) {
        // Picks the plan for which (stage + plan) % 3 is the wanted kind. A C++ remainder keeps
        // the sign, hence the added 3: kind 0 at stage 1 gives -1, then 2, and (1 + 2) % 3 is 0
        // again.
        Probe().OperationPlan() = ((static_cast<int>(kind) - run.combat->StageNumber()) % 3 + 3) % 3;
        Probe().BeginObjective();
        // A failed ASSERT leaves only this helper, so the calling test would still run on with the
        // wrong kind.
        ASSERT_EQ(run.combat->ObjectiveKind(), kind);
    }
    // The tint must match exactly, so rings of other colours are not counted.
    int PulsesIn(engine::Color color) {
        const auto rings = Probe().ActiveRings();
        return static_cast<int>(
            std::count_if(rings.begin(), rings.end(), [&](const auto& ring) { return ring.tint == color; }));
    }
    BattleRun run;
};

void ExpectRingAround(const engine::LineRenderer& ring, engine::Vec3 center, float radius,
                      engine::Color color) {
    EXPECT_TRUE(ring.Enabled());
    EXPECT_EQ(ring.StartColor(), color);
    EXPECT_EQ(ring.EndColor(), color);
    // Fatal, so that the loop below never asks for a point the ring lacks.
    ASSERT_EQ(ring.PositionCount(), 48);
    for (int i = 0; i < 48; ++i) {
        const engine::Vec3 point = ring.GetPosition(i);
        EXPECT_FLOAT_EQ(point.y, 0.24f);
        EXPECT_NEAR(std::hypot(point.x - center.x, point.z - center.z), radius, 1e-4f);
    }
    // The first point lies due +z of the centre, the 13th due +x.
    EXPECT_NEAR(ring.GetPosition(0).z - center.z, radius, 1e-4f);
    // Twelve of 48 points are a quarter turn. The radius check alone would also pass for a ring
    // that starts elsewhere or runs the other way round.
    EXPECT_NEAR(ring.GetPosition(12).x - center.x, radius, 1e-4f);
}

TEST(ObjectivesMarker, TheSignalRingPennantAndPulsesMarkThePoint) {
    OpenSea sea;
    NavalCombatProbe probe = sea.Probe();
    sea.Begin(K::Signal);
    const engine::Vec3 point{6.0f, 0.0f, -9.0f};
    // Set after Begin, so that it replaces whatever point the objective started with.
    probe.ObjectivePoint() = point;
    probe.AdvanceObjective(0.1f);
    ExpectRingAround(*probe.ObjectiveRing(), point, 3.6f, SeaMark);

    const engine::Transform& pennant = *probe.ObjectiveBeacon();
    EXPECT_TRUE(pennant.Object().ActiveSelf());
    EXPECT_FLOAT_EQ(pennant.Position().x, point.x);
    EXPECT_FLOAT_EQ(pennant.Position().z, point.z);
    EXPECT_GE(pennant.Position().y, 0.24f + 2.6f - 0.3f);
    EXPECT_LE(pennant.Position().y, 0.24f + 2.6f + 0.3f);
    EXPECT_EQ(pennant.LocalScale(), engine::Vec3(0.35f, 0.8f, 0.35f));
    EXPECT_NEAR(pennant.LocalEulerAngles().y, 7.0f, 1e-3f);  // 70° a second

    EXPECT_EQ(sea.PulsesIn(SeaMark), 1);
    probe.AdvanceObjective(0.1f);
    EXPECT_EQ(sea.PulsesIn(SeaMark), 1);  // the next pulse is a second away
}

TEST(ObjectivesMarker, TheHuntRingsTheShipInGold) {
    OpenSea sea;
    NavalCombatProbe probe = sea.Probe();
    Enemy& leader = probe.PlaceEnemy(0, {-5.0f, 0.0f, 7.0f});
    leader.grade = 3;
    leader.radius = 1.4f;
    sea.Begin(K::Hunter);
    probe.AdvanceObjective(0.1f);
    // The expected 2.4 is 1.0 more than the ship's radius of 1.4.
    ExpectRingAround(*probe.ObjectiveRing(), leader.root->Position(), 2.4f, HunterMark);
    EXPECT_EQ(sea.PulsesIn(HunterMark), 1);
}

TEST(ObjectivesMarker, PointsLieOutsideTheNearRadiusEvenWhereTheArenaEdgeCutsTries) {
    struct Case {
        const char* name;
        engine::Vec3 player;
        float near;
        float far;
    };
    const Case cases[] = {
        {"open sea", {0.0f, 0.0f, 0.0f}, 9.0f, 13.0f},
        {"by the arena's edge", {46.0f, 0.0f, 0.0f}, 9.0f, 13.0f},
        {"the next supply mark", {-10.0f, 0.0f, 20.0f}, 7.0f, 11.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSea sea;
        sea.run.combat->Player()->SetPosition(c.player);
        for (int i = 0; i < 40; ++i) {
            const engine::Vec3 point = sea.Probe().FindObjectivePoint(c.near, c.far);
            const float distance = glm::distance(point, c.player);
            // The near bound is strict, while the far one allows a little rounding.
            EXPECT_GE(distance, c.near);
            EXPECT_LE(distance, c.far + 1e-4f);
            EXPECT_FLOAT_EQ(point.y, 0.0f);
            EXPECT_LE(glm::length(point), NavalWorld::ArenaRadius + 1e-3f);
        }
    }
}

}  // namespace
}  // namespace Korvane
