/*
 * Drives the combo, the overdrive, the automatic wave and the wake rings by feeding kills and time
 * steps to the battle by hand. RegisterKill raises the combo and UpdateMomentum runs the clocks
 * down, so the steps are chosen to stop just short of a limit and then pass it. Each test builds
 * its own GunneryRun, so no clock carries over from another.
 */
#include <gtest/gtest.h>

#include "player_ship_effects.h"
#include "shot_targets.h"

namespace Korvane {
namespace {

void Kills(NavalCombatProbe& probe, int count) {
    for (int i = 0; i < count; ++i) probe.RegisterKill(2, {});
}

TEST(Combo, EveryKillKeepsTheComboForThreePointTwoSeconds) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Kills(probe, 3);
    EXPECT_EQ(g.run.combat->Combo(), 3);
    EXPECT_EQ(probe.ComboWindow(), 3.2f);
    // This leaves 0.1 s of the window, and the next kill sets it back to the full 3.2 s; otherwise
    // the second 3.1 s step would end the combo.
    probe.UpdateMomentum(3.1f);
    probe.RegisterKill(0, {});  // no gold, still a kill for the combo
    EXPECT_EQ(g.run.combat->Combo(), 4);
    probe.UpdateMomentum(3.1f);
    EXPECT_EQ(g.run.combat->Combo(), 4);
    probe.UpdateMomentum(0.15f);
    EXPECT_EQ(g.run.combat->Combo(), 0);
    EXPECT_EQ(g.run.combat->BestCombo(), 4);
}

TEST(Combo, ATwentyFifthKillStartsAnOverdriveThatTheFiftiethDoesNotExtend) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Kills(probe, 24);
    EXPECT_EQ(g.run.combat->OverdriveRemaining(), 0.0f);
    Kills(probe, 1);
    EXPECT_EQ(g.run.combat->OverdriveRemaining(), 4.0f);
    EXPECT_EQ(g.run.combat->OverdriveActivations(), 1);
    EXPECT_EQ(TimesPlayed(g.run, ContentPack()->comboSound), 1);
    EXPECT_EQ(LiveRings(g.run), 1);
    EXPECT_EQ(LabelsShowing(g.run, "학익진 · 포격 폭주!"), 1);

    probe.UpdateMomentum(1.0f);
    EXPECT_FLOAT_EQ(g.run.combat->OverdriveRemaining(), 3.0f);
    // Only one second of the 3.2 s combo window has gone, so the count still stands at 25 and goes
    // on to 50.
    Kills(probe, 25);  // the 50th while the first still runs
    EXPECT_EQ(g.run.combat->Combo(), 50);
    EXPECT_FLOAT_EQ(g.run.combat->OverdriveRemaining(), 3.0f);
    EXPECT_EQ(g.run.combat->OverdriveActivations(), 1);

    probe.UpdateMomentum(3.0f);
    EXPECT_EQ(g.run.combat->OverdriveRemaining(), 0.0f);
    probe.UpdateMomentum(3.0f);
    EXPECT_EQ(g.run.combat->OverdriveRemaining(), 0.0f);  // it never goes below zero
}

TEST(Combo, AKillThatPaysGoldFloatsItsLootLabel) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    probe.RegisterKill(0, {});
    EXPECT_EQ(LabelsShowing(g.run, "+0"), 0);
    probe.RegisterKill(7, {3.0f, 0.0f, 4.0f});
    EXPECT_EQ(LabelsShowing(g.run, "+7"), 1);
}

TEST(Combo, AnyKillThroughTheHitRoutineCounts) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    probe.Hit(Afloat(g.run, {5.0f, 0.0f, 0.0f}, 1, 1.0f), 5.0f);
    probe.Hit(FlagshipAfloat(g.run, {0.0f, 0.0f, 8.0f}, 1.0f), 5.0f);
    EXPECT_EQ(g.run.combat->Combo(), 2);
}

TEST(AutomaticWave, AtTierFiveComesAfterThreePointTwoSecondsThenEverySix) {
    for (int tier : {4, 5}) {
        SCOPED_TRACE(tier);
        GunneryRun g;
        NavalCombatProbe probe = g.Probe();
        probe.Tier() = tier;
        probe.UpdateMomentum(3.1f);
        EXPECT_TRUE(probe.Waves().empty());
        // The two steps make 3.25 s, just past the first delay. Tier 4 runs through the same steps
        // as a control and must stay without a wave.
        probe.UpdateMomentum(0.15f);
        EXPECT_EQ(probe.Waves().size(), tier == 5 ? 1u : 0u);
        // Emptied by hand so that the next count sees only the wave of the second interval.
        probe.Waves().clear();
        probe.UpdateMomentum(5.9f);
        EXPECT_TRUE(probe.Waves().empty());
        probe.UpdateMomentum(0.15f);
        ASSERT_EQ(probe.Waves().size(), tier == 5 ? 1u : 0u);
        if (tier == 5) {
            EXPECT_EQ(probe.Waves()[0].radius, 6.0f);
            EXPECT_FLOAT_EQ(probe.Waves()[0].damage, 0.6f * probe.CannonDamage());
            EXPECT_FALSE(probe.Waves()[0].skill);
        }
    }
}

TEST(Wake, RingsFollowTheShipOnlyWhileItSteersOrDashes) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    probe.UpdateMomentum(1.0f);  // idle: no ring, but the clock keeps falling
    EXPECT_EQ(LiveRings(g.run), 0);
    EXPECT_LT(probe.WakeClock(), 0.0f);
    probe.DashTime() = 0.3f;
    probe.UpdateMomentum(0.01f);
    EXPECT_EQ(LiveRings(g.run), 1);
    // The clock is set to 0.085 s, not added to, or the second spent idle would still show in it.
    // One step of 0.05 s then leaves 0.035 s, so the next ring comes on the second step.
    EXPECT_EQ(probe.WakeClock(), 0.085f);
    probe.UpdateMomentum(0.05f);
    EXPECT_EQ(LiveRings(g.run), 1);
    probe.UpdateMomentum(0.05f);
    EXPECT_EQ(LiveRings(g.run), 2);
}

}  // namespace
}  // namespace Korvane
