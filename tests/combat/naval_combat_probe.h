#pragma once
// Reaches the controller's internal state and private steps for the tests that must see them.
#include <array>

#include "combat/naval_combat.h"

namespace Korvane {

class NavalCombatProbe {
public:
    explicit NavalCombatProbe(NavalCombat& combat) : combat(combat) {}

    // The start-up's reads of the saved campaign: the stage, then the rest with the module levels.
    void ReadCampaign() {
        combat.ReadStage();
        combat.ReadCampaign();
    }
    void Save() { combat.Save(); }
    int HighestCleared() const { return combat.highestCleared; }
    const std::array<int, NavalBalance::ModuleCount>& Modules() const { return combat.modules; }
    void SetModules(const std::array<int, NavalBalance::ModuleCount>& levels) {
        combat.modules = levels;
        combat.RecalculateModules();
    }
    void SetStage(int stage) { combat.stageNumber = stage; }
    void SetGold(int gold) { combat.gold = gold; }
    void SetWon() {
        combat.won = true;
        combat.ended = true;
    }

private:
    NavalCombat& combat;
};

}  // namespace Korvane
