// Formations, tactic offers and the optional objectives.
#include "combat/naval_combat.h"

namespace Korvane {

// No tactic is offered and no objective started yet; the battle runs on plain fighting.
void NavalCombat::InitializeOperations() {}
void NavalCombat::TickOperations(float) {}
void NavalCombat::SettleFinalObjective(bool) {}

}  // namespace Korvane
