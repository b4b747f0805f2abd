/*
 * Pins the campaign's economy: the caps each stage puts on upgrades, the stage at which the next
 * upgrade opens, ship tiers, prices and rewards. The caps are checked for all thirty stages from
 * one table, and the unlock tests ask the reverse question, so a change to a cap moves rows in
 * both. Most functions pull a stage outside 1 to 30 back into range, which the rows at 0, 31 and
 * below zero hold in place.
 */
#include "balance_case.h"
#include "rules/naval_balance.h"

namespace Korvane {
namespace {

using B = NavalBalance;

TEST(NavalProgression, StageClamp) {
    ExpectCases<int>({
        BALANCE_CASE(B::Stage(-3), 1),
        BALANCE_CASE(B::Stage(0), 1),
        BALANCE_CASE(B::Stage(15), 15),
        BALANCE_CASE(B::Stage(30), 30),
        BALANCE_CASE(B::Stage(99), 30),
    });
}

// One row of expected values per stage. rankCap bounds the level of a single module, upgradeCap
// the points of all modules together, and salvageBudget is what SalvageLimit must return.
struct StageEconomy {
    int stage;
    int rankCap;
    int upgradeCap;
    int salvageBudget;
};

// The budgets come from simulating a player who buys every point the stage allows; stage 29 allows only
// two purchases beyond stage 28, and stage 30 has neither reserve nor clear reward.
constexpr StageEconomy kEconomy[] = {
    {1, 2, 4, 142},      {2, 2, 8, 196},      {3, 3, 12, 297},     {4, 3, 16, 410},     {5, 4, 20, 537},
    {6, 5, 24, 646},     {7, 5, 28, 770},     {8, 6, 32, 910},     {9, 7, 36, 1027},    {10, 7, 40, 1162},
    {11, 8, 44, 1315},   {12, 9, 48, 1440},   {13, 9, 52, 1586},   {14, 10, 56, 1752},  {15, 11, 60, 1885},
    {16, 11, 64, 2042},  {17, 12, 68, 2221},  {18, 12, 72, 2362},  {19, 13, 76, 2530},  {20, 14, 80, 2722},
    {21, 14, 84, 2871},  {22, 15, 88, 3050},  {23, 16, 92, 3255},  {24, 16, 96, 3412},  {25, 17, 100, 3602},
    {26, 18, 104, 3820}, {27, 18, 108, 3985}, {28, 19, 112, 4186}, {29, 19, 114, 1227}, {30, 20, 120, 6520},
};

TEST(NavalProgression, CapsAndSalvageBudgetOfEveryStage) {
    // The stage is streamed into each check because the loop shares three lines among thirty rows;
    // without it a failure would not say which stage broke. The point cap is 4 x stage up to 112
    // at stage 28, then leaves that rule with 114 and 120, so no single formula covers the table.
    for (const StageEconomy& e : kEconomy) {
        EXPECT_EQ(B::RankCap(e.stage), e.rankCap) << e.stage;
        EXPECT_EQ(B::UpgradeCap(e.stage), e.upgradeCap) << e.stage;
        EXPECT_EQ(B::SalvageLimit(e.stage), e.salvageBudget) << e.stage;
    }
    ExpectCases<int>({
        BALANCE_CASE(B::RankCap(-5), 2),
        BALANCE_CASE(B::RankCap(31), 20),
        BALANCE_CASE(B::UpgradeCap(0), 4),
        BALANCE_CASE(B::UpgradeCap(31), 120),
        BALANCE_CASE(B::SalvageLimit(0), 142),
        BALANCE_CASE(B::SalvageLimit(31), 6520),
    });
}

TEST(NavalProgression, UnlockStages) {
    // RankUnlockStage inverts the rank cap: rank 10 opens at 14, the first stage whose cap reaches
    // 10. NextUpgradeStage returns the current stage while both caps leave room, else the first
    // stage where both do. (1, 4, 0) has used the 4 points of stage 1 and waits for 2; (1, 0, 2)
    // is stopped by rank and waits for 3. With everything bought it stays at 30.
    ExpectCases<int>({
        BALANCE_CASE(B::RankUnlockStage(-1), 1),
        BALANCE_CASE(B::RankUnlockStage(0), 1),
        BALANCE_CASE(B::RankUnlockStage(2), 1),
        BALANCE_CASE(B::RankUnlockStage(3), 3),
        BALANCE_CASE(B::RankUnlockStage(10), 14),
        BALANCE_CASE(B::RankUnlockStage(19), 28),
        BALANCE_CASE(B::RankUnlockStage(20), 30),
        BALANCE_CASE(B::RankUnlockStage(21), 30),
        BALANCE_CASE(B::NextUpgradeStage(0, 0, 0), 1),
        BALANCE_CASE(B::NextUpgradeStage(1, 0, 0), 1),
        BALANCE_CASE(B::NextUpgradeStage(1, 4, 0), 2),
        BALANCE_CASE(B::NextUpgradeStage(1, 0, 2), 3),
        BALANCE_CASE(B::NextUpgradeStage(5, 3, 4), 6),
        BALANCE_CASE(B::NextUpgradeStage(28, 112, 0), 29),
        BALANCE_CASE(B::NextUpgradeStage(29, 114, 0), 30),
        BALANCE_CASE(B::NextUpgradeStage(30, 120, 20), 30),
        BALANCE_CASE(B::NextUpgradeStage(31, 119, 19), 30),
    });
}

// Each tier needs both its first stage (taken raw) and its point total.
TEST(NavalProgression, TierNeedsStageAndPoints) {
    // The pairs are 6 with 20 points, 13 with 48, 21 with 80 and 30 with 116. The rows miss one
    // side at a time: 120 points at stage 29 stay in tier 4, and so do 115 at stage 30.
    ExpectCases<int>({
        BALANCE_CASE(B::Tier(1, 0), 1),
        BALANCE_CASE(B::Tier(5, 116), 1),
        BALANCE_CASE(B::Tier(6, 19), 1),
        BALANCE_CASE(B::Tier(6, 20), 2),
        BALANCE_CASE(B::Tier(12, 48), 2),
        BALANCE_CASE(B::Tier(13, 47), 2),
        BALANCE_CASE(B::Tier(13, 48), 3),
        BALANCE_CASE(B::Tier(21, 80), 4),
        BALANCE_CASE(B::Tier(29, 120), 4),
        BALANCE_CASE(B::Tier(30, 115), 4),
        BALANCE_CASE(B::Tier(30, 116), 5),
        BALANCE_CASE(B::Tier(40, 120), 5),
    });
}

TEST(NavalProgression, Prices) {
    // Rank 20 is the last, so its price is 0 whatever the first argument; a caller has to read
    // that as nothing to buy, not as free. Repairs fit 70 + 18 x stage + 90 x the second argument:
    // (1, 2) is 70 + 18 + 180 = 268, and stage 31 is priced as 30, giving 610 + 90 = 700.
    ExpectCases<int>({
        BALANCE_CASE(B::Cost(0, 0), 40),
        BALANCE_CASE(B::Cost(1, 0), 88),
        BALANCE_CASE(B::Cost(0, 1), 93),
        BALANCE_CASE(B::Cost(10, 5), 245),
        BALANCE_CASE(B::Cost(119, 19), 1621),
        BALANCE_CASE(B::Cost(0, 20), 0),
        BALANCE_CASE(B::Cost(5, 20), 0),
        BALANCE_CASE(B::RepairPrice(0, 0), 88),
        BALANCE_CASE(B::RepairPrice(1, 0), 88),
        BALANCE_CASE(B::RepairPrice(1, 2), 268),
        BALANCE_CASE(B::RepairPrice(30, 0), 610),
        BALANCE_CASE(B::RepairPrice(31, 1), 700),
    });
}

TEST(NavalProgression, Rewards) {
    // Kill rewards fit a base of 2, 3, 5 or 8 for grades 1 to 4, times 1 + (stage - 1) / 2. At
    // stage 30 the factor is 15.5, so grade 2 earns 46.5, paid as 47, and grade 4 exactly 124. The
    // boss and clear rewards are linear, 100 + 18 x stage and 120 + 24 x stage.
    ExpectCases<int>({
        BALANCE_CASE(B::BossReward(0), 118),
        BALANCE_CASE(B::BossReward(1), 118),
        BALANCE_CASE(B::BossReward(30), 640),
        BALANCE_CASE(B::ClearReward(1), 144),
        BALANCE_CASE(B::ClearReward(31), 840),
        // Kill gold is rounded up: 3 x 1.5 = 4.5 pays 5. Grades outside 1..3 pay the grade-4 base.
        BALANCE_CASE(B::KillReward(1, 1), 2),
        BALANCE_CASE(B::KillReward(1, 2), 3),
        BALANCE_CASE(B::KillReward(1, 3), 5),
        BALANCE_CASE(B::KillReward(1, 4), 8),
        BALANCE_CASE(B::KillReward(1, 0), 8),
        BALANCE_CASE(B::KillReward(1, 7), 8),
        BALANCE_CASE(B::KillReward(0, 1), 2),
        BALANCE_CASE(B::KillReward(2, 1), 3),
        BALANCE_CASE(B::KillReward(2, 2), 5),
        BALANCE_CASE(B::KillReward(2, 3), 8),
        BALANCE_CASE(B::KillReward(2, 4), 12),
        BALANCE_CASE(B::KillReward(30, 1), 31),
        BALANCE_CASE(B::KillReward(30, 2), 47),
        BALANCE_CASE(B::KillReward(30, 3), 78),
        BALANCE_CASE(B::KillReward(31, 4), 124),
    });
}

}  // namespace
}  // namespace Korvane
