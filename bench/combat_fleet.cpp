// The fleet's per-step work at its worst: every raider of the pool afloat, moving, pushing apart from
// its neighbours and attacking; a pack spawned from a nearly full pool; a flagship volley with its
// mortar row. Run from anywhere with KORVANE_CONTENT naming the built pack (build/content).
#include "battle_bench.h"

#include "combat/fleet_sea.h"

namespace {

using namespace Korvane;

// Every raider afloat on a tight grid round the player, so the push apart finds neighbours everywhere,
// each one ready to attack as soon as the stage lets another ship take aim.
void FillTheSea(FleetSea& sea) {
    std::vector<Enemy>& fleet = sea.Probe().Enemies();
    for (size_t i = 0; i + 1 < fleet.size(); ++i) {
        Enemy& e = fleet[i];
        e.root->Object().SetActive(true);
        e.root->SetPosition(
            {-13.0f + 2.4f * static_cast<float>(i % 11), 0.0f, 4.0f + 2.0f * static_cast<float>(i / 11)});
        e.alive = true;
        e.hp = e.maxHp = 1e9f;
        e.radius = 1.0f + 0.23f * static_cast<float>(e.grade - 1);
        e.speed = 2.4f;
        e.attack = 0.0f;
    }
    sea.Probe().Hull() = 1e6f;  // rams and contacts must not end the battle under the benchmark
}

void UpdateEnemiesWithTheWholePoolAfloat(benchmark::State& state) {
    if (!HavePack(state)) return;
    FleetSea sea(SilentBattle());
    FillTheSea(sea);
    NavalCombatProbe probe = sea.Probe();
    for (auto _ : state) {
        probe.UpdateEnemies(1.0f / 60.0f);
        // Nothing else moves the shells they fire; retired at once, they leave the pool free for the
        // next volleys.
        for (Shot& shot : probe.Shots()) shot.life = 0.0f;
    }
    state.counters["shells_fired"] =
        benchmark::Counter(sea.run.combat->EnemyShotsFired(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(UpdateEnemiesWithTheWholePoolAfloat)->Unit(benchmark::kMicrosecond);

void SpawnPackFromANearlyFullPool(benchmark::State& state) {
    if (!HavePack(state)) return;
    FleetSea sea(SilentBattle());
    NavalCombatProbe probe = sea.Probe();
    // Every entry but the last five is still sinking, so each spawn searches almost the whole pool.
    std::vector<Enemy>& fleet = probe.Enemies();
    for (auto _ : state) {
        for (size_t i = 0; i + 6 < fleet.size(); ++i) fleet[i].sink = 1.0f;
        probe.EnemiesDeployed() = 0;
        probe.SpawnPack(5, 18.0f);
        state.PauseTiming();
        probe.EmptyFleet();
        state.ResumeTiming();
    }
}
BENCHMARK(SpawnPackFromANearlyFullPool)->Unit(benchmark::kMicrosecond);

void FlagshipVolleyWithMortars(benchmark::State& state) {
    if (!HavePack(state)) return;
    FleetSea sea(SilentBattle());
    NavalCombatProbe probe = sea.Probe();
    Enemy& flagship = sea.Flagship({0.0f, 0.0f, 12.0f});
    flagship.hp = flagship.maxHp * 0.3f;
    probe.BossPhaseSeen() = 3;
    for (auto _ : state) {
        flagship.armed = true;
        flagship.windup = 0.0f;
        probe.UpdateBossAttack(flagship, 1.0f / 60.0f);
        probe.UpdateBossHazards(2.0f);  // the row bursts at once
        state.PauseTiming();
        for (Shot& shot : probe.Shots()) shot.life = 0.0f;
        sea.run.Steps(1);  // the burst markers' objects are destroyed at the frame's end
        state.ResumeTiming();
    }
}
BENCHMARK(FlagshipVolleyWithMortars)->Unit(benchmark::kMicrosecond);

}  // namespace
