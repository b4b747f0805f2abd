// Flying shells, debris and the gold account.
#include <algorithm>
#include <limits>

#include "combat/naval_combat.h"

namespace Korvane {

// Nothing is launched yet, so no shell flies and no debris is thrown.
void NavalCombat::UpdateShots(float) {}
void NavalCombat::UpdateSparks(float) {}
void NavalCombat::Burst(engine::Vec3, int, const std::shared_ptr<engine::Material>&, float) {}

// No hit flashes a ship yet, so its colours never change from the model's own.
void NavalCombat::ResetFlash(Enemy&) {}

// Both accounts stop at the largest int: a very long campaign must not wrap into debt.
void NavalCombat::AwardGold(int amount) {
    gold = CappedSum(gold, amount);
    stageGoldEarned = CappedSum(stageGoldEarned, amount);
}

int NavalCombat::CappedSum(int total, std::int64_t amount) {
    const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Korvane
