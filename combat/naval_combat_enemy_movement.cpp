// Enemy movement and contact: every pool entry once per combat step, afloat or sinking.
#include <algorithm>

#include "combat/naval_combat.h"
#include "effects/naval_combat_effects.h"
#include "engine/core/scene_object.h"
#include "world/naval_world.h"

namespace Korvane {

namespace {

// Centre distance at which a hull touches the player's.
constexpr float ContactReach = 1.3f;
constexpr float ChargeSpeed = 11.0f;
constexpr float HuntSpeed = 3.4f;
constexpr float ContactCooldown = 1.0f;
constexpr float BurnTickSeconds = 0.5f;

// The player as seen from a ship on the sea plane.
struct Bearing {
    float distance;
    engine::Vec3 direction;  // unit, or zero on the player's own spot
    engine::Vec3 side;       // to the ship's left as it faces the player
};

Bearing BearingTo(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 flat{to.x - from.x, 0.0f, to.z - from.z};
    const float distance = glm::length(flat);
    const engine::Vec3 direction = distance > 0.00001f ? flat / distance : engine::Vec3(0.0f);
    return {distance, direction, {-direction.z, 0.0f, direction.x}};
}

// The velocity of a ship that neither touches the player nor charges nor hunts: the push apart plus
// its way through the water by the first movement mode that applies to it.
engine::Vec3 Cruise(const Enemy& e, const Bearing& to, float v, engine::Vec3 push) {
    const bool flanking = e.formation == 1 && to.distance > 5.0f;
    if (e.isBoss || (!flanking && e.gunboat && !e.rammer)) {
        // Standoff: hold a 10 m ring, closing or backing off at full speed beyond a metre from it.
        return push + to.direction * v * std::clamp(to.distance - 10.0f, -1.0f, 1.0f) + to.side * 0.7f;
    }
    if (flanking) {
        // Flank: a 9 m ring, drifting to the side the pincer gave the ship.
        return push + to.direction * v * std::clamp(to.distance - 9.0f, -1.0f, 1.0f) +
               to.side * static_cast<float>(e.flank) * 1.1f;
    }
    return push + to.direction * v * (e.armed ? 0.3f : 1.0f);
}

}  // namespace

// The last few ships of the quota go hunting the player once the player has stopped fighting them,
// so a battle cannot stall on stragglers keeping their distance.
bool NavalCombat::StragglerHunt() const {
    return enemiesDeployed >= EnemyQuota() && EnemyQuota() - fleetKills <= 4 &&
           (bossDefeated || elapsed - lastEnemyHitTime > 8.0f);
}

void NavalCombat::UpdateEnemies(float dt) {
    const bool hunt = StragglerHunt();
    for (Enemy& e : enemies) {
        if (e.alive && e.burn > 0.0f) Burn(e, dt);
        if (e.flash > 0.0f) {
            e.flash -= dt;
            if (e.flash <= 0.0f) ResetFlash(e);
        }
        if (e.alive) {
            MoveEnemy(e, dt, hunt);
        } else if (e.sink > 0.0f) {
            SinkEnemy(e, dt);
        }
    }
}

void NavalCombat::Burn(Enemy& e, float dt) {
    e.burn -= dt;
    e.burnTick -= dt;
    if (e.burnTick > 0.0f) return;
    // Set back, not advanced: a long step never owes a second tick.
    e.burnTick = BurnTickSeconds;
    const float damage = 3.0f + 0.8f * static_cast<float>(ModuleLevel(NavalModule::Blast)) +
                         0.045f * CannonDamage() * static_cast<float>(TacticRank(NavalTactic::Fire));
    Hit(e, damage);
    effects->Flash(e.root->Position() + engine::Vec3(0.0f, 1.0f, 0.0f), {1.0f, 0.3f, 0.04f, 1.0f}, 0.8f,
                   0.1f);
}

// The push apart from every live ship whose hull overlaps this one; ships on the very same point are
// left alone, since they give no direction to part in.
engine::Vec3 NavalCombat::SeparationPush(const Enemy& e, engine::Vec3 position) const {
    engine::Vec3 push(0.0f);
    for (const Enemy& other : enemies) {
        if (&other == &e || !other.alive) continue;
        const engine::Vec3 there = other.root->Position();
        const engine::Vec3 apart{position.x - there.x, 0.0f, position.z - there.z};
        const float d = glm::length(apart);
        const float reach = e.radius + other.radius;
        if (d > 0.01f && d < reach) push += apart / d * (reach - d);
    }
    return push;
}

void NavalCombat::MoveEnemy(Enemy& e, float dt, bool hunt) {
    engine::Transform& root = *e.root;
    const engine::Vec3 start = root.Position();
    const engine::Vec3 target = player->Position();
    e.chill = std::max(0.0f, e.chill - dt);
    e.contact -= dt;
    e.ramLock -= dt;
    const Bearing to = BearingTo(start, target);
    const float slow = e.chill > 0.0f ? (TacticRank(NavalTactic::Frost) >= 2 ? 0.65f : 0.8f) : 1.0f;
    const float v = e.speed * slow;
    const float clearance = e.isBoss ? BossClearance : e.radius;

    engine::Vec3 position = start + e.impulse * dt;
    e.impulse = e.impulse + (engine::Vec3(0.0f) - e.impulse) * std::clamp(9.0f * dt, 0.0f, 1.0f);
    const engine::Vec3 push = SeparationPush(e, position);

    const float reach = e.radius + ContactReach;
    if (to.distance <= reach) {
        position += 2.0f * push * dt;
        if (e.contact <= 0.0f) {
            DamageHull(NavalBalance::EnemyDamage(stageNumber, e.grade) * 0.85f);
            e.contact = ContactCooldown;
        }
    } else if (e.charge > 0.0f) {
        const engine::Vec3 from = position;
        position += e.attackDirection * ChargeSpeed * dt;
        e.charge -= dt;
        if (SegmentDistance(target, from, position) < reach * reach) {
            DamageHull(NavalBalance::EnemyDamage(stageNumber, e.grade) * 1.25f);
            e.charge = 0.0f;
        }
    } else if (hunt) {
        const engine::Vec3 course = world->PursuitDirectionAroundCoast(position, target, clearance);
        position += (2.0f * push + course * std::max(v, HuntSpeed)) * dt;
    } else {
        position += Cruise(e, to, v, 2.0f * push) * dt;
    }

    position = world->ClampShipPosition(position, clearance);
    root.SetPosition(position);
    e.velocity = (position - start) / std::max(dt, 0.0001f);

    // Sloops and rammers point their bows at the player; gun ships turn broadside with the player on
    // their left.
    const engine::Vec3 heading =
        e.grade == 1 || e.rammer ? to.direction : engine::Vec3(to.direction.z, 0.0f, -to.direction.x);
    if (heading != engine::Vec3(0.0f))
        root.SetRotation(engine::Slerp(root.Rotation(), engine::LookRotation(heading), 2.5f * dt));
    UpdateEnemyAttack(e, to.direction, to.distance, dt);
}

// The wreck keeps its knock-back, goes down and rolls; when its time is up the entry is free again.
void NavalCombat::SinkEnemy(Enemy& e, float dt) {
    engine::Transform& root = *e.root;
    e.sink -= dt;
    root.SetPosition(root.Position() + (e.impulse + engine::Vec3(0.0f, -2.0f, 0.0f)) * dt);
    e.impulse += engine::Vec3(0.0f, -7.0f, 0.0f) * dt;
    root.SetRotation(root.Rotation() * engine::Euler(35.0f * dt, 0.0f, 100.0f * dt));
    if (e.sink <= 0.0f) root.Object().SetActive(false);
}

}  // namespace Korvane
