#pragma once
// One pooled enemy ship, raider or flagship. The pool is built once per battle and every life of a
// ship reuses its entry, so the pointers stay good for the whole battle. A hidden entry has alive
// false, sink at or below 0 and an inactive object.
#include <vector>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class LineRenderer;
class Renderer;
class Transform;
}  // namespace engine

namespace Korvane {

struct Enemy {
    engine::Transform* root = nullptr;
    bool alive = false;
    bool isBoss = false;
    float hp = 0.0f;
    float maxHp = 0.0f;
    float radius = 0.0f;          // m, for collisions and clearance
    float speed = 0.0f;           // m/s, cruising
    float attack = 0.0f;          // s, attack cooldown
    float sink = 0.0f;            // s of sinking left after a kill
    float contact = 0.0f;         // s until contact can hurt the player again
    float flash = 0.0f;           // s of hit flash left
    float ramLock = 0.0f;         // s until the player's dash can ram this ship again
    engine::Vec3 impulse{0.0f};   // m/s of knock-back drift, decaying
    engine::Vec3 velocity{0.0f};  // m/s moved over the last step; the player's aim leads with it
    std::vector<engine::Renderer*> renderers;
    std::vector<engine::Color> baseColors;  // per renderer, its shared material's "_BaseColor"
    engine::LineRenderer* warning = nullptr;
    bool gunboat = false;  // fixed per entry: grades 2 and 4
    bool rammer = false;   // decided at every spawn
    bool armed = false;    // an attack is telegraphed and being aimed
    float windup = 0.0f;   // s of aiming left while armed
    float charge = 0.0f;   // s of ram charge left
    engine::Vec3 attackDirection{0.0f};
    int grade = 0;        // 1..4 for raiders, fixed per entry; 5 for the flagship's entry
    int attackCycle = 0;  // volleys of this entry over all its lives; never reset
    float burn = 0.0f;    // s of burning left
    float burnTick = 0.0f;
    float chill = 0.0f;  // s of slowing left
    int formation = 0;   // formation in force at spawn, 0..2
    int flank = 0;       // +1 or -1: the side of its drift in the flank movement
};

// One mortar the flagship has laid: it bursts where it lands once its delay runs out.
struct BossHazard {
    engine::Vec3 point{0.0f};  // landing point, 0.17 m above the water
    float delay = 0.0f;        // s until it bursts
    float radius = 0.0f;       // m of damage around the point
    // The warning circle on the water; a handle, since a scene reload may destroy it before the list.
    engine::Handle<engine::LineRenderer> marker;
};

}  // namespace Korvane
