/*
 * Checks the three ways damage spreads beyond a single shell: growing shock waves, ramming along a
 * dash and lightning that jumps from ship to ship. Ships are put afloat at fixed points, one step
 * routine is called directly, and the hull lost is compared with the expected damage. Nothing else
 * advances the battle in between, so ships and shells stay where the test put them. Ships are
 * therefore placed just inside or just outside a reach to pin down its limit.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "player_ship_effects.h"
#include "shot_targets.h"

namespace Korvane {
namespace {

constexpr float Step = 0.05f;

TEST(ShockWave, StartsWithARingAndAFlashAndNeverMoreThanFourAtOnce) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    // Only the first wave is marked as the skill's, so finding that mark at index 0 afterwards
    // shows that the fifth request was dropped and did not push out the oldest wave.
    for (int i = 0; i < 5; ++i) probe.StartWave({}, 6.0f, 10.0f, i == 0);
    EXPECT_EQ(probe.Waves().size(), 4u);
    EXPECT_EQ(LiveRings(g.run), 4);
    EXPECT_EQ(LiveFlashes(g.run), 4);
    EXPECT_TRUE(probe.Waves()[0].skill);
    EXPECT_EQ(probe.Waves()[0].age, 0.0f);
}

TEST(ShockWave, HitsEachShipOnceAsItGrowsAndEndsAtItsFullRadius) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Enemy& near = Afloat(g.run, {1.0f, 0.0f, 0.0f});
    Enemy& far = Afloat(g.run, {5.9f, 0.0f, 0.0f});
    Enemy& late = Afloat(g.run, {9.0f, 0.0f, 0.0f});
    Enemy& outside = Afloat(g.run, {6.1f, 0.0f, 0.0f});
    probe.StartWave({}, 6.0f, 10.0f, false);
    probe.UpdateWaves(Step);  // r = 0.7 + 5.3 (1 - (1 - 0.05/0.58)^2), about 1.57 m
    EXPECT_EQ(near.hp, near.maxHp - 10.0f);
    EXPECT_EQ(far.hp, far.maxHp);
    late.root->SetPosition({3.0f, 0.0f, 0.0f});  // sails into the growing ring
    // These ten steps bring the age to 0.55 s, still short of the 0.58 s in the growth formula, so
    // the wave must be there; its radius is then about 5.99 m.
    for (int i = 0; i < 10; ++i) probe.UpdateWaves(Step);
    ASSERT_EQ(probe.Waves().size(), 1u);
    probe.UpdateWaves(Step);  // age 0.6: the last step, at the full radius
    EXPECT_TRUE(probe.Waves().empty());
    // The wave covered this ship on all twelve steps, yet it lost 10 only once: a wave has to
    // remember whom it has struck.
    EXPECT_EQ(near.hp, near.maxHp - 10.0f);
    EXPECT_EQ(far.hp, far.maxHp - 10.0f);
    EXPECT_EQ(late.hp, late.maxHp - 10.0f);
    EXPECT_EQ(outside.hp, outside.maxHp);
}

TEST(ShockWave, OverlappingWavesEachHitAShip) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Enemy& ship = Afloat(g.run, {0.5f, 0.0f, 0.0f});
    probe.StartWave({}, 6.0f, 10.0f, false);
    probe.StartWave({}, 6.0f, 7.0f, false);
    probe.UpdateWaves(Step);
    // A second step adds no damage, so the total stays 10 + 7. The record of struck ships belongs
    // to each wave; one shared record would let the first wave shield the ship from the second.
    probe.UpdateWaves(Step);
    EXPECT_EQ(ship.hp, ship.maxHp - 17.0f);
}

TEST(ShockWave, TheSkillsWaveErasesHostileShellsInsideItsCurrentRadiusOnly) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Shot& inside = *probe.Launch({1.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 5.0f}, true, 1.0f, 0.0f);
    Shot& later = *probe.Launch({4.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 5.0f}, true, 1.0f, 0.0f);
    Shot& beyond = *probe.Launch({12.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 5.0f}, true, 1.0f, 0.0f);
    // Fired at the same point as the first shell but by the player, so only its side can spare it.
    Shot& own = *probe.Launch({1.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 5.0f}, false, 1.0f, 0.0f);
    probe.StartWave({}, 11.0f, 10.0f, true);
    probe.UpdateWaves(Step);
    EXPECT_EQ(inside.life, 0.0f);
    EXPECT_FALSE(inside.root->Object().ActiveSelf());
    EXPECT_GT(later.life, 0.0f);
    EXPECT_EQ(g.run.combat->HostileShotsCleared(), 1);
    // UpdateShots is not called, so the shells stay in place and only the growing radius can reach
    // the one at 4 m. The shell at 12 m lies outside the full 11 m.
    for (int i = 0; i < 12; ++i) probe.UpdateWaves(Step);
    EXPECT_EQ(later.life, 0.0f);
    EXPECT_GT(beyond.life, 0.0f);
    EXPECT_GT(own.life, 0.0f);
    EXPECT_EQ(g.run.combat->HostileShotsCleared(), 2);
}

TEST(ShockWave, OnlyTheSkillsKillsCountAsSkillKills) {
    for (bool skill : {false, true}) {
        GunneryRun g;
        NavalCombatProbe probe = g.Probe();
        Afloat(g.run, {0.5f, 0.0f, 0.0f}, 1, 5.0f);
        // This ship outlasts the 10 damage, so exactly one kill is there to be credited.
        Afloat(g.run, {0.0f, 0.0f, 0.5f}, 1, 50.0f);
        probe.StartWave({}, 6.0f, 10.0f, skill);
        probe.UpdateWaves(Step);
        EXPECT_EQ(g.run.combat->Kills(), 1);
        EXPECT_EQ(g.run.combat->SkillKills(), skill ? 1 : 0);
    }
}

TEST(ShockWave, TheSkillAndTheRamDashStartTheirWaves) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    probe.Tier() = 3;
    probe.Tactics()[static_cast<size_t>(NavalTactic::Ram)] = 2;
    // Read before Skill and Dash, so both expected values rest on the cannon as it was when the
    // waves were started.
    const float damage = probe.CannonDamage();
    g.run.combat->Skill();
    g.run.combat->Dash();
    ASSERT_EQ(probe.Waves().size(), 2u);
    EXPECT_EQ(probe.Waves()[0].radius, 11.0f);
    EXPECT_FLOAT_EQ(probe.Waves()[0].damage, 2.0f * damage + 95.0f);
    EXPECT_TRUE(probe.Waves()[0].skill);
    EXPECT_EQ(probe.Waves()[1].radius, 6.0f);
    EXPECT_FLOAT_EQ(probe.Waves()[1].damage, 0.4f * damage);
    EXPECT_FALSE(probe.Waves()[1].skill);
}

// One loadout for the ram: each rank of the tactic adds a quarter to the damage, and each armour
// level adds 4 before that factor. With rank 1 and armour 12 the ram deals (3 x cannon damage +
// 48) x 1.25.
struct RamCase {
    int ramRank;
    int armor;
};

class Ram : public testing::TestWithParam<RamCase> {};

TEST_P(Ram, StrikesShipsAlongTheDashWithArmourAndTheRamTactic) {
    const RamCase c = GetParam();
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    probe.SetModules({0, 0, 0, 0, 0, c.armor});
    probe.Tactics()[static_cast<size_t>(NavalTactic::Ram)] = c.ramRank;
    Enemy& beside = Afloat(g.run, {2.0f, 0.0f, 3.1f});  // within radius 1 + 2.2 of the path
    Enemy& clear = Afloat(g.run, {2.0f, 0.0f, -3.3f});
    Enemy& locked = Afloat(g.run, {4.0f, 0.0f, 0.0f});
    // It lies right on the path, so only the lock left from an earlier ram can spare it.
    locked.ramLock = 0.1f;
    const float damage = (3.0f * probe.CannonDamage() + 4.0f * static_cast<float>(c.armor)) *
                         (1.0f + 0.25f * static_cast<float>(c.ramRank));
    probe.RamEnemies({0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(beside.hp, beside.maxHp - damage);
    EXPECT_EQ(beside.ramLock, 0.5f);
    EXPECT_EQ(clear.hp, clear.maxHp);
    EXPECT_EQ(locked.hp, locked.maxHp);
    EXPECT_FLOAT_EQ(probe.CameraKick(), 0.28f);
    EXPECT_FLOAT_EQ(probe.Shake(), 0.17f);
    // No time passes between the two calls, so the 0.5 s lock set by the first strike still holds
    // and the same dash cannot hurt a ship twice.
    probe.RamEnemies({0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f});  // still locked
    EXPECT_FLOAT_EQ(beside.hp, beside.maxHp - damage);
}

INSTANTIATE_TEST_SUITE_P(Loadouts, Ram, testing::Values(RamCase{0, 0}, RamCase{2, 0}, RamCase{1, 12}),
                         [](const auto& info) {
                             // GoogleTest needs names that are unique and made of letters, digits
                             // or underscores, so two loadouts with the same rank and armour would
                             // clash. The second one here is called Rank2Armor0.
                             return "Rank" + std::to_string(info.param.ramRank) + "Armor" +
                                    std::to_string(info.param.armor);
                         });

TEST(Ram, ItsKillsCountAsRamKills) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Afloat(g.run, {2.0f, 0.0f, 0.0f}, 1, 1.0f);
    probe.RamEnemies({0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
    EXPECT_EQ(g.run.combat->RamKills(), 1);
}

// Ships 2 m apart east of the first: each link jumps to the next.
std::vector<Enemy*> ChainOfShips(GunneryRun& g, int count, float gap = 2.0f) {
    // The order of the vector is the order of the chain: starting from ships[0], link i strikes
    // ships[i].
    std::vector<Enemy*> ships;
    for (int i = 0; i < count; ++i)
        ships.push_back(&Afloat(g.run, {gap * static_cast<float>(i), 0.0f, 10.0f}));
    return ships;
}

TEST(ChainLightning, TheCoilLevelGivesTheNumberOfLinks) {
    // The pairs sit on both sides of the steps: 1 to 9 give one link, 10 to 14 give two, 15 gives
    // three and 20 gives four.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {9, 1}, {10, 2}, {14, 2}, {15, 3}, {20, 4}};
    for (const auto& [coil, links] : cases) {
        SCOPED_TRACE(coil);
        GunneryRun g;
        NavalCombatProbe probe = g.Probe();
        probe.SetModules({0, 0, 0, 0, coil, 0});
        // Six ships leave one untouched even after four links, so the chain ends because its links
        // run out and not for want of a target.
        std::vector<Enemy*> ships = ChainOfShips(g, 6);
        // No links are asked for on behalf of a tactic, so the count comes from the coil alone.
        probe.ChainLightningLinks(*ships[0], 10.0f, 0);
        EXPECT_EQ(g.run.combat->LightningLinks(), links);
        for (int i = 1; i < 6; ++i)
            EXPECT_EQ(ships[static_cast<size_t>(i)]->hp < ships[static_cast<size_t>(i)]->maxHp, i <= links)
                << i;
        EXPECT_EQ(ships[0]->hp, ships[0]->maxHp);  // the struck ship takes no lightning itself
    }
}

TEST(ChainLightning, EachLinkLosesATenthAndNoneReachesBeyondSixMetres) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Enemy& first = Afloat(g.run, {0.0f, 0.0f, 10.0f});
    Enemy& second = Afloat(g.run, {5.0f, 0.0f, 10.0f});
    Enemy& third = Afloat(g.run, {10.0f, 0.0f, 10.0f});
    Enemy& remote = Afloat(g.run, {16.0f, 0.0f, 10.0f});
    // Four links are allowed but two are made. The last ship is exactly 6 m from the third, which
    // is already out of reach, and the second cannot be struck again although it is only 5 m away.
    probe.ChainLightningLinks(first, 35.0f, 4);
    EXPECT_FLOAT_EQ(second.hp, second.maxHp - 35.0f);
    EXPECT_FLOAT_EQ(third.hp, third.maxHp - 31.5f);
    EXPECT_EQ(remote.hp, remote.maxHp);
    EXPECT_EQ(g.run.combat->LightningLinks(), 2);
    EXPECT_EQ(probe.ChainTargets().size(), 3u);
}

TEST(ChainLightning, OnEqualDistancesTheFirstShipOfTheFleetIsChosen) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Enemy& from = Afloat(g.run, {0.0f, 0.0f, 10.0f});
    // Both neighbours are 3 m away. This one is put afloat first, so a later ship at an equal
    // distance must not replace it.
    Enemy& east = Afloat(g.run, {3.0f, 0.0f, 10.0f});
    Enemy& west = Afloat(g.run, {-3.0f, 0.0f, 10.0f});
    probe.ChainLightningLinks(from, 10.0f, 1);
    EXPECT_LT(east.hp, east.maxHp);
    EXPECT_EQ(west.hp, west.maxHp);
}

TEST(ChainLightning, ACoilShellChainsFromTheShipItStrikes) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    probe.SetModules({0, 0, 0, 0, 12, 0});
    Enemy& struck = Afloat(g.run, {0.5f, 0.0f, 0.0f});
    Enemy& neighbour = Afloat(g.run, {0.5f, 0.0f, 4.0f});
    Enemy& next = Afloat(g.run, {0.5f, 0.0f, 8.0f});
    // At 20 m/s one 0.05 s step covers 1 m, enough to pass the ship at 0.5 m.
    Shot* shot = probe.Launch({0.0f, 1.0f, 0.0f}, {20.0f, 0.0f, 0.0f}, false, 100.0f, 0.0f);
    probe.ConfigureBallistics(shot, 20.0f, 0.5f);
    probe.UpdateShots(Step);
    EXPECT_FLOAT_EQ(struck.hp, struck.maxHp - 100.0f);
    // The first link carries 35% of the shell's 100 damage and the next nine tenths of that, 31.5.
    // Coil level 12 allows just these two links.
    EXPECT_FLOAT_EQ(neighbour.hp, neighbour.maxHp - 35.0f);
    EXPECT_FLOAT_EQ(next.hp, next.maxHp - 31.5f);
}

}  // namespace
}  // namespace Korvane
