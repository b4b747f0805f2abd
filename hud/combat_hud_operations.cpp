// Tactics, formations and optional objectives on the battle screen.
#include "hud/combat_hud.h"

namespace Korvane {

void CombatHud::BuildOperations() {}

}  // namespace Korvane
