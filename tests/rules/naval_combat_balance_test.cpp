/*
 * Pins the combat formulas of NavalBalance to fixed results: cannon, hull and fire rate of the
 * player's ship, early-stage protection, and enemy and boss strength. Most of the checks are rows
 * in tables passed to ExpectCases, whose type argument names the result type; two exact checks
 * stand on their own. The rows sit on both sides of a threshold or just outside the stage range,
 * so a shifted boundary shows up as well as a changed factor. A deliberate change to a formula
 * needs its rows worked out again.
 */
#include "balance_case.h"
#include "rules/naval_balance.h"

namespace Korvane {
namespace {

using B = NavalBalance;

TEST(NavalCombatBalance, PlayerShip) {
    // The fire interval shrinks by division, not subtraction: the rows fit 0.82 / (1 + 0.035 x
    // argument), so 10 gives 0.82 / 1.35 = 0.6074074 and 20 gives 0.82 / 1.7 = 0.4823529. Each
    // further step therefore gains less. The hull rows fit a sum, 200 + 50 per step of the first
    // argument above 1 + 16 per step of the second: (2, 3) is 200 + 50 + 48 = 298.
    ExpectCases<float>({
        BALANCE_CASE(B::CannonDamage(1, 0, 0, 0), 42.0f),
        BALANCE_CASE(B::CannonDamage(3, 2, 1, 4), 84.0f),
        BALANCE_CASE(B::CannonDamage(5, 20, 20, 20), 290.0f),
        BALANCE_CASE(B::MaxHull(1, 0), 200.0f),
        BALANCE_CASE(B::MaxHull(2, 3), 298.0f),
        BALANCE_CASE(B::MaxHull(5, 20), 720.0f),
        BALANCE_CASE(B::FireInterval(0), 0.82f),
        BALANCE_CASE(B::FireInterval(10), 0.6074074f),
        BALANCE_CASE(B::FireInterval(20), 0.4823529f),
    });
    // Whole steps only: the rows fit 4 + (first - 1) / 2 + second / 4 in integer division. (2, 3)
    // stays at 4 because both parts drop to 0, while (5, 20) gives 4 + 2 + 5 = 11.
    ExpectCases<int>({
        BALANCE_CASE(B::VolleyCount(1, 0), 4),
        BALANCE_CASE(B::VolleyCount(1, 3), 4),
        BALANCE_CASE(B::VolleyCount(1, 4), 5),
        BALANCE_CASE(B::VolleyCount(2, 3), 4),
        BALANCE_CASE(B::VolleyCount(3, 4), 6),
        BALANCE_CASE(B::VolleyCount(5, 20), 11),
    });
}

// The window reads the raw stage: stage 0 is not the first battle even though formulas treat it as 1.
TEST(NavalCombatBalance, FirstRefitWindowOpensOnlyOnAFreshFirstBattle) {
    // The time limit is exclusive: 44.9 is inside the window and 45.0 is already out. One step in
    // the second argument closes it even at time 0.
    ExpectCases<bool>({
        BALANCE_CASE(B::FirstRefitProtection(1, 0, 0.0f), true),
        BALANCE_CASE(B::FirstRefitProtection(1, 0, 44.9f), true),
        BALANCE_CASE(B::FirstRefitProtection(1, 0, 45.0f), false),
        BALANCE_CASE(B::FirstRefitProtection(1, 1, 0.0f), false),
        BALANCE_CASE(B::FirstRefitProtection(2, 0, 0.0f), false),
        BALANCE_CASE(B::FirstRefitProtection(0, 0, 0.0f), false),
    });
}

TEST(NavalCombatBalance, BeginnerProtection) {
    // The scale rises by 0.04 a stage from 0.8, so stage 3 gives 0.88, and the open refit window
    // multiplies it by a further 0.6: 0.8 x 0.6 = 0.48. Stages 0 and -3 get the stage 1 value but
    // not the window's share, hence 0.8 at time 0. Recovery goes in steps instead: 0.8 in the
    // window, 0.6 through stage 3, 0.45 from stage 4.
    ExpectCases<float>({
        BALANCE_CASE(B::IncomingDamageScale(1, 0, 44.9f), 0.48f),
        BALANCE_CASE(B::IncomingDamageScale(1, 0, 45.0f), 0.8f),
        BALANCE_CASE(B::IncomingDamageScale(1, 1, 0.0f), 0.8f),
        BALANCE_CASE(B::IncomingDamageScale(3, 0, 0.0f), 0.88f),
        BALANCE_CASE(B::IncomingDamageScale(5, 0, 0.0f), 0.96f),
        BALANCE_CASE(B::IncomingDamageScale(0, 0, 0.0f), 0.8f),
        BALANCE_CASE(B::IncomingDamageScale(-3, 0, 0.0f), 0.8f),
        BALANCE_CASE(B::HitRecoverySeconds(1, 0, 44.9f), 0.8f),
        BALANCE_CASE(B::HitRecoverySeconds(1, 0, 45.0f), 0.6f),
        BALANCE_CASE(B::HitRecoverySeconds(1, 1, 0.0f), 0.6f),
        BALANCE_CASE(B::HitRecoverySeconds(0, 0, 0.0f), 0.6f),
        BALANCE_CASE(B::HitRecoverySeconds(3, 5, 0.0f), 0.6f),
        BALANCE_CASE(B::HitRecoverySeconds(4, 0, 0.0f), 0.45f),
        BALANCE_CASE(B::HitRecoverySeconds(31, 0, 0.0f), 0.45f),
    });
    // From stage 6 on there is no protection at all, not merely almost none.
    EXPECT_EQ(B::IncomingDamageScale(6, 0, 0.0f), 1.0f);
    EXPECT_EQ(B::IncomingDamageScale(31, 0, 0.0f), 1.0f);
}

TEST(NavalCombatBalance, EnemyHullByGradeStageAndProgress) {
    // Progress adds up to 12%: 112 x 1.12 = 125.44, and 5.0 counts as 1.0. It is capped only from
    // above, so -0.5 lowers the hull to 112 x 0.94 = 105.28. Grade 9 counts as grade 4: its 1000
    // against 112 at stage 1 is the same ratio as grade 4 to grade 1 at stage 30.
    ExpectCases<float>({
        BALANCE_CASE(B::EnemyHull(1, 1, 0.0f), 112.0f),
        BALANCE_CASE(B::EnemyHull(1, 1, 1.0f), 125.44f),
        BALANCE_CASE(B::EnemyHull(1, 1, 5.0f), 125.44f),
        BALANCE_CASE(B::EnemyHull(1, 1, -0.5f), 105.28f),
        BALANCE_CASE(B::EnemyHull(0, 0, 0.0f), 112.0f),
        BALANCE_CASE(B::EnemyHull(1, 9, 0.0f), 1000.0f),
        BALANCE_CASE(B::EnemyHull(5, 2, 0.0f), 321.61659f),
        BALANCE_CASE(B::EnemyHull(30, 1, 1.0f), 779.06675f),
        BALANCE_CASE(B::EnemyHull(30, 4, 0.0f), 6210.6725f),
        BALANCE_CASE(B::EnemyHull(31, 4, 0.0f), 6210.6725f),
    });
}

// The boss is weakest at the first stage of each region and strongest at its fifth.
TEST(NavalCombatBalance, BossHullRisesWithinARegionAndDropsAtTheNext) {
    // The first stages of the regions tested here fit 2640 x 1.1^(stage - 1): stage 6 gives 2640 x
    // 1.61051 = 4251.7464. The rise inside a region comes on top of that curve, which is why stage
    // 5 stands above stage 6.
    ExpectCases<float>({
        BALANCE_CASE(B::BossHull(0), 2640.0f),
        BALANCE_CASE(B::BossHull(1), 2640.0f),
        BALANCE_CASE(B::BossHull(5), 7027.68f),
        BALANCE_CASE(B::BossHull(6), 4251.7464f),
        BALANCE_CASE(B::BossHull(13), 12654.143f),
        BALANCE_CASE(B::BossHull(21), 17760.600f),
        BALANCE_CASE(B::BossHull(29), 65067.523f),
        BALANCE_CASE(B::BossHull(30), 76142.846f),
        BALANCE_CASE(B::BossHull(31), 76142.846f),
    });
}

TEST(NavalCombatBalance, EnemyAttacks) {
    // Damage fits (10 + 0.45 x (stage - 1)) x a grade factor: stage 13 at grade 3 is 15.4 x 2.2 =
    // 33.88. Grades from 5 up use 2.6, less than grade 4's 3.0, so damage does not simply grow
    // with grade. Reload takes grade 0 as it is, 4.8 against 4.55 for grade 1, and stops at 2.3,
    // where grade 9 would otherwise fall to 1.535.
    ExpectCases<float>({
        BALANCE_CASE(B::EnemyDamage(1, 0), 10.0f),
        BALANCE_CASE(B::EnemyDamage(1, 1), 10.0f),
        BALANCE_CASE(B::EnemyDamage(1, 4), 30.0f),
        BALANCE_CASE(B::EnemyDamage(1, 5), 26.0f),
        BALANCE_CASE(B::EnemyDamage(1, 7), 26.0f),
        BALANCE_CASE(B::EnemyDamage(13, 3), 33.88f),
        BALANCE_CASE(B::EnemyDamage(30, 1), 23.05f),
        BALANCE_CASE(B::EnemyDamage(30, 2), 34.575f),
        BALANCE_CASE(B::EnemyDamage(30, 3), 50.71f),
        BALANCE_CASE(B::EnemyDamage(30, 4), 69.15f),
        BALANCE_CASE(B::EnemyDamage(31, 5), 59.93f),
        BALANCE_CASE(B::EnemyReload(1, 0), 4.8f),
        BALANCE_CASE(B::EnemyReload(1, 1), 4.55f),
        BALANCE_CASE(B::EnemyReload(6, 2), 4.125f),
        BALANCE_CASE(B::EnemyReload(30, 4), 2.785f),
        BALANCE_CASE(B::EnemyReload(31, 4), 2.785f),
        BALANCE_CASE(B::EnemyReload(30, 9), 2.3f),
    });
    // The limit steps up at stages 6, 13 and 21. The flag takes two off but leaves at least 2: 5
    // becomes 3 at stage 13, while 3 only drops to 2 at stage 5.
    ExpectCases<int>({
        BALANCE_CASE(B::ConcurrentAttackLimit(0, false), 3),
        BALANCE_CASE(B::ConcurrentAttackLimit(5, false), 3),
        BALANCE_CASE(B::ConcurrentAttackLimit(5, true), 2),
        BALANCE_CASE(B::ConcurrentAttackLimit(6, false), 4),
        BALANCE_CASE(B::ConcurrentAttackLimit(12, true), 2),
        BALANCE_CASE(B::ConcurrentAttackLimit(13, false), 5),
        BALANCE_CASE(B::ConcurrentAttackLimit(13, true), 3),
        BALANCE_CASE(B::ConcurrentAttackLimit(20, false), 5),
        BALANCE_CASE(B::ConcurrentAttackLimit(21, false), 6),
        BALANCE_CASE(B::ConcurrentAttackLimit(21, true), 4),
        BALANCE_CASE(B::ConcurrentAttackLimit(100, true), 4),
    });
}

}  // namespace
}  // namespace Korvane
