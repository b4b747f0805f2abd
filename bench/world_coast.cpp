// The coast queries run for every ship and every flying shot in every combat step: on the stage's
// nine islands (seven of the layout, two backdrop islands) a clamp should stay within a microsecond.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "engine/core/random.h"
#include "world/coast_islands.h"

namespace {
using engine::Vec3;
using Korvane::NavalWorld;

std::unique_ptr<NavalWorld> NineIslandWorld() {
    auto world = std::make_unique<NavalWorld>();
    Korvane::NavalWorldTestAccess::SetIslands(
        *world, {
                    Korvane::NoisyIsland(Vec3(-22.0f, 0.0f, -24.0f), 10.3f, 0.3f),
                    Korvane::NoisyIsland(Vec3(-24.0f, 0.0f, 20.0f), 7.4f, 1.1f),
                    Korvane::NoisyIsland(Vec3(24.0f, 0.0f, -18.0f), 8.2f, 2.0f),
                    Korvane::NoisyIsland(Vec3(26.0f, 0.0f, 24.0f), 6.5f, 2.9f),
                    Korvane::NoisyIsland(Vec3(-3.0f, 0.0f, 39.0f), 8.8f, 3.7f),
                    Korvane::NoisyIsland(Vec3(3.0f, 0.0f, -40.0f), 6.1f, 4.4f),
                    Korvane::NoisyIsland(Vec3(-12.0f, 0.0f, 8.0f), 7.0f, 5.2f),
                    Korvane::NoisyIsland(Vec3(-54.0f, 0.0f, 62.0f), 19.6f, 0.7f),
                    Korvane::NoisyIsland(Vec3(48.0f, 0.0f, 65.0f), 18.6f, 1.9f),
                });
    return world;
}

// Points over the whole arena and a little beyond, some on land, some in open water.
std::array<Vec3, 1024> ArenaPoints() {
    engine::SeededRandom random(8526);
    std::array<Vec3, 1024> points{};
    for (Vec3& p : points)
        p = Vec3(static_cast<float>(random.NextDouble()) * 120.0f - 60.0f, 0.0f,
                 static_cast<float>(random.NextDouble()) * 120.0f - 60.0f);
    return points;
}

// Runs one query per iteration, cycling through the arena points.
template <class Query>
void OverArenaPoints(benchmark::State& state, Query query) {
    const auto world = NineIslandWorld();
    const auto points = ArenaPoints();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(query(*world, points[i]));
        i = (i + 1) % points.size();
    }
}

void ClampShipPositionNineIslands(benchmark::State& state) {
    OverArenaPoints(state, [](const NavalWorld& world, Vec3 p) { return world.ClampShipPosition(p, 1.5f); });
}
BENCHMARK(ClampShipPositionNineIslands);

void PursuitDirectionAroundCoastNineIslands(benchmark::State& state) {
    OverArenaPoints(state, [](const NavalWorld& world, Vec3 p) {
        return world.PursuitDirectionAroundCoast(p, Vec3(0.0f), 1.5f);
    });
}
BENCHMARK(PursuitDirectionAroundCoastNineIslands);

// A shell's step: about 0.5 m of flight.
void HitsLandNineIslands(benchmark::State& state) {
    OverArenaPoints(
        state, [](const NavalWorld& world, Vec3 p) { return world.HitsLand(p, p + Vec3(0.4f, 0.0f, 0.3f)); });
}
BENCHMARK(HitsLandNineIslands);
}  // namespace
