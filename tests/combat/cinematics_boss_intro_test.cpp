// The boss's arrival and its intro: shells cleared, ships hidden and shown again, the portrait camera
// and skipping.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle_run.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"

namespace Korvane {
namespace {

constexpr float Frame = engine::HeadlessDriver::FrameSeconds;

bool AllEnabled(const std::vector<engine::Renderer*>& renderers) {
    return !renderers.empty() &&
           std::all_of(renderers.begin(), renderers.end(), [](auto* r) { return r->Enabled(); });
}

bool NoneEnabled(const std::vector<engine::Renderer*>& renderers) {
    return std::none_of(renderers.begin(), renderers.end(), [](auto* r) { return r->Enabled(); });
}

// A battle with the opening packs at sea and shells in flight; Arrive() does what the step's boss trigger
// does.
class BossIntro : public ::testing::Test {
protected:
    BossIntro() {
        run.StartFighting();
        run.Steps(1);
        NavalCombatProbe probe = Probe();
        probe.Launch({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 20.0f}, false, 10.0f, 0.0f);
        probe.Launch({5.0f, 1.0f, 5.0f}, {0.0f, 0.0f, -20.0f}, true, 10.0f, 0.0f);
        for (Enemy& enemy : probe.Enemies())
            if (enemy.alive) raiders.push_back(&enemy);
    }
    NavalCombatProbe Probe() { return run.Probe(); }
    void Arrive() { Probe().BeginBossArrival(); }
    std::vector<engine::Renderer*> Player() {
        return run.combat->Player()->Object().GetComponentsInChildren<engine::Renderer>();
    }

    BattleRun run;
    std::vector<Enemy*> raiders;
};

TEST_F(BossIntro, TheArrivalClearsTheShellsHidesTheShipsAndTurnsThePortraitCameraOn) {
    ASSERT_GE(raiders.size(), 2u);
    // One raider sinking as the boss arrives is left as it is.
    Enemy& sinking = *raiders.back();
    sinking.alive = false;
    sinking.sink = 1.0f;
    run.audio.ClearPlayed();
    Arrive();

    NavalCombatProbe probe = Probe();
    ASSERT_NE(probe.Boss(), nullptr);
    EXPECT_TRUE(probe.Boss()->isBoss);
    EXPECT_TRUE(probe.BossSpawned());
    EXPECT_TRUE(run.combat->CinematicActive());
    EXPECT_FLOAT_EQ(probe.Intro(), 4.5f);
    for (const Shot& shot : probe.Shots()) {
        EXPECT_LE(shot.life, 0.0f);
        EXPECT_FALSE(shot.root->Object().ActiveSelf());
    }
    for (Enemy* raider : raiders) {
        if (raider != &sinking) {
            EXPECT_TRUE(NoneEnabled(raider->renderers));
        }
    }
    EXPECT_TRUE(AllEnabled(sinking.renderers));
    EXPECT_TRUE(NoneEnabled(Player()));
    EXPECT_TRUE(AllEnabled(probe.Boss()->renderers));
    ASSERT_NE(probe.PortraitCamera(), nullptr);
    EXPECT_TRUE(probe.PortraitCamera()->Enabled());
    ASSERT_EQ(run.audio.Played().size(), 1u);
    EXPECT_EQ(run.audio.Played()[0].clip, run.settings.content->skillSound);
    EXPECT_FLOAT_EQ(run.audio.Played()[0].volume, 0.9f * 0.48f);
}

TEST_F(BossIntro, RunsFourAndAHalfSecondsOfStepsThenShowsEverythingAgain) {
    // A warning line that is off at the arrival stays off; one that is on comes back.
    raiders[0]->warning->SetEnabled(true);
    raiders[1]->warning->SetEnabled(false);
    Arrive();
    const float elapsed = run.combat->Elapsed();
    int frames = 0;
    while (run.combat->CinematicActive()) {
        EXPECT_EQ(run.combat->Elapsed(), elapsed);
        EXPECT_TRUE(NoneEnabled(Player()));
        run.Steps(1);
        ++frames;
    }
    EXPECT_GE(frames, 270);
    EXPECT_LE(frames, 271);
    EXPECT_TRUE(AllEnabled(Player()));
    EXPECT_TRUE(raiders[0]->warning->Enabled());
    EXPECT_FALSE(raiders[1]->warning->Enabled());
    EXPECT_TRUE(AllEnabled(raiders[2]->renderers));
    EXPECT_FALSE(Probe().PortraitCamera()->Enabled());
    // The step that ended the intro still belonged to it; the next one is a full step.
    EXPECT_EQ(run.combat->Elapsed(), elapsed);
    run.Steps(1);
    EXPECT_FLOAT_EQ(run.combat->Elapsed(), elapsed + Frame);
}

TEST_F(BossIntro, ASkipShowsEverythingAgainAndASecondSkipDoesNothing) {
    Arrive();
    run.Steps(30);
    run.combat->SkipCinematic();
    EXPECT_FALSE(run.combat->CinematicActive());
    EXPECT_TRUE(AllEnabled(Player()));
    EXPECT_TRUE(AllEnabled(raiders[0]->renderers));
    EXPECT_FALSE(Probe().PortraitCamera()->Enabled());
    const float elapsed = run.combat->Elapsed();
    run.combat->SkipCinematic();
    run.Steps(1);
    EXPECT_FLOAT_EQ(run.combat->Elapsed(), elapsed + Frame);
}

TEST_F(BossIntro, ARendererDestroyedWhileHiddenIsPassedOver) {
    Arrive();
    run.Scene().Destroy(*raiders[0]->renderers.front());
    run.Steps(1);  // the destroy takes effect at the end of the frame
    run.combat->SkipCinematic();
    EXPECT_TRUE(AllEnabled(Player()));
}

}  // namespace
}  // namespace Korvane
