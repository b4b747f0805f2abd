#include <algorithm>

#include "rules/naval_balance.h"

namespace Korvane {

// Built on first use, so no other static initialiser can read the table before it is filled.
int NavalBalance::SalvageLimit(int stage) {
    static const SalvageBudgetTable budgets = BuildSalvageBudgets();
    return budgets[Stage(stage)];
}

// Each budget is the kill gold that a player who buys every point the stage allows (always raising the
// lowest module) would still lack after the stage's fixed income. The price of the next purchase plus a
// quarter is held back as a reserve and credited to the following stage.
NavalBalance::SalvageBudgetTable NavalBalance::BuildSalvageBudgets() {
    SalvageBudgetTable budgets{};
    std::array<int, ModuleCount> levels{};
    int bought = 0;
    int carry = 0;
    for (int stage = 1; stage <= NavalStage::Count; ++stage) {
        int spent = 0;
        for (const int cap = UpgradeCap(stage); bought < cap; ++bought) {
            int& lowest = *std::min_element(levels.begin(), levels.end());
            spent += Cost(bought, lowest);
            ++lowest;
        }
        const bool last = stage == NavalStage::Count;
        const int lowest = *std::min_element(levels.begin(), levels.end());
        const int reserve = last ? 0 : static_cast<int>(static_cast<float>(Cost(bought, lowest)) * 1.25f);
        const int value = carry + spent + reserve + RepairPrice(stage, 0) - BossReward(stage) -
                          (last ? 0 : ClearReward(stage)) - ExpectedKills(stage);
        budgets[stage] = std::max(40, value);
        carry = -reserve;
    }
    return budgets;
}

}  // namespace Korvane
