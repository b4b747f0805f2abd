// The battle scene on the headless backend: its start-up (scene, pools, coastline, effects), one combat
// step at the start of a battle, and whole frames of the game's side (input, behaviours, HUD, no drawing)
// at normal load and at peak, with the heap allocations each makes. The start-up goal is 100 ms or less;
// a frame at peak should allocate nothing. Run from anywhere with KORVANE_CONTENT naming the built pack
// (build/content).
#include "allocation/heap_counter.h"
#include "battle_bench.h"
#include "combat/battle_loads.h"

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

// Argument: 0 for the normal load, 1 for the peak (tests/combat/battle_loads.h). Ten seconds of play, as
// the normal load is a battle going on: run long enough, its ship would sink or its flagship come.
void CombatStepAtLoad(benchmark::State& state) {
    if (!HavePack(state)) return;
    Korvane::LoadedBattle run;
    const auto load = Korvane::Reach(static_cast<Korvane::Load>(state.range(0)), run);
    Korvane::HeapCounter::Start();
    for (auto _ : state) load->Step();
    state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(Korvane::HeapCounter::Stop()),
                                                           benchmark::Counter::kAvgIterations);
    Korvane::ReportMemory(state);
}
BENCHMARK(CombatStepAtLoad)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
