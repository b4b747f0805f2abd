// The cannon: launching a shell from the pool, the arc every shell flies, its fall into the water, the
// muzzle flash with its recoil, and the player's automatic volley.
#include <algorithm>
#include <cmath>

#include "combat/naval_combat.h"
#include "effects/naval_combat_effects.h"
#include "engine/core/scene_object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace Korvane {

namespace {

constexpr float CannonRangeSquared = 441.0f;  // 21 m
constexpr float DefaultShotDistance = 20.0f;
constexpr float MinimumFlightSeconds = 0.25f;
constexpr float SpentShellSeconds = 1.2f;  // how long a shell may fall past its arc before it is retired
constexpr float FallSpeed = 3.5f;
constexpr float WaterLevel = 0.05f;
constexpr float LeadSpeedLimit = 7.0f;

// Stays squared for comparison with CannonRangeSquared, which spares the root; a height difference
// counts too.
float DistanceSquared(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

// Claims a pool entry whose life has run out, trying at most ShotPoolSize entries from the shared
// cursor. With every shell still in flight it returns null and changes no shell, so callers must
// allow for that.
Shot* NavalCombat::Launch(engine::Vec3 position, engine::Vec3 velocity, bool hostile, float damage,
                          float splash) {
    Shot* shot = nullptr;
    for (int tries = 0; tries < ShotPoolSize && !shot; ++tries) {
        Shot& candidate = shots[static_cast<size_t>(NextPoolIndex(shotCursor, ShotPoolSize))];
        if (candidate.life <= 0.0f) shot = &candidate;
    }
    if (!shot) return nullptr;

    shot->root->Object().SetActive(true);
    shot->root->SetPositionAndRotation(position, engine::LookRotation(velocity, engine::WorldUp));
    shot->renderer->SetSharedMaterial(hostile     ? content->hostile
                                      : tier <= 3 ? content->fire
                                                  : content->lightning);
    shot->velocity = velocity;
    shot->hostile = hostile;
    shot->splash = splash;
    shot->damage = damage;
    shot->hitCount = 0;
    // Integer division: Pierce level 4 gives 0, level 9 gives 1.
    shot->pierce = hostile ? 0 : ModuleLevel(NavalModule::Pierce) / 5;
    shot->trail->SetEndWidth(0.0f);
    // Both ends start at the muzzle, so a reused entry does not show the line of its last flight.
    shot->trail->SetPosition(0, position);
    shot->trail->SetPosition(1, position);
    StyleShot(*shot, hostile ? 1 : ProjectileGrade(), hostile);
    // Zero marks a fresh launch: the first ConfigureBallistics call then counts the shell, and a
    // caller's second call with the real range does not count it again.
    shot->flightTime = 0.0f;
    ConfigureBallistics(shot, DefaultShotDistance, hostile ? 0.9f : 0.5f);
    return shot;
}

// Turns a range into flight time and lifetime, and accepts the null of a failed Launch. At speed
// 19.5 a range of 39 takes 2 s and gives a life of 3.2 s. A range of 2 is raised to 0.25 s, in
// which the shell covers about 4.9, since its velocity is left alone.
void NavalCombat::ConfigureBallistics(Shot* shot, float distance, float height) {
    if (!shot) return;
    if (shot->flightTime <= 0.0f) ++curvedShotsFired;
    shot->age = 0.0f;
    shot->launchHeight = shot->root->Position().y;
    // A shell that does not move would never finish its arc and would hold its pool entry for good.
    const float speed = glm::length(shot->velocity);
    shot->flightTime = speed > 0.0f ? std::max(MinimumFlightSeconds, distance / speed) : MinimumFlightSeconds;
    shot->arcHeight = height;
    shot->life = shot->flightTime + SpentShellSeconds;
}

// Moves a shell one step and returns false once it has hit the water and been retired. Sideways
// travel adds up step by step, while height is worked out afresh from age, so the division relies
// on the positive flightTime set by ConfigureBallistics.
bool NavalCombat::AdvanceCannonball(Shot& shot, float dt) {
    shot.age += dt;
    const float p = std::min(1.0f, shot.age / shot.flightTime);
    const engine::Vec3 current = shot.root->Position();
    engine::Vec3 next;
    // Launched at 1.25 with an arc of 0.48, a shell peaks at 1.73 halfway and is back at 1.25 when
    // its flight time ends. It then drops at 3.5 per second and meets the water about 0.34 s
    // later.
    next.y = shot.launchHeight + shot.arcHeight * std::sin(engine::Pi * p) -
             FallSpeed * std::max(0.0f, shot.age - shot.flightTime);
    next.x = current.x + shot.velocity.x * dt;
    next.z = current.z + shot.velocity.z * dt;
    shot.root->SetPositionAndRotation(next, engine::LookRotation(next - current, engine::WorldUp));
    if (next.y > WaterLevel) return true;

    effects->Splash(next, shot.hostile ? 0.65f : 0.48f);
    ++waterSplashes;
    // Shells landing close together share one sound; each still gets its splash and its count.
    if (elapsed >= nextSplashSound) {
        PlayCombatSound(content->splashSound, 0.16f);
        nextSplashSound = elapsed + 0.24f;
    }
    shot.life = 0.0f;
    shot.root->Object().SetActive(false);
    return false;
}

void NavalCombat::CannonMuzzle(engine::Vec3 point, engine::Vec3 direction, float calibre, bool playerGun) {
    effects->Muzzle(point, direction, calibre);
    if (playerGun) cannonRecoil += -0.025f * direction;
}

// AimEnemy leads with this same speed, so the volley must be fired at it too or the aim line would
// mislead. Grades 1 to 5 give 5.55 to 6.95.
float NavalCombat::EnemyCannonSpeed(int grade) {
    return 5.2f + 0.35f * static_cast<float>(std::clamp(grade, 1, 5));
}

void NavalCombat::Fire() {
    const engine::Vec3 origin = player->Position();
    targets.clear();
    for (Enemy& enemy : enemies)
        if (enemy.alive && DistanceSquared(enemy.root->Position(), origin) < CannonRangeSquared)
            targets.push_back(&enemy);
    // Leaves before the volley counters move, so waiting without a target does not use up a bonus
    // volley.
    if (targets.empty()) {
        fireClock = 0.1f;
        return;
    }
    // Nearest first, so a volley with fewer shells than ships in range spends them on the closest.
    std::sort(targets.begin(), targets.end(), [origin](const Enemy* a, const Enemy* b) {
        return DistanceSquared(a->root->Position(), origin) < DistanceSquared(b->root->Position(), origin);
    });

    const int reload = ModuleLevel(NavalModule::Reload);
    int count = NavalBalance::VolleyCount(tier, ModuleLevel(NavalModule::Volley));
    // The barrage counter advances only from Reload level 5 on, whereas tacticalVolley below
    // counts every volley, even without Broadside.
    if (reload >= 5 && ++barrageCounter % 4 == 0) count += reload >= 15 ? 2 : 1;
    const int broadside = TacticRank(NavalTactic::Broadside);
    if (++tacticalVolley % 4 == 0 && broadside >= 1) {
        ++tacticEffectsTriggered;
        effects->Ring(origin, TacticColor(NavalTactic::Broadside), 0.8f, 3.0f, 0.3f);
        count += 2 * broadside;
    }

    const float damage = CannonDamage();
    const float speed = 18.0f + 1.5f * static_cast<float>(tier);
    const int fireRank = TacticRank(NavalTactic::Fire);
    const float tacticSplash = fireRank >= 2 ? 2.1f : fireRank == 1 ? 1.4f : 0.0f;
    const int blast = ModuleLevel(NavalModule::Blast);
    const float blastSplash = 0.07f * static_cast<float>(blast) + (blast >= 15 ? 0.45f : 0.0f);
    // The larger radius wins; they do not add up. Blast 15 gives 1.5, which beats the 1.4 of Fire
    // rank 1 but not the 2.1 of rank 2.
    const float splash = std::max(tacticSplash, blastSplash);
    const int grade = ProjectileGrade();
    const bool bossInRange =
        boss && boss->alive && DistanceSquared(boss->root->Position(), origin) < CannonRangeSquared;
    const int spread = std::min(static_cast<int>(targets.size()), count);

    for (int i = 0; i < count; ++i) {
        // With the flagship in range, the first half of the volley, rounded down, goes to it. Of 5
        // shells with 3 targets, shells 0 and 1 do, and the rest take targets 2, 0 and 1.
        const Enemy& target =
            bossInRange && i < count / 2 ? *boss : *targets[static_cast<size_t>(i % spread)];
        const engine::Vec3 aimPoint = target.root->Position();
        const engine::Vec3 flat =
            engine::NormalizedOr(engine::Vec3(aimPoint.x - origin.x, 0.0f, aimPoint.z - origin.z), 1e-5f);
        const float side = i % 2 == 0 ? -0.55f : 0.55f;
        const engine::Vec3 lateral(flat.z, 0.0f, -flat.x);
        const engine::Vec3 muzzle = origin + engine::Vec3(0.0f, 1.25f, 0.0f) + 1.9f * flat + side * lateral;
        // Flight time to where the target is now, not to the led point. A ship crossing at 4 with
        // t at 1 s is led by 3, as only three quarters of the lead is applied.
        const float t = glm::length(aimPoint - muzzle) / speed;
        const engine::Vec3 lead = engine::ClampLength(target.velocity, LeadSpeedLimit);
        const engine::Vec3 aim = aimPoint + lead * t * 0.75f;
        const engine::Vec3 d(aim.x - muzzle.x, 0.0f, aim.z - muzzle.z);
        const float reach = glm::length(d);
        const engine::Vec3 dir = reach > 1e-5f ? d / reach : engine::Vec3(0.0f);
        Shot* shot = Launch(muzzle, dir * speed, false, damage, splash);
        // Replaces the default arc from Launch, so the shell is back at muzzle height just as it
        // reaches the aim point.
        ConfigureBallistics(shot, reach, 0.4f + 0.08f * static_cast<float>(grade));
        if (i < 3) CannonMuzzle(muzzle, dir, 0.65f + 0.1f * static_cast<float>(grade), true);
    }

    PlayCombatSound(cannonSoundCycle % 2 == 0 ? content->cannonSound : content->cannonAltSound, 0.58f);
    ++cannonSoundCycle;
    fireClock = NavalBalance::FireInterval(reload);
    if (overdriveRemaining > 0.0f) fireClock *= 0.8f;
}

}  // namespace Korvane
