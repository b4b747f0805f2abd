// The optional objectives beside the main fight.
#include "combat/naval_combat.h"

namespace Korvane {

// No objective is started yet, so none is left running at the end.
void NavalCombat::SettleFinalObjective(bool) {}

}  // namespace Korvane
