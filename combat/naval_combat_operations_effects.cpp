// What the chosen tactics do in the fight: the Guard shield, and the burning, chill and lightning of a
// direct hit, and the fire that spreads from a burning wreck.
#include <algorithm>

#include "combat/naval_combat.h"
#include "effects/naval_combat_effects.h"

namespace Korvane {

namespace {

constexpr float BurnSeconds = 4.0f;
constexpr float BurnTickSeconds = 0.5f;
constexpr float FrostRingSeconds = 0.15f;
constexpr float StormSeconds = 0.55f;
// Squared distance within which a burning wreck sets its neighbours alight.
constexpr float FireSpreadSquared = 16.0f;

}  // namespace

// The shield is set, not added to, so choosing Guard twice gives 20% of the hull, never 30%.
void NavalCombat::RechargeTacticalShield() {
    const int rank = TacticRank(NavalTactic::Guard);
    if (rank > 0) tacticalShield = MaxHull() * 0.1f * static_cast<float>(rank);
}

void NavalCombat::ApplyTacticHit(Enemy& enemy, float damage) {
    if (!enemy.alive) return;
    if (TacticRank(NavalTactic::Fire) > 0) {
        if (enemy.burn <= 0.0f) enemy.burnTick = BurnTickSeconds;
        enemy.burn = std::max(enemy.burn, BurnSeconds);
    }
    if (const int rank = TacticRank(NavalTactic::Frost); rank > 0) {
        enemy.chill = static_cast<float>(rank + 1);
        // Every hit chills, but a quick run of hits shows one ring.
        if (frostClock <= 0.0f) {
            frostClock = FrostRingSeconds;
            effects->Ring(enemy.root->Position(), TacticColor(NavalTactic::Frost), 0.3f, enemy.radius + 1.0f,
                          0.4f);
            tacticEffectsTriggered += 1;
        }
    }
    if (const int rank = TacticRank(NavalTactic::Storm); rank > 0 && stormClock <= 0.0f) {
        stormClock = StormSeconds;
        ChainLightningLinks(enemy, (rank == 1 ? 0.2f : 0.25f) * damage, rank);
        tacticEffectsTriggered += 1;
    }
}

void NavalCombat::OnTacticalKill(Enemy& enemy) {
    if (TacticRank(NavalTactic::Fire) != 2 || enemy.burn <= 0.0f) return;
    const engine::Vec3 at = enemy.root->Position();
    for (Enemy& other : enemies) {
        // The wreck itself is not a living neighbour, whether or not its record is already cleared.
        if (&other == &enemy || !other.alive) continue;
        const engine::Vec3 offset = other.root->Position() - at;
        if (glm::dot(offset, offset) >= FireSpreadSquared) continue;
        other.burn = BurnSeconds;
        other.burnTick = BurnTickSeconds;
    }
    effects->Ring(at, TacticColor(NavalTactic::Fire), 0.4f, 4.0f, 0.5f);
    tacticEffectsTriggered += 1;
}

}  // namespace Korvane
