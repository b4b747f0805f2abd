// Enemy attacks: the telegraphed volleys and ram charges of the raiders.
#include "combat/naval_combat.h"

namespace Korvane {

// The raiders hold their fire for now; the flagship keeps its own attack.
void NavalCombat::UpdateEnemyAttack(Enemy& e, engine::Vec3, float, float dt) {
    if (e.isBoss) UpdateBossAttack(e, dt);
}

}  // namespace Korvane
