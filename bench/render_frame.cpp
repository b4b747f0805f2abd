// Drawn frames at 1600 × 900 through the offscreen driver. The crowd: 2 000 objects sharing 10 meshes
// and 10 instancing materials under the battle camera's framing, lit by a sun, the yardstick the battle
// frames are read against. The sea alone under the same framing. The battle: the real scene and HUD at
// normal load and at peak, and the same without its sea. Each prints draw calls and triangles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

#include "allocation/heap_counter.h"
#include "battle_bench.h"
#include "combat/battle_loads.h"
#include "combat/battle_sea.h"

#include "engine/platform/headless/headless_driver.h"
#include "engine/platform/sdl/offscreen_graphics.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gles/frame_fence.h"
#include "engine/render/gles/gl_api.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/interface_renderer.h"

namespace {
using namespace engine;

// A small ring-built rounded shape, as low in triangles as the game's pooled objects (24 to 66 triangles).
std::shared_ptr<Mesh> Lathe(int segments, float squash) {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    const int rings = 3;
    for (int i = 0; i <= rings; ++i) {
        const float angle = Pi * static_cast<float>(i) / rings;
        for (int j = 0; j <= segments; ++j) {
            const float around = 2.0f * Pi * static_cast<float>(j) / static_cast<float>(segments);
            vertices.push_back({std::sin(angle) * std::cos(around), std::cos(angle) * squash,
                                std::sin(angle) * std::sin(around)});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t i = 1; i <= rings; ++i)
        for (std::uint32_t j = 1; j <= static_cast<std::uint32_t>(segments); ++j) {
            const std::uint32_t c = i * row;
            const std::uint32_t p = (i - 1) * row;
            indices.insert(indices.end(), {c + j, c + j - 1, p + j - 1, c + j, p + j - 1, p + j});
        }
    auto mesh = Mesh::Create("lathe " + std::to_string(segments));
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateNormals();
    return mesh;
}

// The battle camera's framing and a region's sun.
void BattleView(Scene& scene) {
    SceneObject& eye = scene.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({17, 25, -26});
    eye.GetTransform().LookAt({0, 0, 0});
    auto& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(11.8f);
    camera.SetNearClipPlane(0.3f);
    camera.SetFarClipPlane(350.0f);
    camera.SetBackgroundColor({0.025f, 0.1f, 0.16f, 1});
    SceneObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetRotation(Euler(42, -19, 0));
    sun.AddComponent<Light>().SetIntensity(2.05f);
}

void BuildCrowd(Scene& scene) {
    BattleView(scene);
    std::vector<std::shared_ptr<Mesh>> meshes{Primitives::CubeMesh()};
    for (int i = 1; i < 10; ++i) meshes.push_back(Lathe(3 + i, 0.6f + 0.05f * static_cast<float>(i)));
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < 10; ++i) {
        auto material =
            Material::Create(Shader::Find(EngineShaders::StandardLit), "crowd " + std::to_string(i));
        material->SetColor("_BaseColor", {0.3f + 0.07f * static_cast<float>(i), 0.5f,
                                          0.8f - 0.06f * static_cast<float>(i), 1});
        material->SetFloat("_Smoothness", 0.22f);
        material->SetEnableInstancing(true);
        materials.push_back(material);
    }
    for (int i = 0; i < 2000; ++i) {
        SceneObject& object = scene.CreateObject("crowd");
        const float x = static_cast<float>(i % 50) * 0.9f - 22.0f;
        const float z = static_cast<float>(i / 50) * 0.9f - 18.0f;
        object.GetTransform().SetPosition({x, 0, z});
        object.GetTransform().SetLocalScale(Vec3(0.6f));
        object.AddComponent<MeshFilter>().SetSharedMesh(meshes[static_cast<size_t>(i % 10)]);
        object.AddComponent<MeshRenderer>().SetSharedMaterial(materials[static_cast<size_t>((i / 10) % 10)]);
    }
}

void Report(benchmark::State& state, const RenderStats& stats) {
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["instanced_draws"] = stats.instancedDraws;
}

// Draws the scene's frames at 1600 × 900 with the multisampling given.
void DrawFrames(benchmark::State& state, const std::function<void(Scene&)>& build, int samples) {
    OffscreenGraphics graphics(1600, 900, samples);
    if (!graphics.Ready()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    HeadlessDriver driver(build, 1600, 900);
    graphics.Attach(driver.GetRuntime());
    driver.Step();
    glFinish();
    for (auto _ : state) {
        driver.Step();
        glFinish();  // count the GPU's work, not just its queueing
    }
    Report(state, graphics.Renderer().LastFrame());
}

// Arguments: the frame's multisampling (4 as in the window, or 1), and whether the crowd is there (0 gives
// the cost of an empty frame: clearing and resolving alone).
void CrowdFrame(benchmark::State& state) {
    DrawFrames(
        state, state.range(1) ? BuildCrowd : [](Scene&) {}, static_cast<int>(state.range(0)));
}
BENCHMARK(CrowdFrame)
    ->Args({4, 1})
    ->Args({1, 1})
    ->Args({4, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The first region's sea alone under the battle camera, without multisampling as on a software
// rasteriser; argument 0 draws the same view with no sea (the camera's clear alone).
void SeaFrame(benchmark::State& state) {
    if (!Korvane::HavePack(state)) return;
    const bool sea = state.range(0) != 0;
    DrawFrames(
        state,
        [sea](Scene& scene) {
            BattleView(scene);
            if (sea)
                scene.CreateObject("South Coast Ocean")
                    .AddComponent<Korvane::SeaSurface>()
                    .Renderer()
                    .SetSharedMaterial(Korvane::ContentPack()->ocean);
        },
        1);
}
BENCHMARK(SeaFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// Arguments: 0 for the normal load, 1 for the peak (tests/combat/battle_loads.h), both going on playing
// while they are drawn; then how frames are handed over: 0 finishes each frame before the next (one
// frame's whole cost, game thread then rasteriser), 1 keeps one frame in flight as the window does, so
// the game thread prepares a frame while the rasteriser's threads draw the one before (the interval
// between frames the game shows). One sample, as the game draws on a software rasteriser. Besides the
// draws of the last frame (and the most any frame made) it reports the heap allocations a frame makes on the
// game's thread (the GL driver's own are not counted) and the process's memory once drawn.
void DrawBattle(benchmark::State& state, bool withSea) {
    if (!Korvane::HavePack(state)) return;
    OffscreenGraphics graphics(1600, 900, 1);
    if (!graphics.Ready()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    Korvane::LoadedBattle run;
    const auto load = Korvane::Reach(static_cast<Korvane::Load>(state.range(0)), run);
    if (!withSea) run.driver.GetScene().Find("South Coast Ocean")->SetActive(false);
    const bool oneInFlight = state.range(1) != 0;
    InterfaceRenderer overlay;
    graphics.Attach(run.driver.GetRuntime());
    run.driver.GetRuntime().AddSystem(overlay);
    // The first frames make the GPU's copies and compile the programs the battle needs.
    for (int i = 0; i < 30; ++i) {
        load->Step();
        glFinish();
    }
    gles::FrameFence fence;
    int mostDraws = 0;
    Korvane::HeapCounter::Start();
    for (auto _ : state) {
        load->Step();
        if (oneInFlight) {
            glFlush();
            fence.FrameHandedOver();
        } else {
            glFinish();
        }
        mostDraws = std::max(mostDraws, RenderStats::Frame().drawCalls);
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(Korvane::HeapCounter::Stop()),
                                                            benchmark::Counter::kAvgIterations);
    glFinish();
    fence.Release();
    run.driver.GetRuntime().RemoveSystem(overlay);
    Report(state, graphics.Renderer().LastFrame());
    state.counters["most_draws"] = mostDraws;  // the goal holds for every frame, not on average
    Korvane::ReportMemory(state);
}
void BattleFrame(benchmark::State& state) {
    DrawBattle(state, true);
}
BENCHMARK(BattleFrame)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
// The same frames with the sea hidden (the frame's clear shows instead): beside BattleFrame, what the sea
// costs.
void BattleFrameWithoutSea(benchmark::State& state) {
    DrawBattle(state, false);
}
BENCHMARK(BattleFrameWithoutSea)->ArgsProduct({{0, 1}, {0}})->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

// The renderer's own bookkeeping for that frame, without a GPU: what each camera draws, sorted and batched.
void CrowdDrawList(benchmark::State& state) {
    HeadlessDriver driver(BuildCrowd, 1600, 900);
    driver.Step();
    Camera* camera = Camera::Main();
    DrawList list;
    for (auto _ : state) {
        BuildDrawList(driver.GetScene(), *camera, list);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(CrowdDrawList)->Unit(benchmark::kMillisecond);
