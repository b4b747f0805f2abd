#pragma once
// One pooled cannonball. A free entry has life at or below 0 and an inactive object; the object lives
// as long as the scene, so the pointers stay good for the whole battle.
#include <array>

#include "engine/core/math.h"

namespace engine {
class LineRenderer;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace Korvane {

struct Enemy;

struct Shot {
    engine::Transform* root = nullptr;
    engine::Vec3 velocity{0.0f};
    bool hostile = false;
    float life = 0.0f;
    float damage = 0.0f;
    float splash = 0.0f;
    int pierce = 0;
    std::array<Enemy*, 4> hitEnemies{};
    int hitCount = 0;
    engine::MeshRenderer* renderer = nullptr;
    engine::LineRenderer* trail = nullptr;
    engine::MeshFilter* filter = nullptr;
    float age = 0.0f;
    float launchHeight = 0.0f;
    float flightTime = 0.0f;
    float arcHeight = 0.0f;
};

}  // namespace Korvane
