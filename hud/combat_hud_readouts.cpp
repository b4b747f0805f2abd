// The read-outs: what the HUD shows of the controller's state.
#include "hud/combat_hud.h"

namespace Korvane {

// The read-outs stay as built until they are written from the controller.
void CombatHud::Refresh() {}

}  // namespace Korvane
