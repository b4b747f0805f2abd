// How long korvane-bootstrap takes to write the whole content pack: it runs as a step of every build.
// The font's cut (reading the game's sources, then HarfBuzz's subset) and the textures' deflate are
// measured on their own, as the two steps that grew when the pack shrank.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bootstrap/content_pack.h"
#include "bootstrap/game_text.h"
#include "bootstrap/pack_files.h"
#include "bootstrap/pack_font.h"
#include "bootstrap/png_encoding.h"
#include "bootstrap/textures.h"

namespace {

using namespace Korvane::Bootstrap;

void BM_WriteContentPack(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvane-bootstrap-bench-" + std::to_string(::getpid()));
    for (auto _ : state) WriteContentPack(folder);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteContentPack)->Unit(benchmark::kMillisecond);

void BM_GameCharacters(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GameCharacters(GameTextFolders()));
}
BENCHMARK(BM_GameCharacters)->Unit(benchmark::kMillisecond);

void BM_SubsetFont(benchmark::State& state) {
    const std::string font = ReadWholeFile(PackSources{}.font);
    const auto characters = GameCharacters(GameTextFolders());
    for (auto _ : state) benchmark::DoNotOptimize(SubsetFont(font, characters));
}
BENCHMARK(BM_SubsetFont)->Unit(benchmark::kMillisecond);

void BM_EncodeCoastTextures(benchmark::State& state) {
    const Image rock = CoastRockTexture(), grass = CoastGrassTexture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodePng(rock));
        benchmark::DoNotOptimize(EncodePng(grass));
    }
}
BENCHMARK(BM_EncodeCoastTextures)->Unit(benchmark::kMillisecond);

}  // namespace
