// The workshop: prices, and the pause it holds while open.
#include "combat/naval_combat.h"

namespace Korvane {

int NavalCombat::ModuleCost(NavalModule module) const {
    return NavalBalance::Cost(TotalModules(), ModuleLevel(module));
}

// Closing gives back the pause state found on opening, so a user pause made before survives.
void NavalCombat::SetWorkshop(bool open) {
    if (ended || tacticChoiceOpen || open == workshopOpen) return;
    if (open) {
        workshopWasPaused = paused;
        paused = true;
    } else {
        paused = workshopWasPaused;
    }
    workshopOpen = open;
}

}  // namespace Korvane
