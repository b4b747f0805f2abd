// The player's area weapons: shock waves, the ram of the dash and chain lightning. Every loss of hull
// goes through Hit, which also counts and pays the kills.
#include <algorithm>

#include "combat/naval_combat.h"
#include "effects/naval_combat_effects.h"
#include "engine/core/scene_object.h"

namespace Korvane {

namespace {

// A wave asked for while four are running is dropped, not queued, and shows no ring or flash
// either.
constexpr size_t MaxWaves = 4;
constexpr float WaveSeconds = 0.58f;
constexpr float WaveStartRadius = 0.7f;
constexpr float RamReach = 2.2f;  // m beyond a ship's radius
constexpr float RamLockSeconds = 0.5f;
constexpr engine::Color RamTint{0.65f, 0.94f, 1.0f, 1.0f};
// Squared, to be compared with DistanceSquared without taking a root.
constexpr float ChainReachSquared = 36.0f;  // 6 m
constexpr float ChainFalloff = 0.9f;
const engine::Vec3 BoltLift{0.0f, 1.0f, 0.0f};

float DistanceSquared(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

void NavalCombat::StartWave(engine::Vec3 center, float radius, float damage, bool skill) {
    if (waves.size() >= MaxWaves) return;
    waves.push_back({center, radius, damage, 0.0f, skill, {}});
    const engine::Color tint = WeaponColor();
    // The ring gets the start radius, end radius and duration that UpdateWaves uses for the damage
    // front.
    effects->Ring(center, tint, WaveStartRadius, radius, WaveSeconds);
    effects->Flash(center + engine::Vec3(0.0f, 1.0f, 0.0f), tint, skill ? 5.0f : 2.0f, 0.22f);
}

void NavalCombat::UpdateWaves(float dt) {
    // Runs from the back, so erasing a finished wave shifts only those already stepped.
    for (size_t i = waves.size(); i-- > 0;) {
        DamageWave& wave = waves[i];
        wave.age += dt;
        const float p = std::clamp(wave.age / WaveSeconds, 0.0f, 1.0f);
        // The front starts fast and slows toward the edge: with radius 6, half the time gives 0.7
        // + 5.3 * 0.75 = 4.675 m.
        const float r = WaveStartRadius + (wave.radius - WaveStartRadius) * (1.0f - (1.0f - p) * (1.0f - p));
        if (wave.skill)
            for (Shot& shot : shots)
                if (shot.hostile && shot.life > 0.0f &&
                    glm::length(shot.root->Position() - wave.center) < r) {
                    shot.life = 0.0f;
                    shot.root->Object().SetActive(false);
                    ++hostileShotsCleared;
                }
        for (Enemy& e : enemies) {
            // The front covers a ship for many steps, so the hits list limits each wave to one
            // blow per ship. It holds pointers into the enemy pool, which must not reallocate
            // while a wave runs.
            if (!e.alive || std::find(wave.hits.begin(), wave.hits.end(), &e) != wave.hits.end()) continue;
            if (glm::length(e.root->Position() - wave.center) > r) continue;
            wave.hits.push_back(&e);
            // The change in kills across Hit shows whether this blow sank the ship, and credits it
            // to the skill.
            const int sunkBefore = kills;
            Hit(e, wave.damage);
            if (wave.skill) skillKills += kills - sunkBefore;
        }
        // The last step still acts at the full radius before the wave is gone.
        if (p >= 1.0f) waves.erase(waves.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Tests the whole path from one point to the other, so a fast dash cannot skip a ship between
// steps. With cannon damage 10, armour 5 and Ram rank 2, the blow is (30 + 20) * 1.5 = 75.
void NavalCombat::RamEnemies(engine::Vec3 from, engine::Vec3 to) {
    const float damage =
        (3.0f * CannonDamage() + 4.0f * static_cast<float>(ModuleLevel(NavalModule::Armor))) *
        (1.0f + 0.25f * static_cast<float>(TacticRank(NavalTactic::Ram)));
    for (Enemy& e : enemies) {
        if (!e.alive || e.ramLock > 0.0f) continue;
        const float reach = e.radius + RamReach;
        if (SegmentDistance(e.root->Position(), from, to) > reach * reach) continue;
        // Keeps the next steps of the same dash from striking this ship again at once.
        e.ramLock = RamLockSeconds;
        const int sunkBefore = kills;
        Hit(e, damage);
        ramKills += kills - sunkBefore;
        effects->Impact(e.root->Position(), RamTint, 1.6f);
        cameraKick = 0.28f;
        shake = std::max(shake, 0.17f);
    }
}

// A positive tacticalLinks overrides the Coil module. Otherwise Coil 0 gives no chain, levels 1 to
// 9 give one link and 10 to 14 give two. The ship it starts from takes no damage here.
void NavalCombat::ChainLightningLinks(Enemy& from, float damage, int tacticalLinks) {
    chainTargets.clear();
    chainTargets.push_back(&from);
    int links = tacticalLinks;
    if (links <= 0) {
        const int coil = ModuleLevel(NavalModule::Coil);
        if (coil == 0) return;
        links = (coil - 5) / 5 + 1;
    }
    const Enemy* link = &from;
    for (int made = 0; made < links;) {
        const engine::Vec3 at = link->root->Position();
        Enemy* next = nullptr;
        float nearest = ChainReachSquared;
        for (Enemy& e : enemies) {
            if (!e.alive || std::find(chainTargets.begin(), chainTargets.end(), &e) != chainTargets.end())
                continue;
            const float d = DistanceSquared(e.root->Position(), at);
            // Strictly nearer, so a ship at exactly 6 m is out of reach and a tie goes to the
            // first in the pool.
            if (d < nearest) {
                nearest = d;
                next = &e;
            }
        }
        if (!next) return;
        chainTargets.push_back(next);
        ++lightningLinks;
        effects->Bolt(at + BoltLift, next->root->Position() + BoltLift);
        Hit(*next, damage);
        // Lowered after the hit, so the first link takes the full amount: 20, then 18, then 16.2.
        damage *= ChainFalloff;
        ++made;
        link = next;  // a sunk link still carries the chain on
    }
}

}  // namespace Korvane
