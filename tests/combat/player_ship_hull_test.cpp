// Hull hits: the damage scale, the Guard shield, the counters, the feedback and the lost battle.
#include <gtest/gtest.h>

#include "player_ship_effects.h"

namespace Korvane {
namespace {

// Every test starts from a battle already past its opening. DamageHull takes raw damage, while
// hull, shield and damage counters hold scaled points, so expected values are multiplied by the
// same scale that a fresh battle applies.
class HullHit : public ::testing::Test {
protected:
    HullHit() {
        run.StartFighting();
        scale = NavalBalance::IncomingDamageScale(1, 0, 0.0f);
    }
    NavalCombatProbe Probe() { return run.Probe(); }

    BattleRun run;
    float scale = 0.0f;
};

TEST_F(HullHit, TheShieldTakesItsShareAndTheHullTheRest) {
    struct Case {
        const char* name;
        float damage;
        float shield;
        float shieldLeft;
        float hullLoss;
        int tacticEffects;
        float shake;
    };
    // Damages in multiples of the stage's scale, so the cases read in hull points.
    const Case cases[] = {
        {"no shield", 10.0f, 0.0f, 0.0f, 10.0f, 0, 0.18f},
        {"shield takes part", 10.0f, 4.0f, 0.0f, 6.0f, 1, 0.18f},
        {"shield takes all", 10.0f, 25.0f, 15.0f, 0.0f, 1, 0.0f},
        // Under one point of damage the camera does not shake.
        {"a graze", 0.5f, 0.0f, 0.0f, 0.5f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleRun fresh;
        fresh.StartFighting();
        NavalCombatProbe probe = fresh.Probe();
        // The shield is stored in scaled points, unlike the raw damage passed below. In the second
        // case 10 raw against a shield of 4 × scale empties the shield and leaves 6 × scale for
        // the hull.
        probe.TacticalShield() = c.shield * scale;
        const float hull = fresh.combat->Hull();
        probe.DamageHull(c.damage);
        EXPECT_NEAR(fresh.combat->TacticalShield(), c.shieldLeft * scale, 1e-4f);
        EXPECT_NEAR(hull - fresh.combat->Hull(), c.hullLoss * scale, 1e-3f);
        EXPECT_NEAR(fresh.combat->DamageTaken(), c.hullLoss * scale, 1e-3f);
        // A hit counts as taken, flashes and starts the recovery time even when the shield absorbs
        // all of it and the hull loses nothing.
        EXPECT_EQ(fresh.combat->HitsTaken(), 1);
        EXPECT_EQ(fresh.combat->TacticEffectsTriggered(), c.tacticEffects);
        EXPECT_EQ(LiveRings(fresh), c.tacticEffects);
        EXPECT_EQ(LiveFlashes(fresh), 1);
        EXPECT_FLOAT_EQ(probe.Shake(), c.shake);
        EXPECT_FLOAT_EQ(probe.Invulnerable(), NavalBalance::HitRecoverySeconds(1, 0, 0.0f));
        EXPECT_FALSE(fresh.combat->Ended());
    }
}

TEST_F(HullHit, AHitDuringRecoveryOrAfterTheEndChangesNothing) {
    for (const bool afterTheEnd : {false, true}) {
        SCOPED_TRACE(afterTheEnd ? "after the end" : "recovering");
        BattleRun fresh;
        fresh.StartFighting();
        NavalCombatProbe probe = fresh.Probe();
        if (afterTheEnd)
            probe.Finish(true);
        else
            probe.Invulnerable() = 0.2f;
        const float hull = fresh.combat->Hull();
        probe.DamageHull(50.0f);
        // Compared exactly, without a tolerance: a refused hit must not touch the hull at all.
        EXPECT_EQ(fresh.combat->Hull(), hull);
        EXPECT_EQ(fresh.combat->HitsTaken(), 0);
        EXPECT_EQ(LiveFlashes(fresh), 0);
        EXPECT_EQ(probe.Shake(), 0.0f);
    }
}

TEST_F(HullHit, TheShakeOnlyRisesToItsFloor) {
    // A hit of this size asks for 0.18 of shake, so the stronger 0.5 already running has to
    // survive it.
    Probe().Shake() = 0.5f;
    Probe().DamageHull(10.0f);
    EXPECT_FLOAT_EQ(Probe().Shake(), 0.5f);
}

TEST_F(HullHit, AHitThatLeavesExactlyNothingLosesTheBattle) {
    // The hull is set to just what 30 raw points take away, so the subtraction ends on 0 and shows
    // that zero already counts as lost.
    Probe().Hull() = 30.0f * scale;
    Probe().DamageHull(30.0f);
    EXPECT_EQ(run.combat->Hull(), 0.0f);
    EXPECT_TRUE(run.combat->Ended());
    EXPECT_FALSE(run.combat->Won());
}

TEST_F(HullHit, AnOverkillStopsTheHullAtZero) {
    // The damage is far beyond any remaining hull; without the clamp the result would be negative.
    Probe().DamageHull(1e6f);
    EXPECT_EQ(run.combat->Hull(), 0.0f);
    EXPECT_TRUE(run.combat->Ended());
}

}  // namespace
}  // namespace Korvane
