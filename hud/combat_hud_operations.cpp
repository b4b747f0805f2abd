// Tactics, formations and optional objectives on the battle screen.
#include "hud/combat_hud.h"

namespace Korvane {

void CombatHud::BuildOperations() {}
void CombatHud::RefreshOperations() {}
void CombatHud::ShowTactics() {}
void CombatHud::HideTactics() {}

NavalIcon CombatHud::TacticIcon(NavalTactic tactic) {
    switch (tactic) {
        case NavalTactic::Broadside:
            return NavalIcon::Cannon;
        case NavalTactic::Ram:
            return NavalIcon::Dash;
        case NavalTactic::Guard:
            return NavalIcon::Ship;
        case NavalTactic::Frost:
            return NavalIcon::Compass;
        default:
            return NavalIcon::Burst;
    }
}

}  // namespace Korvane
