// The boss flagship's hazards.
#include <algorithm>

#include "combat/naval_combat.h"

namespace Korvane {

bool NavalCombat::BossPresent() const {
    return boss && boss->alive;
}

float NavalCombat::BossHealth() const {
    return BossPresent() ? std::max(0.0f, boss->hp / boss->maxHp) : 0.0f;
}

// The hull only falls, so the phase only rises, and one heavy blow may skip the second.
int NavalCombat::BossPhase() const {
    if (!BossPresent()) return 0;
    const float f = boss->hp / boss->maxHp;
    if (f > 0.7f) return 1;
    return f > 0.35f ? 2 : 3;
}

// No boss arrives yet, so no mortar is ever scheduled.
void NavalCombat::UpdateBossHazards(float) {}
void NavalCombat::UpdateBossAttack(Enemy&, float) {}
void NavalCombat::ClearBossHazards() {}

}  // namespace Korvane
