// The combat step ticks every effect pool once; with all 248 entries busy a tick should stay within
// 50 microseconds. Emitting is measured too, as volleys emit a dozen effects in one step.
#include <benchmark/benchmark.h>

#include "effects/effects_scene.h"
#include "effects/powder_smoke_shader.h"

namespace {
using engine::Color;
using engine::Vec3;

// Every entry of every pool busy for far longer than the benchmark runs.
void FillEveryPool(Korvane::NavalCombatEffects& fx) {
    constexpr float Forever = 1.0e6f;
    for (int i = 0; i < 64; ++i) {
        const Vec3 p(static_cast<float>(i % 8) * 3.0f, 0.0f, static_cast<float>(i / 8) * 3.0f);
        fx.Ring(p, Color(0.6f, 0.9f, 1.0f, 0.8f), 0.3f, 2.3f, Forever);
        fx.Flash(p, Color(1.0f, 0.6f, 0.2f, 1.0f), 1.5f, Forever);
    }
    for (int i = 0; i < 24; ++i) fx.Bolt(Vec3(static_cast<float>(i), 0.0f, 0.0f), Vec3(0.0f, 0.0f, 8.0f));
    for (int i = 0; i < 32; ++i) fx.Splash(Vec3(static_cast<float>(i), 0.0f, 4.0f), 1.0f);
}

void TickWithEveryPoolFull(benchmark::State& state) {
    Korvane::RegisterPowderSmokeShader();
    Korvane::EffectsScene scene;
    FillEveryPool(*scene.effects);
    // Bolts have a fixed life of 0.16 s: a tick this small keeps them alive for the whole run.
    for (auto _ : state) scene.effects->Tick(1.0e-9f);
    int active = 0;
    for (const engine::Transform* entry : scene.effects->GetTransform().Children())
        active += entry->Object().ActiveSelf() ? 1 : 0;
    state.counters["active"] = active;
}
BENCHMARK(TickWithEveryPoolFull)->Unit(benchmark::kMicrosecond);

void MuzzleAndSplash(benchmark::State& state) {
    Korvane::RegisterPowderSmokeShader();
    Korvane::EffectsScene scene;
    for (auto _ : state) {
        scene.effects->Muzzle(Vec3(1.0f, 1.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f), 1.0f);
        scene.effects->Splash(Vec3(4.0f, 0.0f, 9.0f), 1.0f);
    }
}
BENCHMARK(MuzzleAndSplash);
}  // namespace
