/*
 * Places ships on an emptied sea, strikes them through the probe and reads the result from the
 * ship record, the combat's public counters, the sound log and the renderers' property blocks. The
 * tests follow a hit through its stages: push and flash, then the kill with its gold, sound and
 * camera shake, then the hull colours left behind. Clocks and tallies are set by hand, so no test
 * waits for time to pass. Every test builds its own GunneryRun, so its counts start afresh.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/scene_object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "shot_targets.h"

namespace Korvane {
namespace {

// The push shrinks with the grade as 1.6 / grade: 1.6, 0.8 and 0.4 for grades 1, 2 and 4. The
// flagship has its own 0.15, where the division would give 0.32.
TEST(EnemyHit, FlashesAndPushesALiveShipAwayFromThePlayer) {
    struct Case {
        int grade;
        bool boss;
        float push;
    };
    for (const Case c :
         {Case{1, false, 1.6f}, Case{2, false, 0.8f}, Case{4, false, 0.4f}, Case{5, true, 0.15f}}) {
        SCOPED_TRACE(c.grade);
        GunneryRun g;
        NavalCombatProbe probe = g.Probe();
        // An odd clock value, so the hit time read below can only have come from this clock.
        probe.Elapsed() = 12.5f;
        Enemy& ship =
            c.boss ? FlagshipAfloat(g.run, {0.0f, 3.0f, -6.0f}) : Afloat(g.run, {0.0f, 3.0f, -6.0f}, c.grade);
        probe.Hit(ship, 40.0f);
        EXPECT_TRUE(ship.alive);
        EXPECT_EQ(ship.hp, ship.maxHp - 40.0f);
        EXPECT_EQ(ship.flash, 0.075f);
        EXPECT_NEAR(ship.impulse.z, -c.push, 1e-6f);  // flat: the height of the ship does not tilt it
        EXPECT_EQ(ship.impulse.y, 0.0f);
        EXPECT_EQ(g.run.combat->EnemyHits(), 1);
        EXPECT_EQ(probe.LastEnemyHitTime(), 12.5f);
    }
}

TEST(EnemyHit, ASinkingShipTakesNoFurtherHits) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Enemy& ship = Afloat(g.run, {5.0f, 0.0f, 0.0f}, 1, 10.0f);
    // Damage equal to the hull left is already a kill: 10 - 10 = 0.
    probe.Hit(ship, 10.0f);
    ASSERT_FALSE(ship.alive);
    // Read after the kill, so its reward is already in and the second hit has to add nothing.
    const int gold = g.run.combat->Gold();
    probe.Hit(ship, 10.0f);
    EXPECT_EQ(ship.hp, 0.0f);
    EXPECT_EQ(g.run.combat->EnemyHits(), 1);
    EXPECT_EQ(g.run.combat->Kills(), 1);
    EXPECT_EQ(g.run.combat->Gold(), gold);
}

TEST(EnemyHit, AKillSinksTheShipCountsItAndShakesTheCamera) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Enemy& ship = Afloat(g.run, {5.0f, 0.0f, 0.0f}, 1, 10.0f);
    // Armed, charged and warning beforehand; otherwise the cleared values below would pass without
    // the kill doing anything.
    ship.armed = true;
    ship.charge = 1.0f;
    if (ship.warning) ship.warning->SetEnabled(true);
    probe.Hit(ship, 25.0f);
    EXPECT_FALSE(ship.alive);
    EXPECT_FALSE(ship.armed);
    EXPECT_EQ(ship.charge, 0.0f);
    EXPECT_EQ(ship.sink, 0.85f);
    // Sideways this is the ordinary grade 1 push; the 2.4 upwards comes with the kill, since a hit
    // that leaves the ship afloat gives no lift.
    EXPECT_FLOAT_EQ(ship.impulse.x, 1.6f);
    EXPECT_FLOAT_EQ(ship.impulse.y, 2.4f);
    if (ship.warning) {
        EXPECT_FALSE(ship.warning->Enabled());
    }
    EXPECT_EQ(g.run.combat->Kills(), 1);
    EXPECT_EQ(g.run.combat->FleetKills(), 1);
    EXPECT_FLOAT_EQ(probe.Shake(), 0.07f);
    EXPECT_EQ(TimesPlayed(g.run, ContentPack()->impactSound), 1);
}

// A kill pays one gold regardless, and only the rest of the reward is drawn from the salvage
// budget. At grade 3 the reward of 5 is 1 plus 4 extra; with room for 1 more, 1 + 1 = 2 is paid
// and the tally ends on the limit.
TEST(KillReward, PaysTheSalvageOnlyWhileTheStageBudgetLasts) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    const int limit = g.run.combat->SalvageLimit();
    // The table below is worked out from these two rewards, so a change of balance stops the test
    // here instead of failing in the rows.
    ASSERT_EQ(NavalBalance::KillReward(1, 1), 2);
    ASSERT_EQ(NavalBalance::KillReward(1, 3), 5);
    struct Case {
        int salvageBefore;
        int grade;
        int paid;
        int salvageAfter;
    };
    const Case cases[] = {
        {0, 1, 2, 1},              // the full reward
        {limit - 1, 3, 2, limit},  // only part of the extra is left: 1 plus that part
        {limit, 1, 1, limit},      // the budget is spent: one gold a kill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.salvageBefore);
        // One battle serves all rows: the salvage tally is overwritten for each, while gold and
        // stage gold run on and are compared as differences.
        probe.SalvageEarned() = c.salvageBefore;
        const int gold = g.run.combat->Gold();
        const int earned = g.run.combat->StageGoldEarned();
        probe.Hit(Afloat(g.run, {5.0f, 0.0f, 0.0f}, c.grade, 1.0f), 1.0f);
        EXPECT_EQ(g.run.combat->Gold() - gold, c.paid);
        EXPECT_EQ(g.run.combat->StageGoldEarned() - earned, c.paid);
        EXPECT_EQ(g.run.combat->SalvageEarned(), c.salvageAfter);
    }
}

TEST(KillReward, SinkingTheFlagshipPaysTheBossRewardOutsideTheQuota) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    // With 50 points of hull a blow of 60 sinks it; the default 1000 would survive.
    Enemy& flagship = FlagshipAfloat(g.run, {0.0f, 0.0f, 8.0f}, 50.0f);
    probe.Hit(flagship, 60.0f);
    EXPECT_FALSE(flagship.alive);
    EXPECT_TRUE(probe.BossDefeated());
    EXPECT_EQ(g.run.combat->Gold(), 118);
    EXPECT_EQ(g.run.combat->Kills(), 1);
    EXPECT_EQ(g.run.combat->FleetKills(), 0);
    EXPECT_EQ(g.run.combat->SalvageEarned(), 0);
    EXPECT_FLOAT_EQ(probe.Shake(), 0.65f);
    EXPECT_FLOAT_EQ(flagship.impulse.z, 0.15f);
    const std::string name(g.run.combat->StageData()->BossShipName);
    EXPECT_EQ(LabelsShowing(g.run, name + " 격파! 군자금 +118냥"), 1);
}

TEST(KillReward, KillImpactSoundsAreAtLeastSeventeenHundredthsApart) {
    struct Case {
        float gap;
        int sounds;
    };
    for (const Case c : {Case{0.1f, 1}, Case{0.17f, 2}}) {
        SCOPED_TRACE(c.gap);
        // A new battle for each gap, so that neither the sound log nor the time of the last sound
        // carries over.
        GunneryRun g;
        NavalCombatProbe probe = g.Probe();
        for (float at : {2.0f, 2.0f + c.gap}) {
            probe.Elapsed() = at;
            // The first ship is still sinking at the second kill, so Afloat hands out a different
            // record.
            probe.Hit(Afloat(g.run, {5.0f, 0.0f, 0.0f}, 1, 1.0f), 1.0f);
        }
        EXPECT_EQ(TimesPlayed(g.run, ContentPack()->impactSound), c.sounds);
    }
}

TEST(Gold, StopsAtTheLargestIntWhileTheStageTallyStillCounts) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    // Adding 100 here would pass the largest int by 50. The purse is cut off there, but the tally
    // takes the full 100, not the 50 that fitted.
    probe.Gold() = std::numeric_limits<int>::max() - 50;
    probe.AwardGold(100);
    EXPECT_EQ(g.run.combat->Gold(), std::numeric_limits<int>::max());
    EXPECT_EQ(g.run.combat->StageGoldEarned(), 100);
}

// A renderer without a property block reads as Clear, so a missing tint fails the colour
// comparison rather than dereferencing null.
engine::Color Painted(const Enemy& e, size_t i = 0) {
    const engine::MaterialPropertyBlock* block = e.renderers[i]->PropertyBlock();
    return block ? block->GetColor("_BaseColor") : engine::Color::Clear();
}

engine::Color Toward(engine::Color from, engine::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

void ExpectColor(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

TEST(HitFlash, TurnsEveryRendererMostOfTheWayToWhite) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Enemy& ship = Afloat(g.run, {5.0f, 0.0f, 0.0f});
    // With no renderers the loop below would pass without checking anything.
    ASSERT_FALSE(ship.renderers.empty());
    probe.FlashEnemy(ship);
    for (size_t i = 0; i < ship.renderers.size(); ++i)
        ExpectColor(Painted(ship, i), Toward(ship.baseColors[i], engine::Color::White(), 0.88f));
}

TEST(DamagedLook, CharsTheHullAsItLosesPointsAndTintsGunboats) {
    const engine::Color charred{0.19f, 0.12f, 0.1f, 1.0f};
    const engine::Color gunboat{0.43f, 0.07f, 0.035f, 1.0f};
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Enemy& raider = Afloat(g.run, {5.0f, 0.0f, 0.0f}, 1, 100.0f);
    // Flashed first so that there is a property block for the reset to remove.
    probe.FlashEnemy(raider);
    probe.ResetFlash(raider);  // unhurt: the material's own colours
    EXPECT_EQ(raider.renderers[0]->PropertyBlock(), nullptr);
    raider.hp = 40.0f;  // 60% lost: charred by 0.3
    probe.ResetFlash(raider);
    ExpectColor(Painted(raider), Toward(raider.baseColors[0], charred, 0.3f));

    Enemy& boat = Afloat(g.run, {8.0f, 0.0f, 0.0f}, 2, 100.0f);
    probe.ResetFlash(boat);  // a gunboat keeps its red-brown tint even unhurt
    ExpectColor(Painted(boat), Toward(boat.baseColors[0], gunboat, 0.25f));
    boat.hp = -20.0f;  // the char stops at half
    probe.ResetFlash(boat);
    ExpectColor(Painted(boat), Toward(Toward(boat.baseColors[0], gunboat, 0.25f), charred, 0.5f));
}

}  // namespace
}  // namespace Korvane
