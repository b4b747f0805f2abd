// The battle HUD on the headless backend: building the whole screen (goal: 20 ms or less) and one
// frame of it when nothing changed (goal: 0.3 ms or less) — event routing, the HUD's behaviours, and
// the layout and batch the overlay draws, with the controller switched off so its combat step is not
// counted. Run with KORVANE_CONTENT naming the built pack (build/content).
#include "battle_bench.h"

#include "engine/ui/canvas_batch.h"
#include "hud/battle_hud.h"

namespace {

using Korvane::HavePack;

using Korvane::BattleHud;
using Korvane::BattleRun;
using Korvane::CombatHud;

void HudInitialize(benchmark::State& state) {
    if (!HavePack(state)) return;
    int created = 0;
    for (auto _ : state) {
        state.PauseTiming();  // a started battle to build the HUD for
        BattleRun run(BattleRun::Validation(7));
        run.Start();
        const int before = run.driver.GetScene().ObjectCount();
        state.ResumeTiming();
        auto& hud = run.combat->Object().AddComponent<CombatHud>();
        hud.Initialize(run.combat, run.settings.content->koreanFont);
        benchmark::DoNotOptimize(hud.Helm());
        state.PauseTiming();
        created = run.driver.GetScene().ObjectCount() - before;
        run.driver.GetScene().Clear();
        state.ResumeTiming();
    }
    state.counters["objects"] = created;
}
BENCHMARK(HudInitialize)->Unit(benchmark::kMillisecond);

void HudFrameWithNothingChanged(benchmark::State& state) {
    if (!HavePack(state)) return;
    BattleHud battle;
    battle.run.combat->SetEnabled(false);
    engine::CanvasBatch batch;
    battle.run.Steps(2);
    batch.Build(battle.run.Scene());
    for (auto _ : state) {
        battle.run.Steps(1);
        batch.Build(battle.run.Scene());
        benchmark::DoNotOptimize(batch.Vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(batch.Vertices().size());
    state.counters["draw_calls"] = static_cast<double>(batch.DrawCalls().size());
}
BENCHMARK(HudFrameWithNothingChanged)->Unit(benchmark::kMicrosecond);

// The heaviest frame the read-outs make: a refresh tick with the workshop open, so every text of the
// battle screen and the panel is written again, and a loot label popped and flying (goal: 1 ms or
// less, as it comes ten times a second).
void HudFrameWithRefreshTick(benchmark::State& state) {
    if (!HavePack(state)) return;
    BattleHud battle;
    battle.hud->ShowWorkshop(true);
    battle.run.combat->SetEnabled(false);
    engine::CanvasBatch batch;
    battle.run.Steps(2);
    int gold = 0;
    for (auto _ : state) {
        battle.run.Probe().Gold() = ++gold;  // a changed number every tick
        battle.hud->PopLoot(battle.run.combat->Player()->Position(), gold);
        battle.run.Steps(1, 0.11f);
        batch.Build(battle.run.Scene());
        benchmark::DoNotOptimize(batch.Vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(batch.Vertices().size());
}
BENCHMARK(HudFrameWithRefreshTick)->Unit(benchmark::kMicrosecond);

}  // namespace
