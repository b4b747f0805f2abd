#include <algorithm>
#include <cmath>

#include "rules/naval_balance.h"

namespace Korvane {

int NavalBalance::Stage(int stage) {
    return std::clamp(stage, 1, NavalStage::Count);
}

// The top level is kept for the final stage alone.
int NavalBalance::RankCap(int stage) {
    if (stage >= NavalStage::Count) return MaxRank;
    return std::min(MaxRank - 1, (18 * Stage(stage) - 18) / 28 + 2);
}

int NavalBalance::UpgradeCap(int stage) {
    return std::min(4 * Stage(stage), ModuleCount * RankCap(stage));
}

int NavalBalance::RankUnlockStage(int rank) {
    for (int s = 1; s <= NavalStage::Count; ++s) {
        if (RankCap(s) >= rank) return s;
    }
    return NavalStage::Count;
}

int NavalBalance::NextUpgradeStage(int stage, int points, int rank) {
    for (int s = Stage(stage); s <= NavalStage::Count; ++s) {
        if (points < UpgradeCap(s) && rank < RankCap(s)) return s;
    }
    return NavalStage::Count;
}

// The stage is taken raw: each tier needs both its first stage and its point total.
int NavalBalance::Tier(int stage, int points) {
    int tier = 1;
    for (int i = 1; i < static_cast<int>(EvolutionStages.size()); ++i) {
        if (stage >= EvolutionStages[i] && points >= EvolutionPoints[i]) tier = i + 1;
    }
    return tier;
}

// The very first purchase of a campaign is cheap so a new player can refit after one battle.
int NavalBalance::Cost(int points, int rank) {
    if (rank >= MaxRank) return 0;
    if (points == 0 && rank == 0) return 40;
    return rank * (rank + 12) + 8 * points + 80;
}

int NavalBalance::RepairPrice(int stage, int used) {
    return 70 + 18 * Stage(stage) + 90 * used;
}

int NavalBalance::BossReward(int stage) {
    return 100 + 18 * Stage(stage);
}

int NavalBalance::ClearReward(int stage) {
    return 120 + 24 * Stage(stage);
}

int NavalBalance::KillReward(int stage, int grade) {
    const float base = grade == 1 ? 2.0f : grade == 2 ? 3.0f : grade == 3 ? 5.0f : 8.0f;
    return static_cast<int>(std::ceil(base * (1.0f + 0.5f * static_cast<float>(Stage(stage) - 1))));
}

}  // namespace Korvane
