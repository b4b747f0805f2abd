// How long a save takes: the game saves a few dozen keys at the end of every battle and on every
// purchase, on the main thread.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/key_value_store.h"

namespace {

void SaveWholeStore(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("can't make a temporary folder");
        return;
    }
    {
        engine::KeyValueStore store(folder);
        for (int i = 0; i < state.range(0); ++i) {
            store.SetInt("Naval.Mod." + std::to_string(i), i);
            store.SetString("Naval.Text." + std::to_string(i), "{\"stage\":1,\"gold\":0}");
        }
        int generation = 0;
        for (auto _ : state) {
            store.SetInt("Naval.Gold", ++generation);
            benchmark::DoNotOptimize(store.Save());
        }
        state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveWholeStore)->Arg(8)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
