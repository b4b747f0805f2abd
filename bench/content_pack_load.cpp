// How long the game takes to read its content pack at start-up (goal: 150 ms or less from a warm disk).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/content_folder.h"
#include "engine/assets/content_pack.h"
#include "rules/naval_content.h"

namespace {

// Run by hand from the build: the build's pack is one folder up, unless KORVANE_CONTENT names another.
std::filesystem::path PackFolder() {
    if (std::getenv("KORVANE_CONTENT")) return engine::FindContentFolder();
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

void BM_LoadNavalContent(benchmark::State& state) {
    const std::filesystem::path folder = PackFolder();
    for (auto _ : state) benchmark::DoNotOptimize(Korvane::LoadNavalContent(folder));
}
BENCHMARK(BM_LoadNavalContent)->Unit(benchmark::kMillisecond);

// The catalogue alone, without the files it names.
void BM_OpenCatalogue(benchmark::State& state) {
    const std::filesystem::path folder = PackFolder();
    for (auto _ : state) benchmark::DoNotOptimize(engine::ContentPack::Open(folder).IsOpen());
}
BENCHMARK(BM_OpenCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace
