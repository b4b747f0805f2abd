#include <algorithm>
#include <cmath>

#include "rules/naval_balance.h"

namespace Korvane {

int NavalBalance::EnemyQuota(int stage) {
    return 120 + 32 * Stage(stage);
}

int NavalBalance::BossTrigger(int stage) {
    return static_cast<int>(std::ceil(static_cast<float>(EnemyQuota(stage)) * 0.8f));
}

// The salvage budgets assume one gold for every ship of the quota.
int NavalBalance::ExpectedKills(int stage) {
    return EnemyQuota(stage);
}

int NavalBalance::EnemyLimit(int stage, float pressure) {
    const int extra = static_cast<int>(8.0f * std::min(1.0f, pressure));
    return Stage(stage) + 26 + extra;
}

// Pack sizes land on exact halves at several stages; half-to-even (nearbyint in the default rounding
// mode) decides them, not half away from zero.
int NavalBalance::PackSize(int stage, float pressure) {
    const float s = static_cast<float>(Stage(stage));
    const float base = s / 10.0f + 3.0f;
    const float surge = (s / 15.0f + 3.0f) * std::min(1.0f, pressure);
    return static_cast<int>(std::nearbyint(base + surge));
}

float NavalBalance::SpawnInterval(int stage, float pressure) {
    const float calm = 2.0f - 0.012f * static_cast<float>(Stage(stage) - 1);
    return calm - 0.65f * std::min(1.0f, pressure);
}

// The thresholds nest on one roll, highest grade first; a roll equal to a threshold takes the lower grade.
int NavalBalance::EnemyGrade(int stage, float progress, float roll) {
    const float p = std::min(1.0f, progress);
    const float s = static_cast<float>(Stage(stage));
    const float heavyShare = std::clamp((s - 12.0f) / 5.0f, 0.0f, 1.0f);
    const float gunShare = std::clamp((s - 5.0f) / 5.0f, 0.0f, 1.0f);
    if (stage >= 13 && 1.0f - (0.02f + 0.06f * p) * heavyShare < roll) return 4;
    if (stage >= 6 && 1.0f - (0.10f + 0.12f * p) * gunShare < roll) return 3;
    if (0.77f - 0.2f * p < roll) return 2;
    return 1;
}

}  // namespace Korvane
