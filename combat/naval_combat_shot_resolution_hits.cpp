// The one place an enemy ship loses hull: the hit with its flash and knock-back, the kill with its
// count, gold, debris and shake, the damaged look, and the gold account.
#include <algorithm>
#include <limits>
#include <string>

#include "combat/naval_combat.h"
#include "effects/naval_combat_effects.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"

namespace Korvane {

namespace {

constexpr std::string_view BaseColor = "_BaseColor";
constexpr float FlashSeconds = 0.075f;
constexpr float FlashWhiteness = 0.88f;
constexpr engine::Color GunboatTint{0.43f, 0.07f, 0.035f, 1.0f};
constexpr engine::Color CharredTint{0.19f, 0.12f, 0.1f, 1.0f};

}  // namespace

void NavalCombat::Hit(Enemy& e, float damage) {
    if (!e.alive) return;
    lastEnemyHitTime = elapsed;
    ++enemyHits;
    e.hp -= damage;
    FlashEnemy(e);
    const engine::Vec3 at = e.root->Position();
    const engine::Vec3 away = at - player->Position();
    const engine::Vec3 push = engine::NormalizedOr(engine::Vec3(away.x, 0.0f, away.z), 1e-5f);
    e.impulse = push * (e.isBoss ? 0.15f : 1.6f / static_cast<float>(e.grade));
    if (e.hp > 0.0f) return;

    e.alive = false;
    if (e.warning) e.warning->SetEnabled(false);
    e.armed = false;
    e.charge = 0.0f;
    e.sink = 0.85f;
    e.impulse += engine::Vec3(0.0f, 2.4f, 0.0f);
    ++kills;
    OnTacticalKill(e);

    int reward;
    if (e.isBoss) {
        bossDefeated = true;
        reward = NavalBalance::BossReward(stageNumber);
    } else {
        ++fleetKills;
        const int base = NavalBalance::KillReward(stageNumber, e.grade);
        // Salvage above the first gold of a kill is paid only while the stage's budget lasts.
        const int extra = std::min(base - 1, SalvageLimit() - salvageEarned);
        reward = extra + 1;
        salvageEarned += extra;
    }
    AwardGold(reward);
    RegisterKill(reward, at);

    effects->Impact(at, WeaponColor(), e.isBoss ? 3.5f : 1.1f);
    const engine::Vec3 deck = at + engine::Vec3(0.0f, 1.0f, 0.0f);
    Burst(deck, e.isBoss ? 50 : 10, content->fire, e.isBoss ? 3.0f : 1.1f);
    Burst(deck, 4, content->gold, 0.7f);
    shake = std::max(shake, e.isBoss ? 0.65f : 0.07f);
    if (elapsed >= nextImpactSound) {
        PlayCombatSound(content->impactSound, 0.32f);
        nextImpactSound = elapsed + 0.17f;
    }
    if (e.isBoss) {
        ClearBossHazards();
        const std::string_view name = stageData ? stageData->BossShipName : std::string_view();
        NotifyFormatted("{} 격파! 군자금 +{}냥", name, reward);
    }
}

void NavalCombat::FlashEnemy(Enemy& e) {
    e.flash = FlashSeconds;
    for (size_t i = 0; i < e.renderers.size(); ++i)
        PaintEnemy(*e.renderers[i],
                   engine::LerpColor(e.baseColors[i], engine::Color::White(), FlashWhiteness));
}

void NavalCombat::ResetFlash(Enemy& e) {
    const float a = e.maxHp > 0.0f ? std::clamp(1.0f - e.hp / e.maxHp, 0.0f, 1.0f) : 0.0f;
    const float c = std::clamp(0.5f * a, 0.0f, 1.0f);
    for (size_t i = 0; i < e.renderers.size(); ++i) {
        engine::Renderer& renderer = *e.renderers[i];
        const engine::Color base = e.baseColors[i];
        if (e.gunboat && !e.isBoss)
            PaintEnemy(renderer,
                       engine::LerpColor(engine::LerpColor(base, GunboatTint, 0.25f), CharredTint, c));
        else if (a > 0.0f)
            PaintEnemy(renderer, engine::LerpColor(base, CharredTint, c));
        else
            renderer.SetPropertyBlock(nullptr);
    }
}

// Written into the renderer's own block: every hit and every reset repaints a ship.
void NavalCombat::PaintEnemy(engine::Renderer& renderer, engine::Color color) {
    renderer.EditPropertyBlock().SetColor(BaseColor, color);
}

// Both accounts stop at the largest int: a very long campaign must not wrap into debt.
void NavalCombat::AwardGold(int amount) {
    gold = CappedSum(gold, amount);
    stageGoldEarned = CappedSum(stageGoldEarned, amount);
}

int NavalCombat::CappedSum(int total, std::int64_t amount) {
    const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Korvane
