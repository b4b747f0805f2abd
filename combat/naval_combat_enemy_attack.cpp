// Enemy attacks: a raider cools down, telegraphs with a ring and a red aim line while it leads the
// player for a second, then fires its volley or starts its ram charge.
#include <algorithm>

#include "combat/naval_combat.h"
#include "effects/naval_combat_effects.h"
#include "engine/core/random.h"
#include "engine/render/line_renderer.h"

namespace Korvane {

namespace {

constexpr float AttackRange = 19.0f;
constexpr float ChargeSeconds = 0.85f;
constexpr engine::Color TelegraphTint{1.0f, 0.32f, 0.09f, 0.55f};
constexpr engine::Color ChargeTint{1.0f, 0.22f, 0.08f, 1.0f};

}  // namespace

void NavalCombat::UpdateEnemyAttack(Enemy& e, engine::Vec3 direction, float distance, float dt) {
    if (e.isBoss) {
        UpdateBossAttack(e, dt);
        return;
    }
    e.attack -= dt;
    const engine::Vec3 position = e.root->Position();
    if (e.armed) {
        e.windup -= dt;
        AimEnemy(e, distance);
        if (e.windup > 0.0f) return;
        e.armed = false;
        e.warning->SetEnabled(false);
        if (e.rammer) {
            e.charge = ChargeSeconds;
            ++enemyCharges;
            effects->Ring(position, ChargeTint, 0.4f, 2.0f, 0.25f);
        } else {
            FireVolley(e, distance);
        }
        e.attack = NavalBalance::EnemyReload(stageNumber, e.grade) * engine::Random::Range(0.9f, 1.1f);
        return;
    }
    // The range is judged only here: once armed, a ship fires wherever the player has gone.
    if (distance >= AttackRange || e.attack > 0.0f || e.charge > 0.0f) return;
    const auto aiming = std::count_if(enemies.begin(), enemies.end(),
                                      [](const Enemy& o) { return o.alive && !o.isBoss && o.armed; });
    if (aiming >= NavalBalance::ConcurrentAttackLimit(stageNumber, BossPresent())) return;
    e.attackDirection = direction;
    e.armed = true;
    e.windup = EnemyAimWarningSeconds;
    ++enemyTelegraphs;
    effects->Ring(position, TelegraphTint, 0.16f, 1.0f, 1.0f);
    e.warning->SetEnabled(true);
}

// The aim leads the player by the shell's flight time, renewed every step of the wind-up.
void NavalCombat::AimEnemy(Enemy& e, float distance) {
    const float speed = EnemyCannonSpeed(e.grade);
    const float lead = std::min(0.9f * std::min(distance / speed, 2.6f), 2.3f);
    const engine::Vec3 from = e.root->Position();
    const engine::Vec3 mark = player->Position() + engine::ClampLength(playerVelocity * lead, 12.0f);
    e.attackDirection = engine::NormalizedOr(mark - from, 0.00001f);
    const engine::Vec3 start = from + engine::Vec3(0.0f, 0.45f, 0.0f);
    e.warning->SetPosition(0, start);
    e.warning->SetPosition(1, start + e.attackDirection * (e.rammer ? 8.0f : std::min(distance, 12.0f)));
}

// A fan of 1, 3 or 5 shells 10 degrees apart by grade; every third volley of a heavy frigate is a ring
// of 10 all round.
void NavalCombat::FireVolley(Enemy& e, float distance) {
    ++e.attackCycle;
    const bool ring = e.grade >= 4 && e.attackCycle % 3 == 0;
    const int n = ring ? 10 : e.grade >= 3 ? 5 : e.gunboat ? 3 : 1;
    const float middle = static_cast<float>(n - 1) / 2.0f;
    const auto grade = static_cast<float>(e.grade);
    const engine::Vec3 aim = e.attackDirection;
    const engine::Vec3 across = glm::cross(engine::WorldUp, aim);
    const engine::Vec3 deck = e.root->Position() + engine::Vec3(0.0f, 0.75f + 0.08f * grade, 0.0f);
    for (int i = 0; i < n; ++i) {
        const auto offset = static_cast<float>(i) - middle;
        const float angle = ring ? static_cast<float>(i) * 360.0f / static_cast<float>(n) : offset * 10.0f;
        const engine::Vec3 heading = engine::AngleAxis(angle, engine::WorldUp) * aim;
        const engine::Vec3 muzzle = deck + aim * (0.65f + 0.1f * grade) + across * (0.22f * offset);
        FireEnemyShell(e, i, muzzle, heading, EnemyCannonSpeed(e.grade), std::max(distance - 1.0f, 2.0f),
                       0.85f + 0.07f * grade, 0.6f + 0.1f * grade);
    }
    if (elapsed >= nextEnemySound) {
        PlayCombatSound(content->enemyCannonSound, 0.14f);
        nextEnemySound = elapsed + 0.28f;
    }
}

// One hostile shell of a volley, raider's or flagship's; a full shot pool skips the shell but not its
// count or, for the first three of the volley, its muzzle flash.
void NavalCombat::FireEnemyShell(const Enemy& e, int index, engine::Vec3 muzzle, engine::Vec3 heading,
                                 float speed, float range, float arc, float calibre) {
    Shot* shot = Launch(muzzle, heading * speed, true, NavalBalance::EnemyDamage(stageNumber, e.grade), 0.0f);
    StyleEnemyShot(shot, e);
    ConfigureBallistics(shot, range, arc);
    ++enemyShotsFired;
    if (index <= 2) CannonMuzzle(muzzle, heading, calibre, false);
}

}  // namespace Korvane
