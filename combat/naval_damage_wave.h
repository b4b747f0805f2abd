#pragma once
// One live shock wave: it grows from the centre to its radius and damages each ship once as it
// reaches it. The ships already struck are kept so that overlapping waves each hit a ship only once.
#include <vector>

#include "engine/core/math.h"

namespace Korvane {

struct Enemy;

struct DamageWave {
    engine::Vec3 center{0.0f};
    float radius = 0.0f;  // m, final
    float damage = 0.0f;
    float age = 0.0f;    // s since the start
    bool skill = false;  // the skill's wave also erases hostile shells
    std::vector<const Enemy*> hits;
};

}  // namespace Korvane
