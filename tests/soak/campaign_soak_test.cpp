// The whole campaign played from a fresh start, stage 1 to 30, by a scripted pilot through the game's
// own result button, which stores the next stage and reloads the scene. Every stage must be won, and
// the battles must not pile anything up: no battle holds more objects than the first did, the pools keep
// their sizes, and the memory the process holds between two battles stays where it was after the first.
//
// KORVANE_SOAK_LAPS=N plays the campaign N times over, each lap from a fresh campaign begun in the
// workshop; the figures are printed either way.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "campaign_pilot.h"
#include "combat/battle_content.h"
#include "combat/battle_loads.h"
#include "combat/battle_scene.h"
#include "combat/naval_combat_probe.h"
#include "engine/storage/saved_state.h"
#include "process_memory.h"
#include "rules/naval_stage.h"
#include "world/naval_world.h"

namespace Korvane {
namespace {

// Ten minutes of battle; the longest stage takes about three.
constexpr long FramesPerStageAtMost = 60L * 60 * 10;
// The heap between two battles may grow by this much past what it was after the first. Measured: 14 kB
// over a lap, 22 kB over three. A scene object with a mesh renderer left behind by every battle (0.8 kB)
// would add 23 kB over the 29 reloads of a lap, and so show above it.
constexpr size_t HeapAllowance = 32 * 1024;
// The resident set also moves with the allocator's own bookkeeping. Measured: 0.3 MB over a lap.
constexpr size_t ResidentAllowance = 2 * 1024 * 1024;

int Laps() {
    const char* laps = std::getenv("KORVANE_SOAK_LAPS");
    return laps ? std::max(1, std::atoi(laps)) : 1;
}

// The transform and everything under it.
int Subtree(const engine::Transform& root) {
    int n = 1;
    for (const engine::Transform* child : root.Children()) n += Subtree(*child);
    return n;
}

// A campaign on the headless driver with a save in memory and a sound device nobody hears. Each scene
// build first reads the memory, when the battle before is gone and the next not yet made.
struct Campaign {
    Campaign() {
        NavalCombatProbe::ClearHostCover();
        engine::Audio::Install(std::make_unique<MutedDevice>());
        engine::Random::Seed(1);
    }

