#pragma once

#include <array>

#include "rules/naval_stage.h"

namespace Korvane {

// The balance model: pure functions of stage, tier, module levels, enemy grade, fleet progress and battle
// time. Every formula clamps the stage to 1..30 through Stage() unless it says it reads the raw number.
// Floats are single precision and evaluated in the written order so the numbers match on every platform.
struct NavalBalance {
    NavalBalance() = delete;

    static constexpr int Version = 2;
    static constexpr int ModuleCount = 6;
    static constexpr int MaxRank = 20;

    // Indexed by tier - 1.
    static constexpr std::array<int, 5> EvolutionPoints = {0, 20, 48, 80, 116};
    static constexpr std::array<int, 5> EvolutionStages = {1, 6, 13, 21, 30};

    // Player ship.
    static float CannonDamage(int tier, int pierce, int blast, int volley);
    static float MaxHull(int tier, int armor);
    static int VolleyCount(int tier, int volley);
    static float FireInterval(int reload);
    static bool FirstRefitProtection(int stage, int points, float elapsed);
    static float IncomingDamageScale(int stage, int points, float elapsed);
    static float HitRecoverySeconds(int stage, int points, float elapsed);

    // Enemies.
    static float EnemyHull(int stage, int grade, float progress);
    static float BossHull(int stage);
    static float EnemyDamage(int stage, int grade);
    static float EnemyReload(int stage, int grade);
    static int ConcurrentAttackLimit(int stage, bool bossPresent);

    // Pacing. progress = fleet kills / quota; pressure = progress / 0.8. Both are capped at 1 here but
    // never floored, so a negative value keeps lowering the result.
    static int EnemyQuota(int stage);
    static int BossTrigger(int stage);
    static int ExpectedKills(int stage);
    static int EnemyLimit(int stage, float pressure);
    static int PackSize(int stage, float pressure);
    static float SpawnInterval(int stage, float pressure);
    // roll is a uniform draw in [0, 1] supplied by the caller.
    static int EnemyGrade(int stage, float progress, float roll);

    // Progression and economy. points = total of the six module levels; rank = one module's level.
    static int Stage(int stage);
    static int RankCap(int stage);
    static int UpgradeCap(int stage);
    static int RankUnlockStage(int rank);
    static int NextUpgradeStage(int stage, int points, int rank);
    static int Tier(int stage, int points);
    static int Cost(int points, int rank);
    static int RepairPrice(int stage, int used);
    static int SalvageLimit(int stage);
    static int BossReward(int stage);
    static int ClearReward(int stage);
    static int KillReward(int stage, int grade);

    // Older saves: re-grants the levels (0..8 scale) within the stage's caps, in place, and returns the
    // gold refunded for every level that no longer fits.
    static int MigrateLegacy(std::array<int, ModuleCount>& modules, int stage);
    static int LegacyCost(int rank);

private:
    // Base values of enemy grades 1..4 (hull) and 1..5 (damage; 5 is the boss).
    static constexpr std::array<float, 4> HullByGrade = {112.0f, 250.0f, 520.0f, 1000.0f};
    static constexpr std::array<float, 5> DamageByGrade = {10.0f, 15.0f, 22.0f, 30.0f, 26.0f};

    // Entry 0 is never read, so a stage number indexes it directly.
    using SalvageBudgetTable = std::array<int, NavalStage::Count + 1>;
    static SalvageBudgetTable BuildSalvageBudgets();
};

}  // namespace Korvane
