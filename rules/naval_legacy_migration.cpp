#include "rules/naval_balance.h"

namespace Korvane {

int NavalBalance::LegacyCost(int rank) {
    return rank * (12 * rank + 25) + 40;
}

// Levels are granted level-major (every module's first level before any module's second), so when the
// stage's point cap runs out the earlier modules keep theirs. Old saves never held more than eight
// levels of a module; anything beyond is neither granted nor refunded.
int NavalBalance::MigrateLegacy(std::array<int, ModuleCount>& modules, int stage) {
    static constexpr int legacyLevels = 8;
    const std::array<int, ModuleCount> old = modules;
    modules.fill(0);
    const int pointCap = UpgradeCap(stage);
    const int rankCap = RankCap(stage);
    int total = 0;
    int refund = 0;
    for (int level = 0; level < legacyLevels; ++level) {
        for (int k = 0; k < ModuleCount; ++k) {
            if (old[k] <= level) continue;
            if (total < pointCap && modules[k] < rankCap) {
                ++modules[k];
                ++total;
            } else {
                refund += LegacyCost(level);
            }
        }
    }
    return refund;
}

}  // namespace Korvane
