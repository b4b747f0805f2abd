#pragma once
// What the battle benchmarks share: the content pack check, a pack that plays no one-shot sounds and the
// process's memory as the kernel counts it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "combat/battle_content.h"
#include "combat/battle_scene.h"

namespace Korvane {

// The pack is loaded once, before any clock runs; without it a benchmark is reported skipped.
inline bool HavePack(benchmark::State& state) {
    if (!ContentPack()->playerShips.empty()) return true;
    state.SkipWithError("no content pack: set KORVANE_CONTENT to the built pack");
    return false;
}

// Validation settings on the real pack without its one-shot sounds: time stands still in a benchmark,
// so the recorder would keep every sound playing and the figures would be the recorder's.
inline BattleSettings SilentBattle() {
    auto content = std::make_shared<NavalContent>(*ContentPack());
    for (auto* clip :
         {&content->skillSound, &content->ramSound, &content->comboSound, &content->splashSound,
          &content->cannonSound, &content->cannonAltSound, &content->enemyCannonSound, &content->impactSound})
        *clip = nullptr;
    return {content, true, 0, true};
}

// The process's resident memory now ("VmRSS") or at its highest so far ("VmHWM"), in MB; 0 when the
// kernel does not say.
inline double ResidentMegabytes(const char* field = "VmRSS") {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0.0;
    char line[256];
    double kilobytes = 0.0;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0 && line[length] == ':')
            kilobytes = std::atof(line + length + 1);
    std::fclose(status);
    return kilobytes / 1024.0;
}

// The memory counters every battle benchmark reports when it is done.
inline void ReportMemory(benchmark::State& state) {
    state.counters["rss_mb"] = ResidentMegabytes("VmRSS");
    state.counters["peak_rss_mb"] = ResidentMegabytes("VmHWM");
}

}  // namespace Korvane
