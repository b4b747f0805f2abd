/*
 * Drives battles frame by frame and checks what a combat step moves, in which order, and what cuts
 * it short. The usual pattern is to set clocks to known values through the probe, run one step and
 * compare snapshots. A full step counts battle time first, then may stop at a tactic offer, then
 * moves the ship's and fire clocks, then may stop at the boss's arrival, and only after that moves
 * raiders, debris, mortars and effects and tests for a win. The later tests cover how a battle
 * ends and pays, the limits on gold and pool cursors, and the figures given to the HUD.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "battle_run.h"
#include "effects/naval_combat_effects.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "shot_targets.h"

namespace Korvane {
namespace {

constexpr float Frame = engine::HeadlessDriver::FrameSeconds;

// The clocks a full combat step moves, as the step left them.
struct Clocks {
    float elapsed;
    float skillCooldown;
    float invulnerable;
    float dashTime;
    float fireClock;
    float spawnClock;
    float ringScale;  // an effect ring, which only the full step's effects tick grows
};

// Takes the first active child of the effects object, so the ring under test has to come before
// any other effect that shows. The -1 for no active child cannot be mistaken for a ring's size.
float RingScale(BattleRun& run) {
    for (engine::Transform* child : run.Scene().Find("Naval Combat")->GetTransform().Children())
        if (child->Object().ActiveSelf()) return child->LocalScale().x;
    return -1.0f;
}

// The probe's accessors give access to the live clocks, so the values are copied here; otherwise a
// snapshot taken before a step would change along with the battle.
Clocks Read(BattleRun& run) {
    NavalCombatProbe probe = run.Probe();
    return {run.combat->Elapsed(), probe.SkillCooldown(), probe.Invulnerable(), probe.DashTime(),
            probe.FireClock(),     probe.SpawnClock(),    RingScale(run)};
}

// Wound-up timers that a full step counts down.
void WindUp(BattleRun& run) {
    // Five seconds is far longer than a frame, so no clock runs out in the next step and sets off
    // a shot or a spawn that would reset it.
    NavalCombatProbe probe = run.Probe();
    probe.SkillCooldown() = 5.0f;
    probe.Invulnerable() = 5.0f;
    probe.DashTime() = 5.0f;
    probe.FireClock() = 5.0f;
    probe.SpawnClock() = 5.0f;
    // The ring starts at scale 1 and grows with each effects tick, so a scale still at exactly 1
    // shows that the tick was not reached.
    run.Scene().Find("Naval Combat")->GetComponent<NavalCombatEffects>()->Ring({}, {}, 1.0f, 5.0f, 10.0f);
}

// Compares exactly, because a clock that nobody touches keeps its very value. It also advances the
// battle by a frame, so a loop around it does make progress.
void ExpectStillAfterAStep(BattleRun& run) {
    const Clocks before = Read(run);
    run.Steps(1);
    const Clocks after = Read(run);
    EXPECT_EQ(after.elapsed, before.elapsed);
    EXPECT_EQ(after.skillCooldown, before.skillCooldown);
    EXPECT_EQ(after.invulnerable, before.invulnerable);
    EXPECT_EQ(after.dashTime, before.dashTime);
    EXPECT_EQ(after.fireClock, before.fireClock);
    EXPECT_EQ(after.spawnClock, before.spawnClock);
    EXPECT_EQ(after.ringScale, before.ringScale);
}

TEST(CombatStep, AFullStepCountsEveryClockDownByTheFrameTime) {
    BattleRun run;
    run.StartFighting();
    WindUp(run);
    run.Steps(1);
    const Clocks after = Read(run);
    EXPECT_FLOAT_EQ(after.elapsed, Frame);
    EXPECT_FLOAT_EQ(after.skillCooldown, 5.0f - Frame);
    EXPECT_FLOAT_EQ(after.invulnerable, 5.0f - Frame);
    EXPECT_FLOAT_EQ(after.dashTime, 5.0f - Frame);
    EXPECT_FLOAT_EQ(after.fireClock, 5.0f - Frame);
    EXPECT_FLOAT_EQ(after.spawnClock, 5.0f - Frame);
    EXPECT_GT(after.ringScale, 1.0f);
}

TEST(CombatStep, ALongFrameIsClampedToFiftyMilliseconds) {
    BattleRun run;
    run.StartFighting();
    // A frame of half a second counts as only 0.05 s of battle, so a hitch cannot carry ships and
    // shells a long way in one step.
    run.Steps(1, 0.5f);
    EXPECT_FLOAT_EQ(run.combat->Elapsed(), 0.05f);
}

TEST(CombatStep, NothingAdvancesWhilePausedChoosingATacticOrWithoutAPlayer) {
    struct Case {
        const char* name;
        // A plain function pointer, so each hold must be a lambda without captures and gets
        // everything it needs from the run.
        void (*hold)(BattleRun&);
    };
    const Case cases[] = {
        {"user pause", [](BattleRun& run) { run.combat->TogglePause(); }},
        {"workshop", [](BattleRun& run) { run.combat->SetWorkshop(true); }},
        {"tactic choice", [](BattleRun& run) { run.Probe().OpenTacticChoice(); }},
        {"host cover", [](BattleRun& run) { run.combat->BrowserPause(); }},
        {"application pause", [](BattleRun& run) { run.driver.ApplicationPause(true); }},
        {"after the end", [](BattleRun& run) { run.Probe().Finish(false); }},
        {"player gone",
         [](BattleRun& run) {
             run.Scene().Destroy(run.Scene().Find("Player Korvane")->GetTransform());
             run.Steps(1);  // the destroy takes effect at the end of the frame
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleRun run;
        run.StartFighting();
        WindUp(run);
        // Slow motion is left running so that the test can also see that its clock stands still
        // during the hold.
        run.Probe().FeedbackSlow() = 0.075f;
        c.hold(run);
        // Read after the hold and not assumed to be 0.075, because the case that removes the
        // player runs a step of its own, during which the clock may still count.
        const float slow = run.Probe().FeedbackSlow();
        ExpectStillAfterAStep(run);
        EXPECT_EQ(run.Probe().FeedbackSlow(), slow);
        // The cover is cleared by a static call and does not belong to one battle, so it has to be
        // lifted here or it would hold the next case as well.
        NavalCombatProbe::ClearHostCover();
    }
}

TEST(CombatStep, TheOpeningTakesTheWholeStepUntilTheStepAfterItEnds) {
    BattleRun run;
    run.Start();
    WindUp(run);
    // What the battle's beginning sets it to, so that only a combat step could move it.
    run.Probe().SpawnClock() = NavalBalance::SpawnInterval(1, 0.0f);
    EXPECT_TRUE(run.combat->OpeningActive());
    EXPECT_TRUE(run.combat->CinematicActive());
    EXPECT_FLOAT_EQ(run.combat->OpeningProgress(), 0.0f);
    int frames = 0;
    while (run.combat->OpeningActive()) {
        // Checks every frame of the opening, including the one that ends it, so that step must not
        // fall through into combat.
        ExpectStillAfterAStep(run);
        ++frames;
    }
    // 7 s of 1/60 s steps; the float sum may take one step more.
    EXPECT_GE(frames, 420);
    EXPECT_LE(frames, 421);
    EXPECT_FLOAT_EQ(run.combat->OpeningProgress(), 1.0f);
    // The clock still has the full interval that the battle's beginning gave it, which shows that
    // no combat step has run yet. The next step is the first to count, and brings the battle time
    // to one frame.
    EXPECT_FLOAT_EQ(run.Probe().SpawnClock(), NavalBalance::SpawnInterval(1, 0.0f));
    run.Steps(1);
    EXPECT_FLOAT_EQ(run.combat->Elapsed(), Frame);
}

TEST(CombatStep, SkippingTheOpeningBeginsTheBattleAtOnce) {
    BattleRun run;
    run.Start();
    run.Steps(120);
    // 120 steps of 1/60 s are 2 s of the 7 s opening, about 0.286. The tolerance allows for the
    // error of adding up that many floats.
    EXPECT_NEAR(run.combat->OpeningProgress(), 2.0f / 7.0f, 1e-4f);
    run.combat->SkipCinematic();
    EXPECT_FALSE(run.combat->CinematicActive());
    EXPECT_FLOAT_EQ(run.combat->OpeningProgress(), 1.0f);
    EXPECT_FLOAT_EQ(run.Probe().SpawnClock(), NavalBalance::SpawnInterval(1, 0.0f));
    run.combat->SkipCinematic();  // nothing left to skip
    run.Steps(1);
    EXPECT_FLOAT_EQ(run.combat->Elapsed(), Frame);
}

TEST(CombatStep, AValidationRunThatSkipsTheOpeningFightsFromTheFirstStep) {
    BattleRun run(BattleRun::Validation());
    run.Start();
    EXPECT_FALSE(run.combat->CinematicActive());
    EXPECT_FLOAT_EQ(run.Probe().SpawnClock(), NavalBalance::SpawnInterval(1, 0.0f));
    run.Steps(1);
    EXPECT_FLOAT_EQ(run.combat->Elapsed(), Frame);
}

// The slow-motion clock counts in unscaled frame time, or in step time in a validation run; the step in
// which it runs out is already a full one.
TEST(CombatStep, FeedbackSlowMotionRunsStepsAtAThirdAndABitUntilItRunsOut) {
    for (const bool validation : {false, true}) {
        SCOPED_TRACE(validation ? "validation run" : "campaign");
        BattleRun run(validation ? BattleRun::Validation() : BattleRun::Campaign());
        run.StartFighting();
        run.Probe().FeedbackSlow() = 0.075f;
        std::vector<float> steps;
        for (int i = 0; i < 6; ++i) {
            // Battle time grows by the scaled step, so the difference across a step gives the
            // length that the step really used.
            const float before = run.combat->Elapsed();
            run.Steps(1);
            steps.push_back(run.combat->Elapsed() - before);
        }
        const float slow = Frame * 0.35f;
        // Four frames of 1/60 s leave about 0.0083 s of the 0.075 s, and the fifth uses that up,
        // so steps 0 to 3 are slowed and step 4 is already full. If the clock counted slowed time,
        // about 0.0058 s a frame, it would last more than twelve steps.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(steps[i], slow, 1e-6f) << "step " << i;
        EXPECT_NEAR(steps[4], Frame, 1e-6f);
        EXPECT_NEAR(steps[5], Frame, 1e-6f);
        // Exactly zero: the fifth frame takes more than was left, and the clock stops at zero
        // instead of going negative.
        EXPECT_EQ(run.Probe().FeedbackSlow(), 0.0f);
    }
}

TEST(CombatStep, TheSpawnClockDrawsAPackDistanceAndRestartsFromThePacing) {
    BattleRun run;
    run.StartFighting();
    // Half a frame is left, so the step overshoots by the other half. The clock then restarts at
    // the whole interval, without the overshoot taken off.
    run.Probe().SpawnClock() = Frame / 2.0f;
    run.Steps(1);
    EXPECT_FLOAT_EQ(run.Probe().SpawnClock(), NavalBalance::SpawnInterval(1, 0.0f));
}

TEST(CombatStep, TheBossArrivalStepSkipsTheRestOfTheStepAndTheWinTest) {
    BattleRun run;
    run.StartFighting();
    NavalCombatProbe probe = run.Probe();
    // A full quota of kills with no boss yet at sea is what sets off the arrival in the next step.
    probe.FleetKills() = run.combat->EnemyQuota();
    probe.BossDefeated() = true;  // as if, so only the arrival stands between the step and a win
    probe.ChoicesMade() = 3;      // every tactic offer taken, so none holds the step first
    WindUp(run);
    // A sailing raider, a pending mortar and a piece of debris, which only the step's updates move.
    ClearTheSea(run);
    probe.FireClock() = probe.SpawnClock() = 5.0f;
    Enemy& raider = Afloat(run, {0.0f, 0.0f, 12.0f});
    raider.speed = 2.0f;
    raider.attack = 1000.0f;
    probe.ScheduleBossMortar({6.0f, 0.0f, 6.0f});
    probe.Burst({0.0f, 1.0f, 5.0f}, 1, run.settings.content->gold, 1.0f);
    const Spark& debris = probe.Sparks()[0];
    // Positions and the delay are copied, since the objects they come from go on changing and are
    // read again after each step.
    const engine::Vec3 raiderAt = raider.root->Position();
    const engine::Vec3 debrisAt = debris.root->Position();
    const float mortarDelay = probe.BossHazards()[0].delay;
    run.Steps(1);
    // The quota and the sunk boss already meet the conditions for a win, so a battle that has not
    // ended shows that the step left at the arrival, before the win test.
    EXPECT_FALSE(run.combat->Ended());
    // The step ran up to the trigger: the ship's clocks and the fire and spawn clocks moved.
    const Clocks after = Read(run);
    EXPECT_FLOAT_EQ(after.elapsed, Frame);
    EXPECT_FLOAT_EQ(after.skillCooldown, 5.0f - Frame);
    EXPECT_FLOAT_EQ(after.fireClock, 5.0f - Frame);
    // Nothing after the trigger advanced.
    EXPECT_EQ(after.ringScale, 1.0f);
    EXPECT_EQ(raider.root->Position(), raiderAt);
    EXPECT_EQ(debris.root->Position(), debrisAt);
    EXPECT_EQ(probe.BossHazards()[0].delay, mortarDelay);

    EXPECT_TRUE(probe.BossSpawned());
    run.combat->SkipCinematic();  // past the boss intro that the arrival began
    // Nothing has to be set up again: this is the first step to get past the trigger, so it moves
    // what stood still and then finds the win waiting.
    run.Steps(1);
    EXPECT_NE(raider.root->Position(), raiderAt);
    EXPECT_NE(debris.root->Position(), debrisAt);
    EXPECT_LT(probe.BossHazards()[0].delay, mortarDelay);
    EXPECT_TRUE(run.combat->Ended());
    EXPECT_TRUE(run.combat->Won());
}

// The offer is made after the battle time has counted, and the step goes no further.
TEST(CombatStep, TheStepThatOpensATacticOfferCountsItsTimeAndStopsThere) {
    BattleRun run;
    run.StartFighting();
    WindUp(run);
    run.Probe().FleetKills() = run.combat->EnemyQuota() / 5;  // past the first offer, short of an objective
    run.Steps(1);
    ASSERT_TRUE(run.combat->TacticChoiceOpen());
    const Clocks opened = Read(run);
    EXPECT_FLOAT_EQ(opened.elapsed, Frame);
    // The ship's, fire and spawn clocks are compared exactly, as they must not have been touched,
    // while the battle time above has already gained its frame.
    EXPECT_EQ(opened.skillCooldown, 5.0f);
    EXPECT_EQ(opened.invulnerable, 5.0f);
    EXPECT_EQ(opened.dashTime, 5.0f);
    EXPECT_EQ(opened.fireClock, 5.0f);
    EXPECT_EQ(opened.spawnClock, 5.0f);
    EXPECT_EQ(opened.ringScale, 1.0f);

    ASSERT_TRUE(run.combat->ChooseTactic(0));
    run.Steps(1);
    const Clocks chosen = Read(run);
    // Two frames of battle time against one frame off the clocks: the step that opened the offer
    // counted only the time, and the step after the choice counted both.
    EXPECT_FLOAT_EQ(chosen.elapsed, 2.0f * Frame);
    EXPECT_FLOAT_EQ(chosen.skillCooldown, 5.0f - Frame);
    EXPECT_FLOAT_EQ(chosen.fireClock, 5.0f - Frame);
    EXPECT_GT(chosen.ringScale, 1.0f);
}

TEST(CombatStep, ABattleLostFirstStaysLostAndEndsOnce) {
    BattleRun run;
    run.StartFighting();
    NavalCombatProbe probe = run.Probe();
    // The kills and the boss are set as for a win, so the steps that follow would turn the result
    // round if the win test still ran after the end.
    probe.FleetKills() = run.combat->EnemyQuota();
    probe.BossSpawned() = true;
    probe.BossDefeated() = true;
    run.store.ClearLog();
    probe.Finish(false);
    probe.Finish(true);  // a second end is no end at all
    run.Steps(3);
    EXPECT_TRUE(run.combat->Ended());
    EXPECT_FALSE(run.combat->Won());
    EXPECT_EQ(run.combat->VictoryBonus(), 0);
    EXPECT_EQ(run.combat->Gold(), 0);
    // A single flush shows that the result was saved once, in spite of the second call and the
    // three steps after it.
    EXPECT_EQ(std::count(run.store.writes.begin(), run.store.writes.end(), "flush"), 1);
}

TEST(CombatStep, AFirstWinPaysTheClearRewardAndAReplayedWinDoesNot) {
    struct Case {
        const char* name;
        int cleared;
        int bonus;
    };
    const Case cases[] = {{"first win of stage 5", 4, NavalBalance::ClearReward(5)},
                          {"stage 5 won before", 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reward depends on the stage against the highest one cleared: with 4 cleared, stage 5
        // is new and pays; with 5 cleared it pays nothing. The starting 30 gold shows that the
        // reward is added to the purse and does not replace it.
        BattleRun run(
            {{"Naval.ModVersion", 2}, {"Naval.Stage", 5}, {"Naval.Cleared", c.cleared}, {"Naval.Gold", 30}});
        run.StartFighting();
        run.store.ClearLog();
        run.Probe().Finish(true);
        EXPECT_TRUE(run.combat->Won());
        EXPECT_EQ(run.combat->VictoryBonus(), c.bonus);
        EXPECT_EQ(run.combat->Gold(), 30 + c.bonus);
        EXPECT_EQ(run.combat->StageGoldEarned(), c.bonus);
        EXPECT_EQ(run.Probe().HighestCleared(), 5);
        ASSERT_FALSE(run.store.writes.empty());
        // The order of writes matters as well: the new gold total goes first and the flush last,
        // so no write of this result comes after the flush.
        EXPECT_EQ(run.store.writes.front(), "Naval.Gold=" + std::to_string(30 + c.bonus));
        EXPECT_EQ(run.store.writes.back(), "flush");
        // The stage moves on only through the result screen's button.
        EXPECT_EQ(run.store.Stored("Naval.Stage"), 5);
    }
}

TEST(CombatStep, GoldAndTheBattleIncomeStopAtTheLargestInt) {
    BattleRun run({{"Naval.ModVersion", 2}, {"Naval.Gold", std::numeric_limits<int>::max() - 50}});
    run.StartFighting();
    run.Probe().StageGoldEarned() = std::numeric_limits<int>::max() - 10;
    // The purse has room for 50 and the battle's income for 10, so adding 100 would overflow both.
    // Signed overflow is undefined in C++, so the limit has to be applied before the sum is formed
    // as an int.
    run.Probe().AwardGold(100);
    EXPECT_EQ(run.combat->Gold(), std::numeric_limits<int>::max());
    EXPECT_EQ(run.combat->StageGoldEarned(), std::numeric_limits<int>::max());
}

TEST(CombatStep, PoolCursorsWrapInsideThePool) {
    int cursor = NavalCombat::ShotPoolSize - 1;
    // The call returns the slot the cursor was on and then moves it. From the last slot it hands
    // out that slot and goes on to 0, so the cursor is always a valid index between calls.
    EXPECT_EQ(NavalCombatProbe::NextPoolIndex(cursor, NavalCombat::ShotPoolSize),
              NavalCombat::ShotPoolSize - 1);
    EXPECT_EQ(cursor, 0);
    EXPECT_EQ(NavalCombatProbe::NextPoolIndex(cursor, NavalCombat::ShotPoolSize), 0);
    EXPECT_EQ(cursor, 1);
}

TEST(CombatReadOuts, RemainingEnemiesCountTheQuotaLeftAndTheBossUntilItSinks) {
    BattleRun run;
    run.StartFighting();
    const int quota = run.combat->EnemyQuota();
    EXPECT_EQ(quota, NavalBalance::EnemyQuota(1));
    // The extra one is the boss, which is counted from the start, long before it arrives.
    EXPECT_EQ(run.combat->RemainingEnemies(), quota + 1);
    EXPECT_FLOAT_EQ(run.combat->FleetProgress(), 0.0f);
    NavalCombatProbe probe = run.Probe();
    probe.FleetKills() = quota / 2;
    // Written as the quota less its integer half, so that the sum also holds for an odd quota:
    // with 15, 7 are sunk and 8 are left, 9 with the boss.
    EXPECT_EQ(run.combat->RemainingEnemies(), quota - quota / 2 + 1);
    EXPECT_FLOAT_EQ(run.combat->FleetProgress(), static_cast<float>(quota / 2) / static_cast<float>(quota));
    probe.FleetKills() = quota;
    EXPECT_EQ(run.combat->RemainingEnemies(), 1);
    probe.FleetKills() = 2 * quota;  // progress is not clamped, the count is
    EXPECT_FLOAT_EQ(run.combat->FleetProgress(), 2.0f);
    // With twice the quota sunk, the part for the fleet stops at zero instead of going negative
    // and taking the boss out of the count.
    EXPECT_EQ(run.combat->RemainingEnemies(), 1);
    probe.BossDefeated() = true;
    EXPECT_EQ(run.combat->RemainingEnemies(), 0);
}

TEST(CombatReadOuts, FollowTheStageAndTheModules) {
    BattleRun run({{"Naval.ModVersion", 2}, {"Naval.Stage", 12}, {"Naval.Mod.1", 3}, {"Naval.Mod.2", 4}});
    run.StartFighting();
    EXPECT_EQ(run.combat->SalvageLimit(), NavalBalance::SalvageLimit(12));
    EXPECT_EQ(run.combat->CannonCost(), NavalBalance::Cost(7, 3));
    // No level is stored for this module, so it counts as level 0, while the cannon above is
    // priced at its stored level 3.
    EXPECT_EQ(run.combat->ModuleCost(NavalModule::Reload), NavalBalance::Cost(7, 0));
    EXPECT_EQ(run.combat->ModuleLevel(NavalModule::Pierce), 4);
    // The sum of the two stored levels, 3 and 4; modules without a stored level add nothing.
    EXPECT_EQ(run.combat->TotalModules(), 7);
    EXPECT_EQ(run.combat->StageData()->Number, 12);
}

}  // namespace
}  // namespace Korvane
