#pragma once
// What the player ship's manoeuvres and hits leave in the effect pools of a battle.
#include <string_view>

#include "battle_run.h"

namespace Korvane {

// The live entries of one effect pool, by the name its pooled objects carry.
inline int LiveEffects(BattleRun& run, std::string_view pooledName) {
    int live = 0;
    for (engine::Transform* child : run.Scene().Find("Naval Combat")->GetTransform().Children())
        live += child->Object().ActiveSelf() && child->Object().Name() == pooledName;
    return live;
}

inline int LiveRings(BattleRun& run) {
    return LiveEffects(run, "Pooled shock ring");
}

inline int LiveFlashes(BattleRun& run) {
    return LiveEffects(run, "Pooled blast flash");
}

}  // namespace Korvane
