// The dash and the skill: what each sets, their recharge times and when they are refused.
#include <gtest/gtest.h>

#include <cmath>

#include "player_ship_effects.h"

namespace Korvane {
namespace {

// One step of the driver, 1/60 s: thirty of them make the half second used in the dash test.
constexpr float Frame = engine::HeadlessDriver::FrameSeconds;

TEST(PlayerDash, SetsItsTimersPlaysTheRamSoundAndRings) {
    struct Case {
        int ramRank;
        float recharge;
        int tacticEffects;
    };
    // Each rank of Ram takes 1.1 s, a fifth of the base 5.5 s, off the recharge: 5.5, 4.4, 3.3.
    // The tactic's own effect appears from rank 1 and is counted once per dash, whatever the rank.
    for (const Case c : {Case{0, 5.5f, 0}, Case{1, 4.4f, 1}, Case{2, 3.3f, 1}}) {
        SCOPED_TRACE(c.ramRank);
        BattleRun run;
        run.StartFighting();
        NavalCombatProbe probe = run.Probe();
        probe.Tactics()[static_cast<size_t>(NavalTactic::Ram)] = c.ramRank;
        EXPECT_FLOAT_EQ(run.combat->DashRechargeSeconds(), c.recharge);
        // Sounds played while the battle was starting would otherwise be counted with the dash's
        // single one.
        run.audio.ClearPlayed();
        run.combat->Dash();
        EXPECT_FLOAT_EQ(probe.DashTime(), 0.48f);
        EXPECT_FLOAT_EQ(probe.Invulnerable(), 0.45f);
        EXPECT_FLOAT_EQ(run.combat->DashCooldown(), c.recharge);
        EXPECT_EQ(run.combat->TacticEffectsTriggered(), c.tacticEffects);
        ASSERT_EQ(run.audio.Played().size(), 1u);
        EXPECT_EQ(run.audio.Played()[0].clip, run.settings.content->ramSound);
        EXPECT_FLOAT_EQ(run.audio.Played()[0].volume, 0.9f * 0.62f);
        // The dash's own ring, and with the Ram tactic the ring of its shock wave.
        EXPECT_EQ(LiveRings(run), c.ramRank >= 1 ? 2 : 1);
    }
}

// For 0.48 s of step time the ship runs at 29 m/s; the first 0.45 s of it no hit lands.
TEST(PlayerDash, RunsAtDashSpeedForItsTimeThenCruisesAgain) {
    // In a validation run the keys don't reach the ship, so nothing but the dash moves it. Calling
    // Dash directly still works there.
    BattleRun run(BattleRun::Validation());
    run.StartFighting();
    run.combat->Dash();
    run.Steps(1);
    EXPECT_NEAR(glm::length(run.Probe().PlayerVelocity()), 29.0f, 1e-3f);
    // At 1/60 s a step, 0.48 s runs out during the 29th step. The timer stops at 0 instead of
    // going below it, and with no stick input the speed drops straight back to nothing.
    run.Steps(29);  // 0.5 s in all: the dash is over and nothing steers
    EXPECT_FLOAT_EQ(run.Probe().DashTime(), 0.0f);
    EXPECT_NEAR(glm::length(run.Probe().PlayerVelocity()), 0.0f, 1e-4f);
}

TEST(PlayerDash, TheSpaceKeyDashesInTheStep) {
    BattleRun run;
    run.StartFighting();
    run.driver.TapKey(engine::Key::Space);
    run.Steps(1);
    // Both timers still hold their full values after the step, so the step that starts a dash
    // doesn't also count it down.
    EXPECT_FLOAT_EQ(run.Probe().DashTime(), 0.48f);
    EXPECT_FLOAT_EQ(run.combat->DashCooldown(), 5.5f);
}

// Only the key path is closed in a validation run: both taps are dropped, so neither manoeuvre
// starts and no cooldown begins.
TEST(PlayerDash, AValidationRunIgnoresTheDashAndSkillKeys) {
    BattleRun run(BattleRun::Validation());
    run.StartFighting();
    run.driver.TapKey(engine::Key::Space);
    run.driver.TapKey(engine::Key::E);
    run.Steps(1);
    EXPECT_EQ(run.Probe().DashTime(), 0.0f);
    EXPECT_EQ(run.combat->SkillCooldown(), 0.0f);
}

TEST(PlayerSkill, RechargeTimeFollowsTierAndCoilAtOnce) {
    struct Case {
        int tier;
        int coil;
        float seconds;
    };
    // Tier and coil change together from row to row: two tiers and ten coil levels take off 3.5 s,
    // giving 22, 18.5 and 15.
    for (const Case c : {Case{1, 0, 22.0f}, Case{3, 10, 18.5f}, Case{5, 20, 15.0f}}) {
        SCOPED_TRACE(c.tier);
        BattleRun run;
        run.StartFighting();
        NavalCombatProbe probe = run.Probe();
        std::array<int, NavalBalance::ModuleCount> levels{};
        levels[static_cast<size_t>(NavalModule::Coil)] = c.coil;
        probe.SetModules(levels);
        probe.Tier() = c.tier;
        EXPECT_FLOAT_EQ(run.combat->SkillRechargeSeconds(), c.seconds);
        // The recharge time is worked out when the skill fires and copied into the cooldown, so
        // tier and modules must be set before this call.
        run.combat->Skill();
        EXPECT_FLOAT_EQ(run.combat->SkillCooldown(), c.seconds);
        // A running cooldown keeps its value when the tier changes.
        probe.Tier() = c.tier == 5 ? 4 : c.tier + 1;
        EXPECT_FLOAT_EQ(run.combat->SkillCooldown(), c.seconds);
    }
}

TEST(PlayerSkill, ShakesKicksAndSlowsTheNextStepsWithItsSound) {
    BattleRun run;
    run.StartFighting();
    NavalCombatProbe probe = run.Probe();
    probe.Shake() = 0.6f;  // replaced, not raised
    run.audio.ClearPlayed();
    run.combat->Skill();
    EXPECT_FLOAT_EQ(probe.Shake(), 0.35f);
    EXPECT_FLOAT_EQ(probe.CameraKick(), 0.9f);
    EXPECT_FLOAT_EQ(probe.FeedbackSlow(), 0.075f);
    ASSERT_EQ(run.audio.Played().size(), 1u);
    EXPECT_EQ(run.audio.Played()[0].clip, run.settings.content->skillSound);
    EXPECT_FLOAT_EQ(run.audio.Played()[0].volume, 0.9f * 0.72f);
    const float before = run.combat->Elapsed();
    // The slowdown of 0.075 s outlasts this one frame, so the whole step runs at 0.35 of its
    // length: about 0.0058 s of battle time instead of 0.0167 s.
    run.Steps(1);
    EXPECT_FLOAT_EQ(run.combat->Elapsed() - before, Frame * 0.35f);
}

// Every 30°, the first along world +z, whichever way the ship points.
TEST(PlayerSkill, FiresARingOfTwelveShellsFromAboveTheShip) {
    BattleRun run;
    run.StartFighting();
    NavalCombatProbe probe = run.Probe();
    // The ship is moved off the origin and turned by 70° so that a ring laid out from its heading
    // would fail the direction checks.
    run.combat->Player()->SetPositionAndRotation({3.0f, 0.0f, -2.0f}, engine::Euler(0.0f, 70.0f, 0.0f));
    // With the cursor at 0 the twelve shells fill slots 0 to 11 in firing order, which lets the
    // loop match slot i to angle i × 30°.
    probe.ShotCursor() = 0;
    run.combat->Skill();
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const Shot& shot = probe.Shots()[static_cast<size_t>(i)];
        ASSERT_TRUE(shot.root->Object().ActiveSelf());
        // The angle is measured from +z towards +x, hence sine for x and cosine for z. Shell 3 is
        // at 90° and flies at (22, 0, 0).
        const float theta = static_cast<float>(i) * 30.0f * engine::DegToRad;
        EXPECT_NEAR(shot.velocity.x, 22.0f * std::sin(theta), 1e-4f);
        EXPECT_NEAR(shot.velocity.z, 22.0f * std::cos(theta), 1e-4f);
        EXPECT_FALSE(shot.hostile);
        EXPECT_FLOAT_EQ(shot.splash, 0.6f);
        EXPECT_NEAR(shot.root->Position().y, 1.2f, 1e-5f);
    }
    // The next slot is untouched, so the ring has exactly twelve shells and no extra one closes
    // the circle.
    EXPECT_FALSE(probe.Shots()[12].root->Object().ActiveSelf());
}

TEST(PlayerSkill, AFullShotPoolSkipsTheRingButNotTheRest) {
    BattleRun run;
    run.StartFighting();
    NavalCombatProbe probe = run.Probe();
    // A life above zero marks a slot as in use. With every slot taken the ring finds no room, and
    // flying shells are not recycled for it.
    for (Shot& shot : probe.Shots()) shot.life = 1.0f;
    run.combat->Skill();
    // The cooldown is charged in full, 22 s for tier 1 without coil, even though no shell could be
    // fired.
    EXPECT_FLOAT_EQ(run.combat->SkillCooldown(), 22.0f);
    EXPECT_FLOAT_EQ(probe.CameraKick(), 0.9f);
}

TEST(PlayerManoeuvres, AreRefusedAfterTheEndWhilePausedDuringCinematicsAndWhileRecharging) {
    struct Case {
        const char* name;
        void (*hold)(BattleRun&);
    };
    const Case cases[] = {
        {"after the end", [](BattleRun& run) { run.Probe().Finish(false); }},
        {"paused", [](BattleRun& run) { run.combat->TogglePause(); }},
        {"opening", [](BattleRun& run) { run.Probe().OpeningClock() = 3.0f; }},
        {"boss intro", [](BattleRun& run) { run.Probe().Intro() = 2.0f; }},
        {"recharging",
         [](BattleRun& run) {
             // Both cooldowns are set because every case tries both manoeuvres; any time left is
             // enough to refuse them.
             run.Probe().DashCooldown() = 1.0f;
             run.Probe().SkillCooldown() = 1.0f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleRun run;
        run.StartFighting();
        c.hold(run);
        NavalCombatProbe probe = run.Probe();
        // Read after the hold, since the recharging case sets them to 1. A refused call must leave
        // that value alone rather than restart it.
        const float dashCooldown = probe.DashCooldown();
        const float skillCooldown = probe.SkillCooldown();
        run.audio.ClearPlayed();
        run.combat->Dash();
        run.combat->Skill();
        EXPECT_EQ(probe.DashTime(), 0.0f);
        EXPECT_EQ(probe.Invulnerable(), 0.0f);
        EXPECT_EQ(probe.DashCooldown(), dashCooldown);
        EXPECT_EQ(probe.SkillCooldown(), skillCooldown);
        EXPECT_EQ(probe.CameraKick(), 0.0f);
        EXPECT_TRUE(run.audio.Played().empty());
        EXPECT_EQ(LiveRings(run), 0);
        NavalCombatProbe::ClearHostCover();
    }
}

}  // namespace
}  // namespace Korvane
