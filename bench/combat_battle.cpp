// The battle scene on the headless backend: its start-up (scene, pools, coastline, effects) and one
// combat step at the start of a battle. The start-up goal is 100 ms or less. Run from anywhere with
// KORVANE_CONTENT naming the built pack (build/content).
#include "battle_bench.h"

#include "combat/battle_run.h"

namespace {

using Korvane::HavePack;

using Korvane::BattleRun;

void BattleStartUp(benchmark::State& state) {
    if (!HavePack(state)) return;  // the pack is loaded once, before the clock runs
    for (auto _ : state) {
        BattleRun run(BattleRun::Validation());
        run.Start();
        benchmark::DoNotOptimize(run.combat);
        state.PauseTiming();  // the scene's teardown is not part of the start-up
        run.driver.GetScene().Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BattleStartUp)->Unit(benchmark::kMillisecond);

void CombatStepAtTheStartOfABattle(benchmark::State& state) {
    if (!HavePack(state)) return;
    BattleRun run(BattleRun::Validation());
    run.Start();
    for (auto _ : state) run.Steps(1);
    state.counters["objects"] = static_cast<double>(run.driver.GetScene().ObjectCount());
}
BENCHMARK(CombatStepAtTheStartOfABattle)->Unit(benchmark::kMicrosecond);

}  // namespace
