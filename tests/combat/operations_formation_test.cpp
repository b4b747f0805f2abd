/*
 * Checks how the enemy formation follows from plan and kills, how the plan is drawn at start-up,
 * and how changes of formation are announced. The rotation and naming tests use a bare Fleet, a
 * combat component that is never started, and set plan and kills through the probe. The others run
 * a real battle, because the draw, the notices and the hidden objective marker come from start-up
 * or from steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_run.h"
#include "engine/core/random.h"

namespace Korvane {
namespace {

// The formation and its name need only the stage, the plan and the kills.
struct Fleet {
    // Members are built in the order they are declared: the scene, then the component it holds,
    // then the probe on that component. Moving probe or combat up would use something not yet
    // built.
    explicit Fleet(int stage) : probe(combat) { probe.SetStage(stage); }
    engine::Scene scene;
    NavalCombat& combat = scene.CreateObject("Battle").AddComponent<NavalCombat>();
    NavalCombatProbe probe;
};

// The formation is the plan plus the number of thresholds passed, modulo 3. Plan 2 at 84 kills has
// passed both, so (2 + 2) % 3 gives 1.
TEST(OperationsFormation, EachBattleRotatesThroughAllThreeFromItsPlan) {
    // Stage 1's quota is 152: 38 kills are the first past 25%, 84 the first past 55%.
    struct Case {
        int plan;
        std::vector<int> formations;  // at 0, 37, 38, 83 and 84 kills
    };
    const Case cases[] = {
        {0, {0, 0, 1, 1, 2}},
        {1, {1, 1, 2, 2, 0}},
        {2, {2, 2, 0, 0, 1}},
    };
    // 38 of 152 is exactly 25%, so reaching the share is enough. 55% is 83.6 ships, so 83 falls
    // short and 84 is past.
    const int kills[] = {0, 37, 38, 83, 84};
    const std::string names[] = {"횡대 포격", "양익 협공", "돌파 쐐기"};
    for (const Case& c : cases) {
        Fleet fleet(1);
        fleet.probe.OperationPlan() = c.plan;
        for (size_t i = 0; i < std::size(kills); ++i) {
            SCOPED_TRACE("plan " + std::to_string(c.plan) + ", kills " + std::to_string(kills[i]));
            fleet.probe.FleetKills() = kills[i];
            EXPECT_EQ(fleet.combat.Formation(), c.formations[i]);
            EXPECT_EQ(fleet.combat.FormationName(), names[c.formations[i]]);
        }
    }
}

TEST(OperationsFormation, ALivingFlagshipNamesTheBattleButKeepsTheNumber) {
    Fleet fleet(1);
    fleet.probe.OperationPlan() = 1;
    Enemy flagship;
    flagship.isBoss = true;
    flagship.alive = true;
    fleet.probe.Boss() = &flagship;
    EXPECT_EQ(fleet.combat.FormationName(), "기함 결전");
    EXPECT_EQ(fleet.combat.Formation(), 1);
    // The boss pointer stays set, so the alive flag alone must give the formation its name back.
    flagship.alive = false;
    EXPECT_EQ(fleet.combat.FormationName(), "양익 협공");
}

TEST(OperationsFormation, ThePlanIsTheFirstDrawOfAGeneratorSeededFromTheGlobalOne) {
    for (const int stage : {1, 2, 3}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // Every global draw at start-up reads 0.5, so the seed is 1 + half the span below the int limit.
        engine::Random::Script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                                0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                                0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
        BattleRun run({{"Naval.Stage", stage}});
        run.Start();
        // The script is global, so it is cleared before later draws can read it.
        engine::Random::ClearScript();
        // The span from 1 to 2147483647 is 2147483646. Half of it is 1073741823, and adding 1
        // gives this seed.
        engine::SeededRandom expected(1073741824);
        EXPECT_EQ(run.Probe().OperationPlan(), (stage + expected.Next(3) - 1) % 3);
    }
}

TEST(OperationsFormation, EveryChangeIsAnnouncedTheFirstEvenAtNoProgress) {
    BattleRun run;
    run.StartFighting();
    NavalCombatProbe probe = run.Probe();
    probe.OperationPlan() = 2;
    probe.ChoicesMade() = 3;        // no offer holds a step
    probe.ObjectivesStarted() = 2;  // and no objective's notice follows
    // -1 is no formation's number, so the first step counts as a change whichever formation the
    // plan gives.
    ASSERT_EQ(probe.LastFormation(), -1);
    run.Steps(1);
    EXPECT_EQ(probe.LastFormation(), 2);
    EXPECT_EQ(run.Toast(), "적 공세 · 돌파 쐐기 — 돌진 경계!");
    // Blanks the notice, so that a repeated one would show up after the next step.
    run.combat->Hud()->Notify("");
    run.Steps(1);
    EXPECT_EQ(run.Toast(), "");  // no change, no notice
    probe.FleetKills() = 38;     // past 25% of stage 1's 152
    run.Steps(1);
    // One threshold passed turns plan 2 into (2 + 1) % 3, formation 0.
    EXPECT_EQ(run.Toast(), "적 공세 · 횡대 포격 — 포격선 돌파!");
}

TEST(OperationsFormation, TheObjectiveRingAndPennantWaitHiddenFromStartUp) {
    BattleRun run;
    run.Start();
    // With exactly one of each present, the checks inside the loop are sure to run.
    ASSERT_EQ(run.Count("Optional objective beacon"), 1);
    ASSERT_EQ(run.Count("Supply pennant"), 1);
    for (const auto& object : run.Scene().Objects()) {
        if (object->Name() == "Supply pennant") {
            EXPECT_FALSE(object->ActiveSelf());
        }
        if (object->Name() != "Optional objective beacon") continue;
        const auto* ring = object->GetComponent<engine::LineRenderer>();
        ASSERT_NE(ring, nullptr);
        // The ring hides by its disabled renderer, the pennant by its inactive object.
        EXPECT_FALSE(ring->Enabled());
        EXPECT_TRUE(ring->Loop());
        EXPECT_TRUE(ring->UseWorldSpace());
        EXPECT_EQ(ring->PositionCount(), 48);
        EXPECT_FLOAT_EQ(ring->StartWidth(), 0.11f);
        EXPECT_FLOAT_EQ(ring->EndWidth(), 0.11f);
        EXPECT_EQ(ring->SharedMaterial(), run.settings.content->glow);
    }
}

}  // namespace
}  // namespace Korvane
