// How long korvane-bootstrap takes to write the whole content pack: it runs as a step of every build.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bootstrap/content_pack.h"

namespace {

void BM_WriteContentPack(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvane-bootstrap-bench-" + std::to_string(::getpid()));
    for (auto _ : state) Korvane::Bootstrap::WriteContentPack(folder);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteContentPack)->Unit(benchmark::kMillisecond);

}  // namespace
