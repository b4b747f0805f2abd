// The stage's coast is built once at the start of every battle, inside the start-up frame: building it
// (materials, nine islands with their meshes and foam lines, forests, villages and cliffs) should take a
// few milliseconds. One stage per kind of region: forests and villages, forests alone, bare rock, and
// bare rock with the beacon.
#include <benchmark/benchmark.h>

#include "combat/battle_content.h"
#include "engine/core/scene.h"
#include "rules/naval_stage.h"
#include "world/naval_world.h"

namespace {

void WorldBuild(benchmark::State& state) {
    const auto content = Korvane::ContentPack();
    const Korvane::NavalStage stage = Korvane::NavalStage::At(static_cast<int>(state.range(0)));
    engine::Scene scene;
    int objects = 0;
    for (auto _ : state) {
        auto& world = scene.CreateObject("Stage Coastline").AddComponent<Korvane::NavalWorld>();
        world.Build(stage, *content);
        benchmark::DoNotOptimize(world.IslandCount());
        state.PauseTiming();
        objects = scene.ObjectCount();
        scene.Clear();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}
BENCHMARK(WorldBuild)->Name("World.Build")->Arg(1)->Arg(6)->Arg(16)->Arg(26)->Unit(benchmark::kMillisecond);

}  // namespace
