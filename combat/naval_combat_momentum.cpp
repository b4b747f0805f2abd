// The kill rhythm: the combo with its loot labels and overdrive, the tier-5 automatic wave and the
// wake behind the moving ship.
#include <algorithm>

#include "combat/naval_combat.h"
#include "effects/naval_combat_effects.h"
#include "hud/combat_hud.h"
#include "hud/mobile_helm.h"

namespace Korvane {

namespace {

constexpr float ComboSeconds = 3.2f;
constexpr int OverdriveEvery = 25;
constexpr float OverdriveSeconds = 4.0f;
constexpr engine::Color OverdriveTint{1.0f, 0.78f, 0.25f, 1.0f};
constexpr float DivineWaveSeconds = 6.0f;
constexpr float WakeSeconds = 0.085f;
constexpr engine::Color WakeTint{0.3f, 0.74f, 0.82f, 0.32f};

}  // namespace

void NavalCombat::RegisterKill(int reward, engine::Vec3 point) {
    comboWindow = ComboSeconds;
    ++combo;
    bestCombo = std::max(bestCombo, combo);
    if (reward >= 1) PopLoot(point, reward);
    // A running overdrive is neither extended nor restarted by the next 25th kill.
    if (combo % OverdriveEvery == 0 && overdriveRemaining <= 0.0f) {
        overdriveRemaining = OverdriveSeconds;
        ++overdriveActivations;
        effects->Ring(player->Position(), OverdriveTint, 1.0f, 6.0f, 0.5f);
        Notify("학익진 · 포격 폭주!");
        PlayCombatSound(content->comboSound, 0.28f);
    }
}

void NavalCombat::UpdateMomentum(float dt) {
    comboWindow -= dt;
    if (comboWindow <= 0.0f) combo = 0;
    overdriveRemaining = std::max(0.0f, overdriveRemaining - dt);

    if (tier == 5) {
        divineClock -= dt;
        if (divineClock <= 0.0f) {
            divineClock = DivineWaveSeconds;
            StartWave(player->Position(), 6.0f, 0.6f * CannonDamage(), false);
        }
    }

    // The clock keeps falling while the ship idles, so the first ring comes as soon as it moves.
    wakeClock -= dt;
    const MobileHelm* helm = hud ? hud->Helm() : nullptr;
    const engine::Vec2 steering = helm ? helm->Steering() : engine::Vec2(0.0f);
    const bool dashing = dashTime > 0.0f;
    if (wakeClock <= 0.0f && (glm::dot(steering, steering) > 0.1f || dashing)) {
        wakeClock = WakeSeconds;
        const engine::Vec3 stern = player->Position() - player->Forward() * 1.8f;
        effects->Ring(stern, WakeTint, 0.3f, dashing ? 2.4f : 1.4f, 0.55f);
    }
}

void NavalCombat::PopLoot(engine::Vec3 point, int reward) {
    if (hud) hud->PopLoot(point, reward);
}

}  // namespace Korvane
