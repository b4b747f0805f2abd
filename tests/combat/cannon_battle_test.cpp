#include <gtest/gtest.h>

#include "battle_run.h"

namespace Korvane {
namespace {

// The whole chain in real battle steps: the fleet sails in, the cannon fires on its own, the shells
// fly and strike, and every kill is counted and paid.
TEST(CannonInBattle, TheAutomaticCannonSinksTheOpeningPacksAndIsPaidForThem) {
    BattleRun run(BattleRun::Validation());
    run.Start();
    run.Steps(60 * 30);
    const NavalCombat& combat = *run.combat;
    EXPECT_GT(combat.CurvedShotsFired(), 0);
    EXPECT_GT(combat.EnemyHits(), 0);
    EXPECT_GT(combat.FleetKills(), 0);
    EXPECT_EQ(combat.Kills(), combat.FleetKills());
    EXPECT_GE(combat.Gold(), combat.FleetKills());
    EXPECT_EQ(combat.StageGoldEarned(), combat.Gold());
    EXPECT_LE(combat.SalvageEarned(), combat.SalvageLimit());
}

}  // namespace
}  // namespace Korvane
