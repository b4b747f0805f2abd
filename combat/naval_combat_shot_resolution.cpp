// Every flying shell, once a step: into the water, onto land, into the player's hull or into an enemy
// ship with the extra effects of the tactics and modules.
#include <algorithm>

#include "combat/naval_combat.h"
#include "effects/naval_combat_effects.h"
#include "engine/core/scene_object.h"
#include "engine/render/line_renderer.h"
#include "world/naval_world.h"

namespace Korvane {

namespace {

constexpr engine::Color LandImpactTint{0.72f, 0.61f, 0.43f, 1.0f};
constexpr engine::Color HullImpactTint{1.0f, 0.35f, 0.12f, 1.0f};
constexpr float HullHitRadiusSquared = 4.84f;  // 2.2 m
constexpr float SplashShare = 0.35f;
constexpr float ChainShare = 0.35f;

bool AlreadyHit(const Shot& shot, const Enemy& enemy) {
    // Only the first hitCount entries are valid. A piercing shell can overlap the same ship for
    // several steps, and without this record it would strike that ship in each of them.
    const auto end = shot.hitEnemies.begin() + shot.hitCount;
    return std::find(shot.hitEnemies.begin(), end, &enemy) != end;
}

void Retire(Shot& shot) {
    // Zero life is what makes UpdateShots pass over the record; hiding the object alone would
    // leave the shell flying.
    shot.life = 0.0f;
    shot.root->Object().SetActive(false);
}

}  // namespace

// Returns the squared distance on the sea plane, so callers compare it with squared radii and
// height plays no part. From (0, 0) to (10, 0), the point (4, 3) gives t = 0.4 and a result of 9.
float NavalCombat::SegmentDistance(engine::Vec3 point, engine::Vec3 a, engine::Vec3 b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    const float length = dx * dx + dz * dz;
    // A shell that hardly moved has no usable direction; it is measured from a, which avoids a
    // division by zero.
    const float t = length <= 0.0001f
                        ? 0.0f
                        : std::clamp(((point.x - a.x) * dx + (point.z - a.z) * dz) / length, 0.0f, 1.0f);
    const float ex = point.x - a.x - t * dx;
    const float ez = point.z - a.z - t * dz;
    return ex * ex + ez * ez;
}

void NavalCombat::UpdateShots(float dt) {
    for (Shot& shot : shots) {
        if (shot.life <= 0.0f) continue;
        // Read before the shell advances: the tests below need the whole path of the step, or a
        // fast shell could jump over a ship.
        const engine::Vec3 prev = shot.root->Position();
        if (!AdvanceCannonball(shot, dt)) continue;
        const engine::Vec3 next = shot.root->Position();
        // Land is tested before ships, so a shell that meets land in this step damages nobody.
        if (world && world->HitsLand(prev, next)) {
            effects->Impact(next, LandImpactTint, 0.55f);
            Retire(shot);
            continue;
        }
        const engine::Vec3 moved = engine::NormalizedOr(next - prev, 1e-5f);
        shot.trail->SetPosition(0, next);
        shot.trail->SetPosition(1, next - moved * (shot.hostile ? 0.45f : 0.7f));
        // Life drops before the hit tests, yet they still run, so a shell can strike in its very
        // last step.
        shot.life -= dt;

        if (shot.hostile) {
            const engine::Vec3 target = player->Position();
            if (SegmentDistance(target, prev, next) < HullHitRadiusSquared) {
                DamageHull(shot.damage);
                effects->Impact(target, HullImpactTint, 0.6f);
                // The shell is spent even when DamageHull ignored the hit.
                Retire(shot);
            } else if (shot.life <= 0.0f) {
                Retire(shot);
            }
            continue;
        }

        // One ship at most is struck directly per step: the first match in list order.
        const auto struck = std::find_if(enemies.begin(), enemies.end(), [&](const Enemy& e) {
            return e.alive && !AlreadyHit(shot, e) &&
                   SegmentDistance(e.root->Position(), prev, next) <= e.radius * e.radius;
        });
        if (struck != enemies.end()) StrikeEnemy(shot, *struck);
        if (shot.life <= 0.0f) Retire(shot);
    }
}

void NavalCombat::StrikeEnemy(Shot& shot, Enemy& e) {
    const float damage = shot.damage;
    // The hull loss comes first, so a ship this hit sinks gets no burn, chill or Storm lightning
    // from the calls after it.
    Hit(e, damage);
    ApplyTacticHit(e, damage);
    // Blast burning is a short fire of its own: it replaces a longer one rather than adding to it.
    if (e.alive && ModuleLevel(NavalModule::Blast) >= 5) {
        // A ship already alight keeps its tick, so rapid hits do not keep restarting the wait.
        if (e.burn <= 0.0f) e.burnTick = 0.5f;
        e.burn = 2.0f;
    }
    // The record holds the enemy's address, so the enemies must not move in memory while the shell
    // flies.
    if (shot.hitCount < static_cast<int>(shot.hitEnemies.size()))
        shot.hitEnemies[static_cast<size_t>(shot.hitCount++)] = &e;
    const engine::Vec3 at = e.root->Position();
    // Neighbours take 35%, 14 for a hit of 40, through Hit alone: no tactic effects, and no entry
    // in hitEnemies, so a piercing shell can still strike them directly.
    if (shot.splash > 0.0f)
        for (Enemy& other : enemies)
            if (&other != &e && other.alive && glm::length(other.root->Position() - at) < shot.splash)
                Hit(other, SplashShare * damage);
    if (ModuleLevel(NavalModule::Coil) >= 5) ChainLightningLinks(e, ChainShare * damage, 0);
    effects->Impact(at, WeaponColor(), 0.65f);
    Burst(shot.root->Position(), 4, tier <= 3 ? content->fire : content->lightning, 0.65f);
    // Pierce counts the ships beyond the first: 0 ends the shell here at once, 2 lets it strike
    // three. UpdateShots then retires it.
    if (--shot.pierce < 0) shot.life = 0.0f;
}

}  // namespace Korvane
