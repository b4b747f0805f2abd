/*
 * Starts battle scenes on a prepared in-memory store and checks which campaign they read, what
 * they write back and in what order. The stored entries are in place before the scene starts;
 * start-up reads them and migrates older formats, and the tests compare the resulting state with
 * the recorder's log. That log also holds what start-up wrote, so clearing it just before an
 * action isolates that action's writes. Moving to another stage or starting over asks for a scene
 * reload, which is carried out on the next step; until then the old scene must not save.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "battle_run.h"
#include "engine/core/runtime.h"

namespace Korvane {
namespace {

using Levels = std::array<int, NavalBalance::ModuleCount>;
using Lines = std::vector<std::string>;

// The campaign as the running battle reports it after start-up, which can differ from the stored
// keys: tier and cannon follow the module levels, so a stored tier 3 and cannon 2 with 16 levels
// read as 1 and 2.
struct CampaignRead {
    int stage;
    int cleared;
    int tier;
    int cannon;
    int gold;
    Levels modules;
};

// One stored campaign with the state it must load as and the exact log it must leave. An empty
// `writes` is a check too: start-up may write nothing, not even a flush.
struct CampaignCase {
    const char* name;
    std::vector<StoredEntry> stored;
    CampaignRead read;
    Lines writes;
};

// What a migration writes, in its order: the legacy record, the module version and levels, the gold.
Lines Migration(const std::string& legacyJson, const Levels& levels, int gold) {
    // The legacy record holds the levels before the caps are applied, while `levels` and `gold`
    // are the values after the regrant. The two differ when a refund was paid, so the JSON is
    // passed in ready-made and not built from `levels`.
    Lines lines{"Naval.LegacyBalanceSave=" + legacyJson, "Naval.ModVersion=2"};
    for (int i = 0; i < NavalBalance::ModuleCount; ++i)
        lines.push_back("Naval.Mod." + std::to_string(i) + "=" + std::to_string(levels[i]));
    lines.push_back("Naval.Gold=" + std::to_string(gold));
    lines.push_back("flush");
    return lines;
}

// Takes the entries by value, so a case can pass a braced list and get it back marked as the
// current format, which start-up reads without migrating.
std::vector<StoredEntry> Version2(std::vector<StoredEntry> entries) {
    entries.push_back({"Naval.ModVersion", 2});
    return entries;
}

// Gives every module the same level under a chosen version: version 1 makes start-up migrate,
// version 2 makes it take the levels as they are.
std::vector<StoredEntry> AllModules(int version, int level, std::vector<StoredEntry> entries) {
    entries.push_back({"Naval.ModVersion", version});
    for (int i = 0; i < NavalBalance::ModuleCount; ++i)
        entries.push_back({"Naval.Mod." + std::to_string(i), level});
    return entries;
}

// The battle scene started on a store holding these keys: its start-up reads the campaign.
struct Battle {
    // Must stay the first member: members are initialised in declaration order, and both `combat`
    // and `probe` are built from the started run.
    BattleRun run;
    NavalCombat& combat;
    NavalCombatProbe probe;

    // Starting the run inside the initialiser list means the campaign has been read, and any
    // migration written, by the time the constructor returns. `stagePreview` only matters for a
    // validation run.
    explicit Battle(const std::vector<StoredEntry>& stored, bool validationRun = false, int stagePreview = 0)
        : run(validationRun ? BattleRun::Validation(stagePreview) : BattleRun::Campaign(), stored),
          combat(*run.Start().combat),
          probe(combat) {}
};

TEST(CampaignPersistence, ReadsTheStoredCampaignAndWritesOnlyWhatAMigrationNeeds) {
    // Old points are dealt round the six modules: 16 gives two each with four left over, so
    // 3,3,3,3,2,2. At stage 1 the caps leave four levels, 1,1,1,1,0,0, and the rest is paid back:
    // six levels of 8 refund 16040, so 100 gold becomes 16140. The same refund on 2147480000 would
    // pass INT_MAX by more than 12000, so it stops there.
    const CampaignCase cases[] = {
        {"fresh install",
         {},
         {1, 0, 1, 1, 0, {0, 0, 0, 0, 0, 0}},
         Migration(R"({"stage":1,"gold":0,"tier":1,"cannon":1,"modules":[0,0,0,0,0,0]})", {0, 0, 0, 0, 0, 0},
                   0)},
        {"oldest format, tier 3 and cannon 2: 16 points dealt round the modules",
         {{"Naval.Stage", 10}, {"Naval.Tier", 3}, {"Naval.Cannon", 2}, {"Naval.Gold", 50}},
         {10, 9, 1, 2, 50, {3, 3, 3, 3, 2, 2}},
         Migration(R"({"stage":10,"gold":50,"tier":3,"cannon":2,"modules":[3,3,3,3,2,2]})",
                   {3, 3, 3, 3, 2, 2}, 50)},
        {"oldest format, tier 5 and cannon 8: 42 points, seven each",
         {{"Naval.Stage", 30}, {"Naval.Tier", 5}, {"Naval.Cannon", 8}},
         {30, 29, 2, 3, 0, {7, 7, 7, 7, 7, 7}},
         Migration(R"({"stage":30,"gold":0,"tier":5,"cannon":8,"modules":[7,7,7,7,7,7]})", {7, 7, 7, 7, 7, 7},
                   0)},
        {"oldest format out of range: tier 9 and cannon 0 read as 5 and 1, negative gold as 0",
         {{"Naval.Stage", 1}, {"Naval.Tier", 9}, {"Naval.Cannon", 0}, {"Naval.Gold", -5}},
         {1, 0, 1, 1, 11222, {1, 1, 1, 1, 0, 0}},
         Migration(R"({"stage":1,"gold":0,"tier":5,"cannon":1,"modules":[7,7,7,7,7,7]})", {1, 1, 1, 1, 0, 0},
                   11222)},
        {"version 1 at stage 1, levels stored as 12: read as 8, regranted within the caps with a refund",
         AllModules(1, 12, {{"Naval.Stage", 1}, {"Naval.Gold", 100}}),
         {1, 0, 1, 1, 16140, {1, 1, 1, 1, 0, 0}},
         Migration(R"({"stage":1,"gold":100,"tier":1,"cannon":1,"modules":[8,8,8,8,8,8]})",
                   {1, 1, 1, 1, 0, 0}, 16140)},
        {"a refund never carries the gold past the largest int",
         AllModules(1, 8, {{"Naval.Gold", 2147480000}}),
         {1, 0, 1, 1, INT_MAX, {1, 1, 1, 1, 0, 0}},
         Migration(R"({"stage":1,"gold":2147480000,"tier":1,"cannon":1,"modules":[8,8,8,8,8,8]})",
                   {1, 1, 1, 1, 0, 0}, INT_MAX)},
        {"version 2 clamps each level to 0..20 and writes nothing",
         Version2({{"Naval.Stage", 4}, {"Naval.Mod.3", 25}, {"Naval.Mod.0", -2}, {"Naval.Gold", 70}}),
         {4, 3, 1, 2, 70, {0, 0, 0, 20, 0, 0}},
         {}},
        {"a version above 2 is the current format",
         {{"Naval.ModVersion", 7}, {"Naval.Mod.1", 15}, {"Naval.Mod.5", 3}},
         {1, 0, 1, 2, 0, {0, 15, 0, 0, 0, 3}},
         {}},
        {"stage 0 is played as stage 1", Version2({{"Naval.Stage", 0}}), {1, 0, 1, 1, 0, {}}, {}},
        {"stage 31 is played as stage 30", Version2({{"Naval.Stage", 31}}), {30, 29, 1, 1, 0, {}}, {}},
        {"without a cleared stage the one before the current counts as cleared",
         Version2({{"Naval.Stage", 5}}),
         {5, 4, 1, 1, 0, {}},
         {}},
        {"the cleared stage is taken as stored",
         Version2({{"Naval.Stage", 5}, {"Naval.Cleared", 12}}),
         {5, 12, 1, 1, 0, {}},
         {}},
    };
    for (const CampaignCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new battle for each case brings its own empty store, so no key or log line carries
        // over from the case before.
        Battle battle(c.stored);
        const CampaignRecorder& recorder = battle.run.store;
        const CampaignRead read{battle.combat.StageNumber(), battle.probe.HighestCleared(),
                                battle.combat.Tier(),        battle.combat.CannonLevel(),
                                battle.combat.Gold(),        battle.probe.Modules()};
        EXPECT_EQ(read.stage, c.read.stage);
        EXPECT_EQ(read.cleared, c.read.cleared);
        EXPECT_EQ(read.tier, c.read.tier);
        EXPECT_EQ(read.cannon, c.read.cannon);
        EXPECT_EQ(read.gold, c.read.gold);
        EXPECT_EQ(read.modules, c.read.modules);
        // Comparing the whole log catches a missing line, an extra one and a changed order alike.
        EXPECT_EQ(recorder.writes, c.writes);
        // Has to be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(battle.combat.StageData().has_value());
        EXPECT_EQ(battle.combat.StageData()->Number, c.read.stage);
    }
}

TEST(CampaignPersistence, AValidationRunReadsAtMostTheStageAndWritesNothing) {
    struct Case {
        int stagePreview;
        int stage;
        Lines reads;
    };
    // Without a preview the stored stage 7 is the one key read. A preview of 12 replaces it, so
    // nothing is read at all, and 45 is brought down to the last stage, 30.
    const Case cases[] = {{0, 7, {"Naval.Stage"}}, {12, 12, {}}, {45, 30, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stagePreview);
        // Every ignored key holds a value unlike its default, so the gold of 0 and tier of 1
        // expected below show that the stored campaign was left alone.
        Battle battle(AllModules(2, 9, {{"Naval.Stage", 7}, {"Naval.Gold", 900}, {"Naval.Tier", 4}}),
                      /*validationRun=*/true, c.stagePreview);
        CampaignRecorder& recorder = battle.run.store;
        EXPECT_EQ(battle.combat.StageNumber(), c.stage);
        EXPECT_EQ(recorder.reads, c.reads);
        EXPECT_EQ(battle.combat.Gold(), 0);
        EXPECT_EQ(battle.combat.Tier(), 1);
        EXPECT_EQ(battle.combat.CannonLevel(), 1);
        EXPECT_EQ(battle.combat.TotalModules(), 0);
        // Stays 0 even at stage 7, where a campaign without a stored cleared stage would count 6.
        EXPECT_EQ(battle.probe.HighestCleared(), 0);

        // Both calls write in a campaign run; here each must leave the log empty.
        battle.probe.Save();
        battle.combat.StartNewCampaign();
        EXPECT_TRUE(recorder.writes.empty());
    }
}

