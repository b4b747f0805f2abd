/*
 * Pins how a stage is paced: how many enemies it holds, when the boss arrives, how many ships sail
 * at once, and how large, frequent and strong the spawns are. Stage and progress drive most of
 * these results, with a random roll added for the grade. The rounding differs between them (up for
 * the boss trigger, truncation for the ship limit, half to even for packs), so the rows sit where
 * another mode would give another number.
 */
#include "balance_case.h"
#include "rules/naval_balance.h"

namespace Korvane {
namespace {

using B = NavalBalance;

TEST(NavalPacing, QuotaAndExpectedKills) {
    // The quota grows by 32 a stage from 152: stage 13 gives 152 + 12 x 32 = 536. Expected kills
    // match the quota at both ends of the campaign.
    ExpectCases<int>({
        BALANCE_CASE(B::EnemyQuota(0), 152),
        BALANCE_CASE(B::EnemyQuota(1), 152),
        BALANCE_CASE(B::EnemyQuota(13), 536),
        BALANCE_CASE(B::EnemyQuota(30), 1080),
        BALANCE_CASE(B::EnemyQuota(31), 1080),
        BALANCE_CASE(B::ExpectedKills(1), 152),
        BALANCE_CASE(B::ExpectedKills(30), 1080),
    });
}

// The boss arrives at 80% of the quota, rounded up; where the quota is a multiple of 5 the float product
// must not creep above the exact value.
TEST(NavalPacing, BossTriggerForEveryStage) {
    // One entry per stage, stage 1 at index 0. Stage 1 gives 0.8 x 152 = 121.6, so 122. Stage 5
    // has a quota of 280 and exactly 224; a product a hair above that would round up to 225.
    constexpr int triggers[30] = {122, 148, 173, 199, 224, 250, 276, 301, 327, 352, 378, 404, 429, 455, 480,
                                  506, 532, 557, 583, 608, 634, 660, 685, 711, 736, 762, 788, 813, 839, 864};
    for (int stage = 1; stage <= 30; ++stage) EXPECT_EQ(B::BossTrigger(stage), triggers[stage - 1]) << stage;
    EXPECT_EQ(B::BossTrigger(0), 122);
    EXPECT_EQ(B::BossTrigger(31), 864);
}

TEST(NavalPacing, EnemyLimitTruncatesItsPressureShare) {
    // The rows fit 26 + stage plus the truncated part of 8 x progress. At stage 1, 0.99 adds 7.92,
    // cut to 7, for 34, and only a full 1.0 reaches 35. Progress above 1 adds nothing more, but a
    // negative one does subtract: -0.5 gives 27 - 4 = 23.
    ExpectCases<int>({
        BALANCE_CASE(B::EnemyLimit(0, 0.0f), 27),
        BALANCE_CASE(B::EnemyLimit(1, 0.0f), 27),
        BALANCE_CASE(B::EnemyLimit(1, 0.99f), 34),
        BALANCE_CASE(B::EnemyLimit(1, 1.0f), 35),
        BALANCE_CASE(B::EnemyLimit(1, 5.0f), 35),
        BALANCE_CASE(B::EnemyLimit(1, -0.5f), 23),
        BALANCE_CASE(B::EnemyLimit(13, 0.5f), 43),
        BALANCE_CASE(B::EnemyLimit(30, 0.0f), 56),
        BALANCE_CASE(B::EnemyLimit(31, 1.0f), 64),
    });
}

// Exact halves round to the even neighbour, not away from zero.
TEST(NavalPacing, PackSizeRoundsHalvesToEven) {
    // At progress 0 the rows fit 3 + stage / 10: stage 15 gives 4.5 and so 4, stage 25 gives 5.5
    // and so 6. At progress 1 they fit 6 + stage / 6: stage 9 gives 7.5 and so 8, stage 15 gives
    // 8.5 and also 8. Carrying the same line on to progress -1 brings stage 1 down to about 0.03,
    // an empty pack.
    ExpectCases<int>({
        BALANCE_CASE(B::PackSize(1, 0.0f), 3),
        BALANCE_CASE(B::PackSize(5, 0.0f), 4),
        BALANCE_CASE(B::PackSize(6, 0.0f), 4),
        BALANCE_CASE(B::PackSize(15, 0.0f), 4),
        BALANCE_CASE(B::PackSize(25, 0.0f), 6),
        BALANCE_CASE(B::PackSize(30, 0.0f), 6),
        BALANCE_CASE(B::PackSize(3, 1.0f), 6),
        BALANCE_CASE(B::PackSize(9, 1.0f), 8),
        BALANCE_CASE(B::PackSize(15, 1.0f), 8),
        BALANCE_CASE(B::PackSize(21, 1.0f), 10),
        BALANCE_CASE(B::PackSize(27, 1.0f), 10),
        BALANCE_CASE(B::PackSize(30, 1.0f), 11),
        BALANCE_CASE(B::PackSize(30, 2.0f), 11),
        BALANCE_CASE(B::PackSize(31, 1.0f), 11),
        BALANCE_CASE(B::PackSize(1, -1.0f), 0),
    });
}

TEST(NavalPacing, SpawnInterval) {
    // Seconds fall by 0.012 a stage and 0.65 over full progress: stage 13 at 0.5 is 2 - 0.144 -
    // 0.325 = 1.531.
    ExpectCases<float>({
        BALANCE_CASE(B::SpawnInterval(1, 0.0f), 2.0f),
        BALANCE_CASE(B::SpawnInterval(1, 1.0f), 1.35f),
        BALANCE_CASE(B::SpawnInterval(1, -1.0f), 2.65f),
        BALANCE_CASE(B::SpawnInterval(13, 0.5f), 1.531f),
        BALANCE_CASE(B::SpawnInterval(30, 0.0f), 1.652f),
        BALANCE_CASE(B::SpawnInterval(31, 0.0f), 1.652f),
        BALANCE_CASE(B::SpawnInterval(30, 1.0f), 1.002f),
    });
    // Compares two calls rather than a constant: progress past 1 must give the very same value as
    // 1, not one close to it.
    EXPECT_EQ(B::SpawnInterval(30, 3.0f), B::SpawnInterval(30, 1.0f));
}

TEST(NavalPacing, EnemyGradeNestsItsThresholdsOnOneRoll) {
    // A roll must exceed a threshold, so one equal to it stays in the lower grade. Progress is
    // capped at 1 but not at 0: at 2.0 an uncapped threshold of 0.37 would let the 0.5 roll
    // through as grade 2, while at -1.0 the threshold rises to 0.97 and holds 0.9 at grade 1.
    ExpectCases<int>({
        // Below stage 6 only grades 1 and 2; the grade-2 threshold is 0.77 at progress 0, 0.57 at 1.
        BALANCE_CASE(B::EnemyGrade(1, 0.0f, 0.0f), 1),
        BALANCE_CASE(B::EnemyGrade(1, 0.0f, 0.77f), 1),
        BALANCE_CASE(B::EnemyGrade(1, 0.0f, 0.7701f), 2),
        BALANCE_CASE(B::EnemyGrade(1, 1.0f, 0.58f), 2),
        BALANCE_CASE(B::EnemyGrade(1, 1.0f, 0.56f), 1),
        BALANCE_CASE(B::EnemyGrade(1, 2.0f, 0.5f), 1),
        BALANCE_CASE(B::EnemyGrade(1, -1.0f, 0.9f), 1),
        BALANCE_CASE(B::EnemyGrade(0, 1.0f, 0.999f), 2),
        BALANCE_CASE(B::EnemyGrade(5, 1.0f, 0.999f), 2),
        BALANCE_CASE(B::EnemyGrade(5, 1.0f, 1.0f), 2),
        // Grade 3 enters at stage 6 (threshold 0.98) and is full from stage 10 (0.78 at progress 1).
        BALANCE_CASE(B::EnemyGrade(6, 0.0f, 0.99f), 3),
        BALANCE_CASE(B::EnemyGrade(6, 0.0f, 0.97f), 2),
        BALANCE_CASE(B::EnemyGrade(10, 1.0f, 0.79f), 3),
        BALANCE_CASE(B::EnemyGrade(12, 1.0f, 0.999f), 3),
        // Grade 4 enters at stage 13 (threshold 0.996) and is full from stage 17 (0.92 at progress 1).
        BALANCE_CASE(B::EnemyGrade(13, 0.0f, 0.997f), 4),
        BALANCE_CASE(B::EnemyGrade(13, 0.0f, 0.996f), 3),
        BALANCE_CASE(B::EnemyGrade(17, 1.0f, 0.93f), 4),
        BALANCE_CASE(B::EnemyGrade(17, 1.0f, 0.91f), 3),
        BALANCE_CASE(B::EnemyGrade(31, 1.0f, 0.93f), 4),
    });
}

}  // namespace
}  // namespace Korvane
