#include <algorithm>
#include <numeric>

#include "combat/naval_combat.h"

namespace Korvane {

int NavalCombat::ModuleLevel(NavalModule module) const {
    const int index = static_cast<int>(module);
    return index >= 0 && index < NavalBalance::ModuleCount ? modules[index] : 0;
}

int NavalCombat::TotalModules() const {
    return std::accumulate(modules.begin(), modules.end(), 0);
}

int NavalCombat::ProjectileGrade() const {
    const int highest = std::max(
        {ModuleLevel(NavalModule::Pierce), ModuleLevel(NavalModule::Blast), ModuleLevel(NavalModule::Coil)});
    return std::min(std::max(0, highest / 5), 4) + 1;
}

float NavalCombat::MaxHull() const {
    return NavalBalance::MaxHull(tier, ModuleLevel(NavalModule::Armor));
}

// The tier follows the stage and the points together, so it only rises with both; armour never raises
// the cannon.
void NavalCombat::RecalculateModules() {
    tier = NavalBalance::Tier(stageNumber, TotalModules());
    cannonLevel = std::min(std::max(0, (TotalModules() - ModuleLevel(NavalModule::Armor)) / 14), 7) + 1;
}

}  // namespace Korvane
