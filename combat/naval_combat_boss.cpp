// The boss flagship's hazards.
#include "combat/naval_combat.h"

namespace Korvane {

// No boss arrives yet, so no mortar is ever scheduled.
void NavalCombat::UpdateBossHazards(float) {}
void NavalCombat::ClearBossHazards() {}

}  // namespace Korvane
