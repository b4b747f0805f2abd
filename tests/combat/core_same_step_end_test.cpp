// A battle lost and won in one combat step: the hull goes down in the step's updates and those same
// updates sink the last ship the win needs. Only the end of the step tests for a win, so the loss stands.
#include <gtest/gtest.h>

#include <algorithm>

#include "fleet_sea.h"

namespace Korvane {
namespace {

// What takes the last of the hull.
enum class Blow {
    Mortar,       // a flagship mortar bursting on the player, before any ship or shell moves
    Contact,      // a raider alongside, as the ships move
    ShellBefore,  // a hostile shell, earlier in the shell pool than the player's shell that sinks the ship
    ShellAfter,   // a hostile shell later in the pool: the ship is sunk first, the hull after, in one pass
};

struct Case {
    const char* name;
    Blow blow;
    bool flagship;  // the ship the win needs is the flagship; otherwise the last raider of the quota
};

int Flushes(const CampaignRecorder& store) {
    return static_cast<int>(std::count(store.writes.begin(), store.writes.end(), "flush"));
}

TEST(BattleEnd, AHullSunkInTheStepThatSinksTheLastNeededShipLosesTheBattleOnce) {
    const Case cases[] = {
        {"a mortar, then the flagship sinks", Blow::Mortar, true},
        {"a raider alongside, then the last raider sinks", Blow::Contact, false},
        {"a hostile shell, then the flagship sinks", Blow::ShellBefore, true},
        {"the flagship sinks, then a hostile shell strikes", Blow::ShellAfter, true},
        {"the last raider sinks, then a hostile shell strikes", Blow::ShellAfter, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A campaign battle, so that the end saves and a first win of stage 1 would pay its reward.
        FleetSea sea(BattleRun::Campaign());
        NavalCombat& combat = *sea.run.combat;
        NavalCombatProbe probe = sea.Probe();
        const int quota = combat.EnemyQuota();
        probe.ChoicesMade() = 3;        // no tactic offer holds the step
        probe.ObjectivesStarted() = 2;  // no objective starts in it
        probe.BossSpawned() = true;

        Enemy& last = c.flagship ? sea.Flagship({0.0f, 0.0f, 10.0f}) : sea.Raider({0.0f, 0.0f, 10.0f});
        last.hp = last.maxHp = 5.0f;
        if (c.flagship) {
            probe.BossPhaseSeen() = 1;
            probe.FleetKills() = quota;
        } else {
            probe.BossDefeated() = true;
            probe.FleetKills() = quota - 1;
        }
        const int killReward =
            c.flagship ? NavalBalance::BossReward(1) : NavalBalance::KillReward(1, last.grade);
        probe.Hull() = 0.5f;
        probe.Invulnerable() = 0.0f;

        // The player's shell, half a metre short of the ship, strikes it within the frame; the hostile one
        // passes over the player.
        auto playerShell = [&] {
            probe.ConfigureBallistics(
                probe.Launch({0.0f, 1.0f, 9.5f}, {0.0f, 0.0f, 20.0f}, false, 50.0f, 0.0f), 20.0f, 0.5f);
        };
        auto hostileShell = [&] {
            probe.ConfigureBallistics(
                probe.Launch({-0.5f, 1.0f, 0.0f}, {20.0f, 0.0f, 0.0f}, true, 30.0f, 0.0f), 20.0f, 0.0f);
        };
        switch (c.blow) {
            case Blow::Mortar:
                probe.ScheduleBossMortar(engine::Vec3(0.0f));
                probe.BossHazards().back().delay = 0.001f;
                playerShell();
                break;
            case Blow::Contact:
                sea.Raider({1.5f, 0.0f, 0.0f});
                playerShell();
                break;
            case Blow::ShellBefore:
                hostileShell();
                playerShell();
                break;
            case Blow::ShellAfter:
                playerShell();
                hostileShell();
                break;
        }
        sea.run.store.ClearLog();
        sea.run.Steps(1);

        // Both really happened in the step: the blow and the sinking.
        EXPECT_EQ(combat.HitsTaken(), 1);
        EXPECT_EQ(combat.Hull(), 0.0f);
        EXPECT_FALSE(last.alive);
        EXPECT_EQ(combat.FleetKills(), quota);
        EXPECT_EQ(combat.RemainingEnemies(), 0);
        // And the battle ended once, lost: one save, no clear reward, no stage cleared.
        EXPECT_TRUE(combat.Ended());
        EXPECT_FALSE(combat.Won());
        EXPECT_EQ(combat.VictoryBonus(), 0);
        EXPECT_EQ(combat.Gold(), killReward);
        EXPECT_EQ(probe.HighestCleared(), 0);
        EXPECT_EQ(Flushes(sea.run.store), 1);
        sea.run.Steps(3);
        EXPECT_FALSE(combat.Won());
        EXPECT_EQ(Flushes(sea.run.store), 1);
    }
}

}  // namespace
}  // namespace Korvane