    engine::ScopedSavedState save{std::make_unique<engine::KeyValueStore>()};
    BattleSettings settings{ContentPack(), false, 0, false};
    NavalCombat* combat = nullptr;
    ProcessMemory betweenBattles;
    engine::HeadlessDriver driver{[this](engine::Scene& scene) {
        betweenBattles = ProcessMemory::Now();
        combat = &BuildBattleScene(scene, settings);
    }};
};

// The ships afloat and where the battle stands, for a stage that was lost or would not end.
std::string Standing(NavalCombat& battle) {
    const engine::Vec3 at = battle.Player()->Position();
    std::string text = fmt::format(
        "after {:.0f} s: {} of {} sunk, {} deployed, hull {:.0f} of {:.0f}, ship at ({:.1f}, {:.1f})",
        battle.Elapsed(), battle.FleetKills(), battle.EnemyQuota(), battle.EnemiesDeployed(), battle.Hull(),
        battle.MaxHull(), at.x, at.z);
    for (const Enemy& e : NavalCombatProbe(battle).Enemies()) {
        if (!e.alive) continue;
        const engine::Vec3 there = e.root->Position();
        text += fmt::format("\n  {} of grade {}, hull {:.0f} of {:.0f}, at ({:.1f}, {:.1f})",
                            e.isBoss ? "flagship" : "raider", e.grade, e.hp, e.maxHp, there.x, there.z);
    }
    return text;
}

// One stage, as far as the soak looks at it.
struct StageFigures {
    int stage = 0;
    long frames = 0;
    // The most scene objects at any frame, and the most outside the coast and the ship's model: those
    // two are built from the stage's seed and the ship's tier, the rest is the battle's own.
    size_t peakObjects = 0;
    size_t peakBattleObjects = 0;
    // Entries of the shell, debris and ship pools when the battle was won.
    std::array<size_t, 3> pools{};
    ProcessMemory before;  // between the battle before and this one
};

TEST(CampaignSoak, EveryStageIsWonAndNoBattleLeavesMoreBehindThanTheFirst) {
    Campaign campaign;
    CampaignPilot pilot(campaign.driver);
    const engine::Runtime& runtime = campaign.driver.GetRuntime();
    long frames = 0;
    const auto frame = [&] {
        pilot.Fly(*campaign.combat);
        campaign.driver.Step();
        ++frames;
    };

    campaign.driver.Step();  // builds and starts the first battle
    std::vector<StageFigures> stages;
    const int laps = Laps();
    for (int lap = 0; lap < laps; ++lap) {
        for (int stage = 1; stage <= NavalStage::Count; ++stage) {
            NavalCombat& battle = *campaign.combat;
            ASSERT_EQ(battle.StageNumber(), stage) << "lap " << lap + 1;
            const int scene = runtime.ScenesBuilt();
            const size_t coast = static_cast<size_t>(Subtree(battle.World()->GetTransform()));
            StageFigures figures;
            figures.stage = stage;
            figures.before = campaign.betweenBattles;
            for (const long begun = frames; !battle.Won(); figures.frames = frames - begun) {
                ASSERT_FALSE(battle.Ended()) << "stage " << stage << " lost " << Standing(battle);
                ASSERT_LT(figures.frames, FramesPerStageAtMost)
                    << "stage " << stage << " unwon " << Standing(battle);
                frame();
                const size_t objects = campaign.driver.GetScene().Objects().size();
                const size_t model = static_cast<size_t>(Subtree(*NavalCombatProbe(battle).Ship()));
                figures.peakObjects = std::max(figures.peakObjects, objects);
                figures.peakBattleObjects = std::max(figures.peakBattleObjects, objects - coast - model);
            }
            NavalCombatProbe probe(battle);
            figures.pools = {probe.Shots().size(), probe.Sparks().size(), probe.Enemies().size()};
            stages.push_back(figures);
            std::printf(
                "lap %d stage %2d won in %5ld frames: tier %d, %zu objects at most (%zu of the battle's "
                "own), heap before it %zu kB\n",
                lap + 1, stage, figures.frames, battle.Tier(), figures.peakObjects, figures.peakBattleObjects,
                figures.before.heapBytes / 1024);

            // On to the next: the result button stores the stage and the reload builds it. The last
            // stage's button plays it again, and a new lap begins from the workshop of that replay.
            while (runtime.ScenesBuilt() == scene || campaign.combat->StageNumber() == 0) frame();
            if (stage < NavalStage::Count || lap + 1 == laps) continue;
            pilot.WantNewCampaign();
            for (const long replay = frames; campaign.combat->StageNumber() != 1;) {
                ASSERT_LT(frames - replay, FramesPerStageAtMost) << "no new campaign begun";
                frame();
            }
        }
    }
    // After the last battle, the scene of the replay that follows it is the one standing; the memory
    // its build read is the last between two battles.
    const ProcessMemory start = stages.front().before;
    const ProcessMemory end = campaign.betweenBattles;
    const ProcessMemory afterFirst = stages[1].before;

    const StageFigures& first = stages.front();
    size_t peak = 0;
    for (const StageFigures& stage : stages) {
        peak = std::max(peak, stage.peakObjects);
        EXPECT_LE(stage.peakBattleObjects, first.peakBattleObjects) << "stage " << stage.stage;
        EXPECT_EQ(stage.pools, first.pools) << "stage " << stage.stage;
    }
    EXPECT_LE(end.heapBytes, afterFirst.heapBytes + HeapAllowance);
    if (ProcessMemory::ResidentSetComparable) {
        EXPECT_LE(end.residentBytes, afterFirst.residentBytes + ResidentAllowance);
    }

    const CampaignPilot::Tally& done = pilot.Done();
    std::printf(
        "soak: %ld frames, %zu stages won, at most %zu objects in a battle; between battles heap %zu kB at "
        "the start, %zu kB after the first, %zu kB at the end; resident %zu, %zu, %zu kB\n",
        frames, stages.size(), peak, start.heapBytes / 1024, afterFirst.heapBytes / 1024,
        end.heapBytes / 1024, start.residentBytes / 1024, afterFirst.residentBytes / 1024,
        end.residentBytes / 1024);
    std::printf("pilot: %d tactics, %d upgrades, %d repairs, %d hull top-ups, %d dashes, %d skills\n",
                done.tactics, done.purchases, done.repairs, done.topUps, done.dashes, done.skills);
}

}  // namespace
}  // namespace Korvane
