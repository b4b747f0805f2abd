#include <gtest/gtest.h>

#include "rules/naval_balance.h"

namespace Korvane {
namespace {

using Levels = std::array<int, NavalBalance::ModuleCount>;

struct MigrationCase {
    int stage;
    Levels old;
    Levels granted;
    int refund;
};

constexpr Levels kAllEight = {8, 8, 8, 8, 8, 8};

// Levels are granted level-major, so when the point cap runs out the earlier modules keep theirs.
const MigrationCase kMigrations[] = {
    // Stage 1 (caps 4 points, rank 2): four first levels fit; two first levels and all 42 higher ones refund.
    {1, kAllEight, {1, 1, 1, 1, 0, 0}, 16040},
    {0, kAllEight, {1, 1, 1, 1, 0, 0}, 16040},
    {1, {3, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, 138},
    {1, {1, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, 0},
    {1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0},
    // Stage 6 (caps 24, rank 5): the point cap ends exactly after every module's fourth level.
    {6, kAllEight, {4, 4, 4, 4, 4, 4}, 6 * (332 + 465 + 622 + 803)},
    {6, {8, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0}, 465 + 622 + 803},
    {30, kAllEight, kAllEight, 0},
    // Old saves held at most eight levels: more is neither granted nor refunded; below zero is nothing.
    {30, {12, -3, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0}, 0},
};

TEST(NavalLegacyMigration, RegrantsWithinTheStageCapsAndRefundsTheRest) {
    for (const MigrationCase& c : kMigrations) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", first old level " << c.old[0]);
        Levels modules = c.old;
        EXPECT_EQ(NavalBalance::MigrateLegacy(modules, c.stage), c.refund);
        EXPECT_EQ(modules, c.granted);
    }
}

TEST(NavalLegacyMigration, LegacyCostPerOldLevel) {
    constexpr int prices[8] = {40, 77, 138, 223, 332, 465, 622, 803};
    for (int rank = 0; rank < 8; ++rank) EXPECT_EQ(NavalBalance::LegacyCost(rank), prices[rank]) << rank;
}

}  // namespace
}  // namespace Korvane
