// Steady battle frames on the headless driver make no heap allocation: the game's whole side of a frame
// (input, behaviours, the combat step, the HUD) at normal load and at peak, once a warm-up has let every
// pool, list and label reach the size it keeps. This program counts with its own operator new, on this
// thread only, between the marks; a failure prints where the first allocations were made.
#include <gtest/gtest.h>

#include <string>

#include "combat/battle_loads.h"
#include "heap_counter.h"

namespace Korvane {
namespace {

constexpr int WindowSteps = 600;  // ten seconds of battle

// What the window must have seen for its count to mean something: a battle going on at its load.
struct Seen {
    int kills = 0;
    int shellsInFlight = 0;
    int debris = 0;
    int afloat = 0;
    int mortars = 0;
};

Seen Look(BattleRun& run) {
    NavalCombatProbe probe = run.Probe();
    Seen seen;
    seen.kills = run.combat->Kills();
    for (const Shot& shot : probe.Shots()) seen.shellsInFlight += shot.life > 0.0f;
    for (const Spark& spark : probe.Sparks()) seen.debris += spark.life > 0.0f;
    for (const Enemy& enemy : probe.Enemies()) seen.afloat += enemy.alive;
    seen.mortars = run.combat->BossHazardsActive();
    return seen;
}

long AllocationsOver(BattleLoad& load, int steps) {
    HeapCounter::Start();
    for (int i = 0; i < steps; ++i) load.Step();
    const long allocations = HeapCounter::Stop();
    if (allocations > 0) HeapCounter::PrintStacks();
    return allocations;
}

TEST(HeapCounter, SeesTheAllocationsMadeBetweenItsMarksOnly) {
    std::string before(100, 'x');
    HeapCounter::Start();
    std::string inside(100, 'y');
    const long counted = HeapCounter::Stop();
    std::string after(100, 'z');
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(before.size() + inside.size() + after.size(), 300u);
}

TEST(SteadyBattleFrames, AtNormalLoadAllocateNothing) {
    LoadedBattle run;
    const auto load = Reach(Load::Normal, run);
    const Seen start = Look(run);
    EXPECT_EQ(AllocationsOver(*load, WindowSteps), 0);
    const Seen end = Look(run);
    EXPECT_FALSE(run.combat->Ended());
    EXPECT_GT(end.kills, start.kills) << "ships sink, and their loot labels fly, during the window";
    EXPECT_GT(end.afloat, 0);
}

TEST(SteadyBattleFrames, AtPeakAllocateNothing) {
    LoadedBattle run;
    const auto load = Reach(Load::Peak, run);
    EXPECT_EQ(AllocationsOver(*load, WindowSteps), 0);
    const Seen end = Look(run);
    EXPECT_FALSE(run.combat->Ended());
    EXPECT_EQ(run.combat->BossPhase(), 3);
    EXPECT_GT(end.shellsInFlight, NavalCombat::ShotPoolSize * 3 / 4);
    EXPECT_EQ(end.debris, NavalCombat::SparkPoolSize);
    EXPECT_EQ(end.afloat, NavalCombat::EnemyPoolSize);
    EXPECT_GT(end.mortars, 0);
}

}  // namespace
}  // namespace Korvane
