#pragma once
// What the battle benchmarks share: the content pack check and a pack that plays no one-shot sounds.
#include <benchmark/benchmark.h>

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

}  // namespace Korvane
