// The boss flagship's hazards.
#include "combat/naval_combat.h"

namespace Korvane {

// No boss arrives yet: the HUD's boss bar stays hidden.
bool NavalCombat::BossPresent() const {
    return false;
}
float NavalCombat::BossHealth() const {
    return 0.0f;
}
int NavalCombat::BossPhase() const {
    return 1;
}
// No boss arrives yet, so no mortar is ever scheduled.
void NavalCombat::UpdateBossHazards(float) {}
void NavalCombat::UpdateBossAttack(Enemy&, float) {}
void NavalCombat::ClearBossHazards() {}

}  // namespace Korvane
