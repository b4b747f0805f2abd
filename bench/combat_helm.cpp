// The helm's share of a frame: the ship's move under a full stick with the camera's follow, and the boss
// arrival that hides every live ship and shows them again. Run from anywhere with KORVANE_CONTENT
// naming the built pack (build/content).
#include "battle_bench.h"

#include <cmath>

#include "combat/battle_run.h"

namespace {

using Korvane::HavePack;

using Korvane::BattleRun;

void SteeringAndCameraFollow(benchmark::State& state) {
    if (!HavePack(state)) return;
    BattleRun run(BattleRun::Validation());
    run.StartFighting();
    Korvane::NavalCombatProbe probe = run.Probe();
    float turn = 0.0f;
    for (auto _ : state) {
        turn += 0.01f;
        probe.MoveShip({std::sin(turn), std::cos(turn)}, engine::HeadlessDriver::FrameSeconds);
        probe.PlaceCamera();
    }
    benchmark::DoNotOptimize(run.combat->Player()->Position());
}
BENCHMARK(SteeringAndCameraFollow)->Unit(benchmark::kMicrosecond);

// The opening packs at sea, hidden at the arrival and shown again by a skip.
void BossArrivalAndSkip(benchmark::State& state) {
    if (!HavePack(state)) return;
    BattleRun run(BattleRun::Validation());
    run.StartFighting();
    run.Steps(1);
    Korvane::NavalCombatProbe probe = run.Probe();
    for (auto _ : state) {
        probe.BeginBossArrival();
        run.combat->SkipCinematic();
    }
}
BENCHMARK(BossArrivalAndSkip)->Unit(benchmark::kMicrosecond);

}  // namespace
