// One headless frame: the frame loop's own cost, and a scene of 10 000 moving objects.
#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/platform/headless/headless_driver.h"

namespace {
// Moves its object one unit per second along z, then reads the world position back; DoNotOptimize
// keeps that read from being dropped, so it stays part of the frame's cost.
class Drifter : public engine::Behaviour {
protected:
    void Update() override {
        engine::Transform& t = GetTransform();
        t.SetLocalPosition(t.LocalPosition() + engine::Vec3(0.0f, 0.0f, engine::Time::DeltaTime()));
        benchmark::DoNotOptimize(t.Position());
    }
};

void EmptySceneFrame(benchmark::State& state) {
    engine::HeadlessDriver driver([](engine::Scene&) {});
    // One step before the timed loop, so that work done only on the first frame is not counted.
    driver.Step();
    for (auto _ : state) driver.Step();
}
BENCHMARK(EmptySceneFrame);

void TenThousandMovingObjectsFrame(benchmark::State& state) {
    engine::HeadlessDriver driver([](engine::Scene& scene) {
        for (int i = 0; i < 10000; ++i) scene.CreateObject("drifter").AddComponent<Drifter>();
    });
    driver.Step();
    for (auto _ : state) driver.Step();
    // Read after the loop, so that counting the objects adds nothing to the measured time.
    state.counters["objects"] = static_cast<double>(driver.GetScene().ObjectCount());
}
BENCHMARK(TenThousandMovingObjectsFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
