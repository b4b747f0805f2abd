// The workshop: the shipyard button on the battle screen, the upgrade panel and its dialog.
#include "hud/combat_hud.h"

namespace Korvane {

void CombatHud::BuildWorkshop() {}
void CombatHud::RefreshWorkshop() {}
void CombatHud::ShowWorkshop(bool) {}

}  // namespace Korvane
