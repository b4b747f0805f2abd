#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_run.h"
#include "engine/audio/audio_listener.h"
#include "hud/combat_hud.h"
#include "hud/mobile_helm.h"

namespace Korvane {
namespace {

bool Saved(const CampaignRecorder& store) {
    return !store.writes.empty() && store.writes.back() == "flush";
}

// Row "user" of the pause sources: the toggle, and what refuses it.
TEST(PauseSources, UserToggleIsRefusedDuringTheCinematicsTheWorkshopATacticChoiceAndAfterTheEnd) {
    struct Case {
        const char* name;
        bool skipOpening;
        void (*hold)(BattleRun&);
        bool toggles;
    };
    const Case cases[] = {
        {"in combat", true, [](BattleRun&) {}, true},
        {"during the opening", false, [](BattleRun&) {}, false},
        {"during the boss intro", true, [](BattleRun& run) { run.Probe().BeginBossArrival(); }, false},
        {"in the workshop", true, [](BattleRun& run) { run.combat->SetWorkshop(true); }, false},
        {"choosing a tactic", true, [](BattleRun& run) { run.Probe().OpenTacticChoice(); }, false},
        {"after the end", true, [](BattleRun& run) { run.Probe().Finish(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleRun run;
        c.skipOpening ? run.StartFighting() : run.Start();
        c.hold(run);
        const bool before = run.combat->Paused();
        run.combat->TogglePause();
        EXPECT_EQ(run.combat->Paused(), c.toggles ? !before : before);
        if (!c.toggles) continue;
        run.combat->TogglePause();
        EXPECT_EQ(run.combat->Paused(), before);
    }
}

// Row "workshop": it restores the pause it found, and refuses after the end or during a choice.
TEST(PauseSources, TheWorkshopGivesBackThePauseItFound) {
    for (const bool userPaused : {false, true}) {
        SCOPED_TRACE(userPaused ? "paused by the user first" : "running");
        BattleRun run;
        run.StartFighting();
        if (userPaused) run.combat->TogglePause();
        run.combat->SetWorkshop(true);
        EXPECT_TRUE(run.combat->WorkshopOpen());
        EXPECT_TRUE(run.combat->Paused());
        run.combat->SetWorkshop(true);  // already open: the remembered state stays
        run.combat->SetWorkshop(false);
        EXPECT_FALSE(run.combat->WorkshopOpen());
        EXPECT_EQ(run.combat->Paused(), userPaused);
        run.combat->SetWorkshop(false);  // already closed
        EXPECT_EQ(run.combat->Paused(), userPaused);
    }
    for (const bool choosing : {false, true}) {
        SCOPED_TRACE(choosing ? "choosing a tactic" : "ended");
        BattleRun run;
        run.StartFighting();
        choosing ? run.Probe().OpenTacticChoice() : run.Probe().Finish(false);
        const bool before = run.combat->Paused();
        run.combat->SetWorkshop(true);
        EXPECT_FALSE(run.combat->WorkshopOpen());
        EXPECT_EQ(run.combat->Paused(), before);
    }
}

// Row "host cover".
TEST(PauseSources, TheHostCoverRestoresThePauseItFoundAndSaves) {
    for (const bool userPaused : {false, true}) {
        SCOPED_TRACE(userPaused ? "paused by the user first" : "running");
        BattleRun run;
        run.StartFighting();
        if (userPaused) run.combat->TogglePause();
        run.store.ClearLog();
        run.combat->BrowserPause();
        EXPECT_TRUE(run.combat->Paused());
        EXPECT_TRUE(engine::AudioListener::Paused());
        EXPECT_TRUE(Saved(run.store));
        run.combat->BrowserResume();
        EXPECT_EQ(run.combat->Paused(), userPaused);
        EXPECT_FALSE(engine::AudioListener::Paused());
    }
}

// Row "application": it pauses and saves, and only the user's toggle resumes.
TEST(PauseSources, TheApplicationPauseHoldsUntilTheUserResumes) {
    BattleRun run;
    run.StartFighting();
    run.store.ClearLog();
    run.driver.ApplicationPause(true);
    EXPECT_TRUE(run.combat->Paused());
    EXPECT_TRUE(Saved(run.store));
    run.store.ClearLog();
    run.driver.ApplicationPause(false);
    run.Steps(3);
    EXPECT_TRUE(run.combat->Paused());
    EXPECT_TRUE(run.store.writes.empty());
    EXPECT_FLOAT_EQ(run.combat->Elapsed(), 0.0f);
    run.combat->TogglePause();
    EXPECT_FALSE(run.combat->Paused());
    run.Steps(1);
    EXPECT_GT(run.combat->Elapsed(), 0.0f);
}

TEST(PauseSources, AValidationRunIgnoresTheApplicationPauseAndSavesNothing) {
    BattleRun run(BattleRun::Validation());
    run.Start();
    run.driver.ApplicationPause(true);
    run.driver.ApplicationQuit();
    run.combat->BrowserPause();
    EXPECT_TRUE(run.combat->Paused());  // by the host cover alone
    run.combat->BrowserResume();
    EXPECT_FALSE(run.combat->Paused());
    EXPECT_TRUE(run.store.writes.empty());
}

TEST(PauseSources, TheApplicationQuitSavesUnlessThePlayerIsGone) {
    for (const bool playerGone : {false, true}) {
        SCOPED_TRACE(playerGone ? "player gone" : "player present");
        BattleRun run;
        run.StartFighting();
        if (playerGone) {
            run.Scene().Destroy(run.Scene().Find("Player Korvane")->GetTransform());
            run.Steps(1);
        }
        run.store.ClearLog();
        run.driver.ApplicationQuit();
        run.driver.ApplicationPause(true);
        run.combat->BrowserPause();
        EXPECT_EQ(Saved(run.store), !playerGone);
        EXPECT_EQ(run.combat->Paused(), true);
    }
}

TEST(HostHooks, ASecondCoverChangesNothingAndOneResumeRestoresWhatWasBeforeTheFirst) {
    for (const bool audioPausedBefore : {false, true}) {
        SCOPED_TRACE(audioPausedBefore ? "audio paused before" : "audio playing before");
        BattleRun run;
        run.StartFighting();
        engine::AudioListener::SetPause(audioPausedBefore);
        run.combat->BrowserPause();
        run.combat->TogglePause();  // the user may still flip the flag under the cover
        run.store.ClearLog();
        run.combat->BrowserPause();
        EXPECT_TRUE(run.store.writes.empty());
        run.combat->BrowserResume();
        EXPECT_FALSE(run.combat->Paused());
        EXPECT_EQ(engine::AudioListener::Paused(), audioPausedBefore);
        // Nothing is left to resume.
        run.combat->TogglePause();
        run.combat->BrowserResume();
        EXPECT_TRUE(run.combat->Paused());
        EXPECT_EQ(engine::AudioListener::Paused(), audioPausedBefore);
    }
}

TEST(HostHooks, ACoverSpansASceneReloadUntilTheHostUncovers) {
    BattleRun run;
    run.StartFighting();
    run.combat->BrowserPause();
    run.combat->Restart();
    run.store.ClearLog();
    run.Steps(1);           // the reload happens at the end of this frame
    run.driver.Step(0.0f);  // and the new scene starts with the next
    ASSERT_EQ(run.driver.GetRuntime().ScenesBuilt(), 2);
    // The new scene suspends itself at the end of its start-up, saving at once.
    EXPECT_TRUE(run.combat->Paused());
    EXPECT_TRUE(engine::AudioListener::Paused());
    EXPECT_TRUE(Saved(run.store));
    run.combat->BrowserResume();
    EXPECT_FALSE(run.combat->Paused());
    EXPECT_FALSE(engine::AudioListener::Paused());
    run.Steps(3);
    EXPECT_TRUE(run.combat->CinematicActive());  // the new battle's opening runs again
}

// A finger on the stick is lost with the page the host lays over the game, so both hooks let go of it:
// the ship must not sail on alone after the uncover.
TEST(HostHooks, CoverAndUncoverBothLetGoOfTheStick) {
    for (const bool uncover : {false, true}) {
        SCOPED_TRACE(uncover ? "uncover" : "cover");
        BattleRun run;
        run.StartFighting();
        if (uncover) run.combat->BrowserPause();
        MobileHelm& helm = *run.combat->Hud()->Helm();
        const engine::Vec2 rimLeft{46.0f, 145.0f};
        run.driver.PointerDown(0, rimLeft);
        run.Steps(1);
        ASSERT_NE(helm.Steering(), engine::Vec2(0.0f));
        uncover ? run.combat->BrowserResume() : run.combat->BrowserPause();
        EXPECT_EQ(helm.Steering(), engine::Vec2(0.0f));
    }
}

TEST(HostHooks, AnUncoverWithoutACoverDoesNothing) {
    BattleRun run;
    run.StartFighting();
    run.combat->TogglePause();
    run.combat->BrowserResume();
    EXPECT_TRUE(run.combat->Paused());
    EXPECT_FALSE(engine::AudioListener::Paused());
}

}  // namespace
}  // namespace Korvane
