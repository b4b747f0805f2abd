/*
 * Follows the optional objectives of a battle from the kill count that starts one, through the
 * hunt, the signal and the supply run, to reward, failure or the end of the battle. Fighting
 * prepares the battle and hands out a probe, and most tests then call AdvanceObjective with their
 * own time step, so the player ship stays still and the objective point is moved instead. Tests of
 * the timing run whole battle steps, because the operations step decides when an objective begins.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle_run.h"

namespace Korvane {
namespace {

using K = NavalObjective;

// A battle under way with every tactic offer taken, so nothing but the objectives holds a step.
struct Fighting {
    // The stage goes in as a saved setting, so the battle opens at that stage instead of having it
    // changed under way.
    explicit Fighting(int stage = 1) : run({{"Naval.Stage", stage}}) {
        run.StartFighting();
        Probe().ChoicesMade() = 3;
    }
    NavalCombat& Combat() { return *run.combat; }
    NavalCombatProbe Probe() { return run.Probe(); }
    engine::Vec3 PlayerAt() { return Combat().Player()->Position(); }
    // An objective of the kind asked for, begun as the operations step begins one.
    void Begin(K kind) {
        const int stage = Combat().StageNumber();
        // Solves kind = stage + plan, modulo 3, for the plan. The remainder of a negative number
        // is negative in C++, hence the added 3: for kind value 1 at stage 15, -14 % 3 is -2, and
        // adding 3 gives plan 1. This holds for the first objective of a battle only, since the
        // kind moves on by one with each that begins.
        Probe().OperationPlan() = ((static_cast<int>(kind) - stage) % 3 + 3) % 3;
        Probe().BeginObjective();
        // A hunt needs an escort afloat, or powder takes its place and this fails. A failed ASSERT
        // leaves only this helper, so the calling test still runs on.
        ASSERT_EQ(Combat().ObjectiveKind(), kind);
    }
    // The fleet's ships afloat only where a test puts them.
    void SinkTheFleet() {
        // Only clears the flags: no kill is counted and no reward is paid, so the quota and the
        // combo stay as they were.
        for (Enemy& enemy : Probe().Enemies()) enemy.alive = false;
    }
    BattleRun run;
};

TEST(ObjectivesCourse, KindsFollowThePlanAndStageInTurn) {
    struct Case {
        int stage;
        int plan;
        K first;
        K second;
    };
    // The order is powder, hunter, signal and round again. One more stage or one more plan step
    // moves the start by one, which is why stage 1 with plan 1 and stage 2 with plan 0 agree.
    const Case cases[] = {
        {1, 0, K::Powder, K::Hunter},
        {1, 1, K::Hunter, K::Signal},
        {2, 0, K::Hunter, K::Signal},
        {3, 0, K::Signal, K::Powder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", plan " + std::to_string(c.plan));
        Fighting battle(c.stage);
        NavalCombatProbe probe = battle.Probe();
        probe.OperationPlan() = c.plan;
        probe.PlaceEnemy(0, {8.0f, 0.0f, 8.0f});  // a ship to hunt
        probe.BeginObjective();
        EXPECT_EQ(battle.Combat().ObjectiveKind(), c.first);
        EXPECT_TRUE(battle.Combat().ObjectiveActive());
        EXPECT_FLOAT_EQ(battle.Combat().ObjectiveSeconds(), 35.0f);
        const std::string name(NavalCombat::ObjectiveNames[static_cast<int>(c.first)]);
        EXPECT_EQ(battle.run.Toast(),
                  "선택 임무 · " + name + " — " + std::string(battle.Combat().ObjectiveInstruction()));
        // Closes the first objective without success, so that a second can begin and show the next
        // kind in turn.
        probe.SettleFinalObjective(false);
        probe.BeginObjective();
        EXPECT_EQ(battle.Combat().ObjectiveKind(), c.second);
    }
}

TEST(ObjectivesCourse, TheHuntMarksTheStrongestEscortAndToughensIt) {
    Fighting battle;
    battle.SinkTheFleet();
    NavalCombatProbe probe = battle.Probe();
    for (size_t i = 0; i < 4; ++i) probe.PlaceEnemy(i, {6.0f + 2.0f * static_cast<float>(i), 0.0f, 9.0f});
    auto& ships = probe.Enemies();
    const int grades[] = {2, 3, 3, 1};
    for (size_t i = 0; i < 4; ++i) {
        ships[i].grade = grades[i];
        // Hull and maximum differ on purpose. The hunted ship gets 1.2 times its present hull,
        // 120, and that also becomes its maximum, not 1.2 x 250; so progress starts at zero even
        // on a damaged ship.
        ships[i].hp = 100.0f;
        ships[i].maxHp = 250.0f;
    }
    battle.Begin(K::Hunter);
    ASSERT_EQ(probe.ObjectiveEnemy(), &ships[1]);  // grade 3, first of the two in the pool
    EXPECT_FLOAT_EQ(ships[1].hp, 120.0f);
    EXPECT_FLOAT_EQ(ships[1].maxHp, 120.0f);
    EXPECT_FLOAT_EQ(battle.Combat().ObjectiveProgress(), 0.0f);
    EXPECT_EQ(battle.Combat().ObjectivePosition(), ships[1].root->Position());
    ships[1].hp = 30.0f;
    // 30 of 120 hull left means 1 - 0.25 = 0.75 done.
    EXPECT_FLOAT_EQ(battle.Combat().ObjectiveProgress(), 0.75f);

    // The cleared flag is all the objective looks for, so it succeeds however the ship was lost.
    ships[1].alive = false;
    probe.AdvanceObjective(0.1f);
    EXPECT_FALSE(battle.Combat().ObjectiveActive());
    EXPECT_EQ(battle.Combat().ObjectivesCompleted(), 1);
}

TEST(ObjectivesCourse, AHuntWithOnlyTheFlagshipAfloatFetchesPowderInstead) {
    Fighting battle;
    battle.SinkTheFleet();
    NavalCombatProbe probe = battle.Probe();
    Enemy& flagship = probe.PlaceEnemy(0, {8.0f, 0.0f, 8.0f});
    flagship.isBoss = true;
    probe.OperationPlan() = 1;  // stage 1: a hunt is due
    probe.BeginObjective();
    EXPECT_EQ(battle.Combat().ObjectiveKind(), K::Powder);
    EXPECT_EQ(probe.ObjectiveEnemy(), nullptr);
    EXPECT_NE(battle.run.Toast().find("화약 보급 회수"), std::string::npos);
}

TEST(ObjectivesCourse, TheOperationsStepStartsTheFirstAt22PercentAndTheSecondOnlyAfterIt) {
    Fighting battle(15);  // quota 600
    NavalCombatProbe probe = battle.Probe();
    // 22% of 600 is 132 kills, so 131 must not start anything yet.
    probe.FleetKills() = 131;
    battle.run.Steps(1);
    EXPECT_FALSE(battle.Combat().ObjectiveActive());
    probe.FleetKills() = 132;
    battle.run.Steps(1);
    EXPECT_TRUE(battle.Combat().ObjectiveActive());
    EXPECT_LT(battle.Combat().ObjectiveSeconds(), 35.0f);  // advanced in the step that began it

    // 55% of 600 is 330, so the second objective is due from here on but has to wait for the first
    // to end.
    probe.FleetKills() = 400;  // past 55% while the first still runs
    battle.run.Steps(1);
    EXPECT_EQ(probe.ObjectivesStarted(), 1);
    probe.ObjectiveClock() = 0.0f;
    battle.run.Steps(1);  // the first fails
    EXPECT_FALSE(battle.Combat().ObjectiveActive());
    // The step that ends the first does not also begin the second; that takes one more step.
    battle.run.Steps(1);
    EXPECT_EQ(probe.ObjectivesStarted(), 2);
    EXPECT_TRUE(battle.Combat().ObjectiveActive());

    probe.ObjectiveClock() = 0.0f;
    // Two steps, one to fail the second objective and one in which a third would have had its
    // chance to begin.
    battle.run.Steps(2);
    EXPECT_EQ(probe.ObjectivesStarted(), 2);  // never a third
    EXPECT_EQ(battle.Combat().ObjectivesMissed(), 2);
}

TEST(ObjectivesCourse, TheSignalFillsInsideTheRingAndDrainsAtHalfSpeedOutside) {
    Fighting battle;
    NavalCombatProbe probe = battle.Probe();
    battle.Begin(K::Signal);
    // The two points lie 3.5 m and 3.7 m from the ship, so the edge of the ring must fall between
    // them.
    const engine::Vec3 inside = battle.PlayerAt() + engine::Vec3(3.5f, 0.0f, 0.0f);
    const engine::Vec3 outside = battle.PlayerAt() + engine::Vec3(3.7f, 0.0f, 0.0f);
    probe.ObjectivePoint() = inside;
    for (int i = 0; i < 20; ++i) probe.AdvanceObjective(0.1f);
    EXPECT_NEAR(probe.HoldProgress(), 2.0f, 1e-4f);
    probe.ObjectivePoint() = outside;
    for (int i = 0; i < 10; ++i) probe.AdvanceObjective(0.1f);
    // Ten steps of 0.1 s drain 0.5 s from the 2 s held. A full signal takes 3 s, so 1.5 s is half
    // the progress.
    EXPECT_NEAR(probe.HoldProgress(), 1.5f, 1e-4f);
    EXPECT_NEAR(battle.Combat().ObjectiveProgress(), 0.5f, 1e-4f);
    // Four seconds at half speed would take away 2 s, more than the 1.5 s left, so this reaches
    // the lower limit.
    for (int i = 0; i < 40; ++i) probe.AdvanceObjective(0.1f);
    EXPECT_FLOAT_EQ(probe.HoldProgress(), 0.0f);  // never below empty

    probe.ObjectivePoint() = inside;
    // Stops at 2.9 s, just short of full. The loop after it allows up to three steps, so rounding
    // in the summed time cannot decide the result.
    for (int i = 0; i < 29 && battle.Combat().ObjectiveActive(); ++i) probe.AdvanceObjective(0.1f);
    EXPECT_TRUE(battle.Combat().ObjectiveActive());
    for (int i = 0; i < 3 && battle.Combat().ObjectiveActive(); ++i) probe.AdvanceObjective(0.1f);
    EXPECT_FALSE(battle.Combat().ObjectiveActive());
    EXPECT_EQ(battle.Combat().ObjectivesCompleted(), 1);
}

TEST(ObjectivesCourse, EachSupplyMarkMovesThePointAndTheThirdWinsOverTheClock) {
    Fighting battle;
    NavalCombatProbe probe = battle.Probe();
    battle.Begin(K::Powder);
    for (int mark = 1; mark <= 2; ++mark) {
        // 3 m away is still close enough to collect.
        probe.ObjectivePoint() = battle.PlayerAt() + engine::Vec3(0.0f, 0.0f, 3.0f);
        probe.AdvanceObjective(0.02f);
        EXPECT_EQ(probe.SupplyCollected(), mark);
        // If the new mark could appear within reach, the next step would collect it without the
        // ship having moved.
        EXPECT_GE(glm::distance(probe.ObjectivePoint(), battle.PlayerAt()), 3.1f);  // moved off
    }
    EXPECT_EQ(battle.Combat().ObjectiveSuppliesCollected(), 2);
    EXPECT_NEAR(battle.Combat().ObjectiveProgress(), 2.0f / 3.0f, 1e-6f);

    // The clock would run out within this 0.02 s step, so the last supply and the time limit meet
    // in it; the collection has to win.
    probe.ObjectiveClock() = 0.01f;
    probe.ObjectivePoint() = battle.PlayerAt();
    probe.AdvanceObjective(0.02f);
    EXPECT_FALSE(battle.Combat().ObjectiveActive());
    EXPECT_EQ(battle.Combat().ObjectivesCompleted(), 1);
    EXPECT_EQ(battle.Combat().ObjectivesMissed(), 0);
    EXPECT_EQ(battle.Combat().ObjectiveSuppliesCollected(), 3);
}

TEST(ObjectivesCourse, RunningOutOfTimeFailsAndHidesTheMarker) {
    Fighting battle;
    NavalCombatProbe probe = battle.Probe();
    battle.Begin(K::Signal);
    probe.ObjectivePoint() = battle.PlayerAt() + engine::Vec3(20.0f, 0.0f, 0.0f);
    // One ordinary step first shows the marker. Without the two assertions after it, the checks
    // that it is hidden at the end would prove nothing.
    probe.AdvanceObjective(0.1f);
    ASSERT_TRUE(probe.ObjectiveRing()->Enabled());
    ASSERT_TRUE(probe.ObjectiveBeacon()->Object().ActiveSelf());
    probe.ObjectiveClock() = 0.05f;
    // The step uses up exactly what is left: reaching zero already counts as out of time.
    probe.AdvanceObjective(0.05f);
    EXPECT_FALSE(battle.Combat().ObjectiveActive());
    EXPECT_EQ(battle.Combat().ObjectivesMissed(), 1);
    EXPECT_EQ(battle.Combat().ObjectivesCompleted(), 0);
    EXPECT_FALSE(probe.ObjectiveRing()->Enabled());
    EXPECT_FALSE(probe.ObjectiveBeacon()->Object().ActiveSelf());
    EXPECT_EQ(battle.run.Toast(), "선택 임무 종료 · 남은 함대 격파를 계속하십시오");
}

TEST(ObjectivesCourse, SuccessMendsTheHullShortensTheSkillAndStartsAnOverdrive) {
    struct Case {
        const char* name;
        float damage;  // share of the maximum hull missing
        float skillCooldown;
        float overdrive;
        float hullAfter;  // share of the maximum hull
        float skillAfter;
        float overdriveAfter;
    };
    // Each row meets a different limit. At full hull the repair adds nothing, and 5 s less 8 s
    // stops at 0. Half sunk, 0.5 + 0.12 gives 0.62 and 12 s becomes 4 s, while an overdrive with 9
    // s left is not cut down to 7.
    const Case cases[] = {
        {"at full hull", 0.0f, 5.0f, 0.0f, 1.0f, 0.0f, 7.0f},
        {"half sunk", 0.5f, 12.0f, 9.0f, 0.62f, 4.0f, 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fighting battle;
        NavalCombatProbe probe = battle.Probe();
        const float maxHull = battle.Combat().MaxHull();
        battle.Begin(K::Signal);
        probe.Hull() = maxHull * (1.0f - c.damage);
        probe.SkillCooldown() = c.skillCooldown;
        probe.OverdriveRemaining() = c.overdrive;
        // 0.01 s short of a full signal, so the single step below completes it.
        probe.HoldProgress() = 2.99f;
        probe.ObjectivePoint() = battle.PlayerAt();
        // Clears the sounds of the start, so that the last one played must come from the success.
        battle.run.audio.ClearPlayed();
        probe.AdvanceObjective(0.05f);
        ASSERT_EQ(battle.Combat().ObjectivesCompleted(), 1);
        EXPECT_NEAR(battle.Combat().Hull(), maxHull * c.hullAfter, 1e-3f);
        EXPECT_FLOAT_EQ(battle.Combat().SkillCooldown(), c.skillAfter);
        EXPECT_FLOAT_EQ(battle.Combat().OverdriveRemaining(), c.overdriveAfter);
        EXPECT_EQ(battle.run.Toast(), "임무 성공! 선체 +12% · 용포 충전 -8초 · 7초 포격 폭주");
        ASSERT_FALSE(battle.run.audio.Played().empty());
        EXPECT_EQ(battle.run.audio.Played().back().clip, battle.run.settings.content->comboSound);
        EXPECT_FLOAT_EQ(battle.run.audio.Played().back().volume, 0.9f * 0.3f);
    }
}

TEST(ObjectivesCourse, TheEndOfTheBattleStopsARunningObjectiveSilently) {
    struct Case {
        const char* name;
        K kind;
        bool won;
        bool huntedShipSunk;
        int completed;
    };
    const Case cases[] = {
        {"won during a signal", K::Signal, true, false, 0},
        {"lost during a signal", K::Signal, false, false, 0},
        {"won as the hunted ship sank", K::Hunter, true, true, 1},
        {"lost as the hunted ship sank", K::Hunter, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fighting battle;
        NavalCombatProbe probe = battle.Probe();
        battle.SinkTheFleet();
        probe.PlaceEnemy(0, {8.0f, 0.0f, 8.0f}).grade = 2;
        battle.Begin(c.kind);
        probe.AdvanceObjective(0.1f);
        // Done after the last step, so the objective has not noticed the loss yet and Finish has
        // to settle it. The kill counts as a success only when the battle was won.
        if (c.huntedShipSunk) probe.ObjectiveEnemy()->alive = false;
        // Kept from before Finish, to show that an objective stopped without success leaves the
        // notice unchanged.
        const std::string toast = battle.run.Toast();
        probe.Finish(c.won);
        EXPECT_FALSE(battle.Combat().ObjectiveActive());
        EXPECT_EQ(battle.Combat().ObjectivesCompleted(), c.completed);
        // An objective cut off by the end of the battle is not held against the player, even when
        // the battle was lost.
        EXPECT_EQ(battle.Combat().ObjectivesMissed(), 0);
        EXPECT_FALSE(probe.ObjectiveRing()->Enabled());
        EXPECT_FALSE(probe.ObjectiveBeacon()->Object().ActiveSelf());
        if (c.completed == 0) {
            EXPECT_EQ(battle.run.Toast(), toast);  // no notice of its own
        }
    }
}

}  // namespace
}  // namespace Korvane
