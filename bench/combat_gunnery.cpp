// The gunnery's per-step work at its worst: every shell of the pool in flight over a full fleet, a
// volley picked from a full fleet, a full debris pool and four shock waves over the fleet. Run from
// anywhere with KORVANE_CONTENT naming the built pack (build/content).
#include "battle_bench.h"

#include "combat/shot_targets.h"

namespace {

using namespace Korvane;

// Every raider of the pool afloat on a grid within the cannon's range, standing still.
void FillTheSea(GunneryRun& g) {
    std::vector<Enemy>& fleet = g.Probe().Enemies();
    for (size_t i = 0; i + 1 < fleet.size(); ++i) {
        Enemy& e = fleet[i];
        e.root->Object().SetActive(true);
        e.root->SetPosition(
            {-13.0f + 2.5f * static_cast<float>(i % 11), 0.0f, 2.0f + 1.5f * static_cast<float>(i / 11)});
        e.alive = true;
        e.hp = e.maxHp = 1e9f;
        e.radius = 0.5f;
    }
}

void UpdateShotsWithThePoolInFlight(benchmark::State& state) {
    if (!HavePack(state)) return;
    GunneryRun g(SilentBattle());
    FillTheSea(g);
    NavalCombatProbe probe = g.Probe();
    probe.Hull() = 1e6f;
    const std::vector<Enemy>& fleet = probe.Enemies();
    const engine::Vec3 player = g.run.combat->Player()->Position();
    constexpr float Dt = 1.0f / 60.0f;
    constexpr float Speed = 12.0f;
    for (auto _ : state) {
        // Every shell one step short of its mark, so the step moves it into a hit: player shells at
        // the raiders in turn (each walks the fleet up to its target), hostile shells at the player.
        state.PauseTiming();
        for (Shot& shot : probe.Shots()) shot.life = 0.0f;
        for (int i = 0; i < NavalCombat::ShotPoolSize; ++i) {
            const bool hostile = i % 2 == 1;
            const engine::Vec3 mark =
                hostile ? player : fleet[static_cast<size_t>(i / 2) % (fleet.size() - 1)].root->Position();
            const engine::Vec3 from = mark + engine::Vec3(0.0f, 1.0f, -0.5f * Speed * Dt);
            Shot* shot = probe.Launch(from, {0.0f, 0.0f, Speed}, hostile, 1.0f, 0.0f);
            probe.ConfigureBallistics(shot, 1.0f, 0.0f);
        }
        state.ResumeTiming();
        probe.UpdateShots(Dt);
    }
    state.counters["hits"] = benchmark::Counter(g.run.combat->EnemyHits() + g.run.combat->HitsTaken(),
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(UpdateShotsWithThePoolInFlight)->Unit(benchmark::kMicrosecond);

void VolleyAtAFullFleet(benchmark::State& state) {
    if (!HavePack(state)) return;
    GunneryRun g(SilentBattle());
    FillTheSea(g);
    NavalCombatProbe probe = g.Probe();
    probe.SetModules({0, 20, 0, 0, 0, 0});
    for (auto _ : state) {
        probe.Fire();
        for (Shot& shot : probe.Shots()) shot.life = 0.0f;
    }
}
BENCHMARK(VolleyAtAFullFleet)->Unit(benchmark::kMicrosecond);

void DebrisBurstAndUpdate(benchmark::State& state) {
    if (!HavePack(state)) return;
    GunneryRun g(SilentBattle());
    NavalCombatProbe probe = g.Probe();
    probe.Burst({}, NavalCombat::SparkPoolSize, ContentPack()->gold, 1.0f);
    for (auto _ : state) {
        probe.Burst({}, 14, ContentPack()->fire, 1.1f);
        probe.UpdateSparks(1.0f / 60.0f);
    }
}
BENCHMARK(DebrisBurstAndUpdate)->Unit(benchmark::kMicrosecond);

void FourShockWavesOverAFullFleet(benchmark::State& state) {
    if (!HavePack(state)) return;
    GunneryRun g(SilentBattle());
    FillTheSea(g);
    NavalCombatProbe probe = g.Probe();
    for (auto _ : state) {
        state.PauseTiming();
        probe.Waves().clear();
        for (int i = 0; i < 4; ++i) probe.StartWave({}, 30.0f, 1.0f, true);
        state.ResumeTiming();
        for (int step = 0; step < 12; ++step) probe.UpdateWaves(0.05f);
    }
}
BENCHMARK(FourShockWavesOverAFullFleet)->Unit(benchmark::kMicrosecond);

}  // namespace