TEST(CampaignPersistence, SaveWritesTheWholeCampaignInOrderAndFlushes) {
    Battle battle(Version2({{"Naval.Stage", 31}, {"Naval.Gold", 40}, {"Naval.Cleared", 17}}));
    CampaignRecorder& recorder = battle.run.store;
    // Levels 1 to 6 add up to 21, which gives the tier 2 and cannon 2 in the expected log although
    // neither was stored. The stage shows the clamp from start-up: 31 went in, 30 is saved.
    battle.probe.SetModules({1, 2, 3, 4, 5, 6});
    recorder.ClearLog();
    battle.probe.Save();
    EXPECT_EQ(recorder.writes,
              (Lines{"Naval.Gold=40", "Naval.Stage=30", "Naval.Cleared=17", "Naval.Tier=2", "Naval.Cannon=2",
                     "Naval.ModVersion=2", "Naval.Mod.0=1", "Naval.Mod.1=2", "Naval.Mod.2=3", "Naval.Mod.3=4",
                     "Naval.Mod.4=5", "Naval.Mod.5=6", "flush"}));
}

}  // namespace
}  // namespace Korvane

namespace Korvane {
namespace {

// A win stores the next stage and flushes before the reload, so the rebuilt scene finds it in the
// store. Stage 30 is the last: winning it stores 30 again and still reloads, so it can be
// replayed.
TEST(CampaignPersistence, NextStageStoresTheFollowingStageOnlyAfterAWin) {
    struct Case {
        int stage;
        bool won;
        Lines writes;
        bool reloads;
    };
    const Case cases[] = {
        {29, true, {"Naval.Stage=30", "flush"}, true},
        {30, true, {"Naval.Stage=30", "flush"}, true},
        {12, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        BattleRun battle(Version2({{"Naval.Stage", c.stage}}));
        battle.StartFighting();
        if (c.won) battle.Probe().Finish(true);
        // Drops what start-up and the finish may have logged, leaving only the writes of
        // NextStage.
        battle.store.ClearLog();
        battle.combat->NextStage();
        EXPECT_EQ(battle.store.writes, c.writes);
        // NextStage only asks for the reload. The scene count moves with the following step, from
        // 1 to 2, and stays at 1 when the battle was not won.
        EXPECT_EQ(engine::SceneManager::ReloadPending(), c.reloads);
        battle.Steps(1);
        EXPECT_EQ(battle.driver.GetRuntime().ScenesBuilt(), c.reloads ? 2 : 1);
    }
}

// The reload goes ahead as in a campaign, but the log stays empty over the whole run, start-up and
// finish included.
TEST(CampaignPersistence, AValidationRunStillMovesOnButStoresNoStage) {
    BattleRun battle(BattleRun::Validation(), Version2({{"Naval.Stage", 3}}));
    battle.Start();
    battle.Probe().Finish(true);
    battle.combat->NextStage();
    EXPECT_TRUE(battle.store.writes.empty());
    EXPECT_TRUE(engine::SceneManager::ReloadPending());
}

// The reload's stage must stand: neither the engine's quit nor a host cover of the old scene in the
// same frame may write the old stage back.
TEST(CampaignPersistence, NothingOfTheOldSceneIsSavedOnceAReloadIsAskedFor) {
    BattleRun battle(Version2({{"Naval.Stage", 9}}));
    battle.StartFighting();
    battle.Probe().Finish(true);
    battle.store.ClearLog();
    battle.combat->NextStage();
    // From here on, quit, pause, the browser's pause and resume, and a direct Save each get a
    // chance to write stage 9 over the 10 just stored.
    battle.driver.ApplicationQuit();
    battle.driver.ApplicationPause(true);
    battle.combat->BrowserPause();
    battle.combat->BrowserResume();
    battle.Probe().Save();
    EXPECT_EQ(battle.store.writes, (Lines{"Naval.Stage=10", "flush"}));
    // The step carries out the pending reload; starting the new scene then reads the stage back
    // from the store, which shows that 10 really survived.
    battle.Steps(1);
    battle.Start();
    EXPECT_EQ(battle.combat->StageNumber(), 10);
}

TEST(CampaignPersistence, ANewCampaignArchivesTheOldOneAndStartsOverFromStageOne) {
    std::vector<StoredEntry> stored =
        AllModules(2, 3, {{"Naval.Stage", 8}, {"Naval.Gold", 500}, {"Naval.Cleared", 7}});
    BattleRun battle(stored);
    battle.StartFighting();
    battle.Probe().AwardGold(150);  // gold earned in this battle so far counts
    battle.store.ClearLog();
    battle.combat->StartNewCampaign();
    // The archive has to come before the resets, since those overwrite the keys it describes. Its
    // gold is the live total, 500 stored plus 150 earned, and not the stored value.
    EXPECT_EQ(
        battle.store.writes,
        (Lines{
            R"(Naval.PreviousCampaign={"version":2,"stage":8,"gold":650,"cleared":7,"modules":[3,3,3,3,3,3]})",
            "Naval.Stage=1", "Naval.Cleared=0", "Naval.Gold=0", "Naval.Tier=1", "Naval.Cannon=1",
            "Naval.ModVersion=2", "Naval.Mod.0=0", "Naval.Mod.1=0", "Naval.Mod.2=0", "Naval.Mod.3=0",
            "Naval.Mod.4=0", "Naval.Mod.5=0", "flush"}));
    battle.Steps(1);
    battle.Start();
    // The reload builds the second scene, and that scene reads the reset keys, so the zeros below
    // come from the store and not from the old battle's memory.
    EXPECT_EQ(battle.driver.GetRuntime().ScenesBuilt(), 2);
    EXPECT_EQ(battle.combat->StageNumber(), 1);
    EXPECT_EQ(battle.combat->Gold(), 0);
    EXPECT_EQ(battle.combat->TotalModules(), 0);
    EXPECT_EQ(battle.Probe().HighestCleared(), 0);
}

}  // namespace
}  // namespace Korvane
