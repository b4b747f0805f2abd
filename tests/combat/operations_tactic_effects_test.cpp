/*
 * Checks what the Fire, Frost and Storm tactics do to ships that are hit or sunk. Each test sets
 * ranks straight into the probe's tactic table, places ships by hand and calls ApplyTacticHit or
 * OnTacticalKill itself, so no shell has to land. Results are read from the ships' burn and chill,
 * from the coloured rings and from the count of triggered effects. Frost and Storm also depend on
 * time, which the tests move by steps or by setting the clock.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle_run.h"

namespace Korvane {
namespace {

using T = NavalTactic;

// A battle under way whose opening ships are sunk, so only the placed ships are near.
struct Fighting {
    Fighting() {
        run.StartFighting();
        for (Enemy& enemy : run.Probe().Enemies()) enemy.alive = false;
    }
    NavalCombat& Combat() { return *run.combat; }
    NavalCombatProbe Probe() { return run.Probe(); }
    // Finds a ring only while it still has the tactic's full colour, so count before any step lets
    // it fade.
    int RingsIn(T tactic) {
        const auto rings = Probe().ActiveRings();
        return static_cast<int>(std::count_if(rings.begin(), rings.end(), [&](const auto& ring) {
            return ring.tint == NavalCombat::TacticColor(tactic);
        }));
    }
    BattleRun run;
};

// A hit raises the burn to at least 4 s and sets the tick to 0.5 s only on a ship that was not
// burning. With 2 s and a tick of 0.2 the burn becomes 4 but the tick stays 0.2, so quick hits
// cannot keep putting off the next tick.
TEST(OperationsTacticEffects, FireSetsABurnOnceAndKeepsTheLongerOne) {
    struct Case {
        const char* name;
        float burn;
        float burnTick;
        float burnAfter;
        float tickAfter;
    };
    const Case cases[] = {
        {"not burning", 0.0f, 0.0f, 4.0f, 0.5f},
        {"burning for 2 s", 2.0f, 0.2f, 4.0f, 0.2f},
        {"burning for 6 s", 6.0f, 0.3f, 6.0f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fighting battle;
        NavalCombatProbe probe = battle.Probe();
        probe.Tactics()[static_cast<size_t>(T::Fire)] = 1;
        Enemy& ship = probe.PlaceEnemy(0, {3.0f, 0.0f, 5.0f});
        ship.burn = c.burn;
        ship.burnTick = c.burnTick;
        probe.ApplyTacticHit(ship, 20.0f);
        EXPECT_FLOAT_EQ(ship.burn, c.burnAfter);
        EXPECT_FLOAT_EQ(ship.burnTick, c.tickAfter);
        // Setting a ship alight by a hit is not counted as a triggered effect, while spreading
        // fire from a wreck is.
        EXPECT_EQ(battle.Combat().TacticEffectsTriggered(), 0);
    }
}

// The chill is set to rank + 1, so 2 at rank 1 and 3 at rank 2. The ring and the count share one
// short wait across all ships: a second ship hit within it is chilled without either.
TEST(OperationsTacticEffects, FrostChillsEveryHitButRingsOncePerQuickRun) {
    for (const int rank : {1, 2}) {
        SCOPED_TRACE("Frost rank " + std::to_string(rank));
        Fighting battle;
        NavalCombatProbe probe = battle.Probe();
        probe.Tactics()[static_cast<size_t>(T::Frost)] = rank;
        probe.PlaceEnemy(0, {3.0f, 0.0f, 5.0f});
        probe.PlaceEnemy(1, {-4.0f, 0.0f, 6.0f});
        // Both references are taken after the last placement, so they hold whatever placing does
        // to the container.
        Enemy& first = probe.Enemies()[0];
        Enemy& second = probe.Enemies()[1];
        first.chill = 9.0f;  // set, not added to
        probe.ApplyTacticHit(first, 20.0f);
        EXPECT_FLOAT_EQ(first.chill, static_cast<float>(rank + 1));
        EXPECT_EQ(battle.RingsIn(T::Frost), 1);
        battle.run.Steps(5);  // 0.083 s: the ring is not due again yet (and has begun to fade)
        // Counts all rings, since a fading one may no longer match the tint RingsIn looks for.
        const size_t rings = probe.ActiveRings().size();
        probe.ApplyTacticHit(second, 20.0f);
        EXPECT_FLOAT_EQ(second.chill, static_cast<float>(rank + 1));
        EXPECT_EQ(probe.ActiveRings().size(), rings);
        EXPECT_EQ(battle.Combat().TacticEffectsTriggered(), 1);

        // Eleven steps of 1/60 s have now passed since the first ring, about 0.183 s.
        battle.run.Steps(6);  // past 0.15 s
        probe.ApplyTacticHit(second, 20.0f);
        EXPECT_EQ(battle.Combat().TacticEffectsTriggered(), 2);
    }
}

TEST(OperationsTacticEffects, StormStrikesAtMostOncePerInterval) {
    Fighting battle;
    NavalCombatProbe probe = battle.Probe();
    probe.Tactics()[static_cast<size_t>(T::Storm)] = 2;
    Enemy& ship = probe.PlaceEnemy(0, {3.0f, 0.0f, 5.0f});
    probe.ApplyTacticHit(ship, 20.0f);
    // The strike itself starts the wait, and the next hit finds it still running.
    EXPECT_FLOAT_EQ(probe.StormClock(), 0.55f);
    EXPECT_EQ(battle.Combat().TacticEffectsTriggered(), 1);
    probe.ApplyTacticHit(ship, 20.0f);
    EXPECT_EQ(battle.Combat().TacticEffectsTriggered(), 1);
    // Ends the wait by hand, so that ship and battle stay exactly as they were.
    probe.StormClock() = 0.0f;
    probe.ApplyTacticHit(ship, 20.0f);
    EXPECT_EQ(battle.Combat().TacticEffectsTriggered(), 2);
}

TEST(OperationsTacticEffects, ASunkShipTakesNoHitEffects) {
    Fighting battle;
    NavalCombatProbe probe = battle.Probe();
    // All three are owned, so a missing effect can only come from the ship being sunk.
    for (const T tactic : {T::Fire, T::Frost, T::Storm}) probe.Tactics()[static_cast<size_t>(tactic)] = 1;
    Enemy& ship = probe.PlaceEnemy(0, {3.0f, 0.0f, 5.0f});
    ship.alive = false;
    probe.ApplyTacticHit(ship, 20.0f);
    EXPECT_FLOAT_EQ(ship.burn, 0.0f);
    EXPECT_FLOAT_EQ(ship.chill, 0.0f);
    EXPECT_EQ(battle.Combat().TacticEffectsTriggered(), 0);
    EXPECT_TRUE(probe.ActiveRings().empty());
}

// Fire spreads only if the rank is 2 and the wreck was burning; the last two cases each take away
// one of these.
TEST(OperationsTacticEffects, ABurningWreckSetsShipsWithinFourMetresAlightAtFireRankTwo) {
    struct Case {
        const char* name;
        int fireRank;
        float wreckBurn;
        bool spreads;
    };
    const Case cases[] = {
        {"rank 2, burning", 2, 1.0f, true},
        {"rank 1, burning", 1, 1.0f, false},
        {"rank 2, not burning", 2, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fighting battle;
        NavalCombatProbe probe = battle.Probe();
        probe.Tactics()[static_cast<size_t>(T::Fire)] = c.fireRank;
        probe.PlaceEnemy(0, {10.0f, 0.0f, 10.0f});  // the wreck
        // Ships at 3.9 m and 4.1 m bracket the 4 m reach.
        probe.PlaceEnemy(1, {13.9f, 0.0f, 10.0f});  // 3.9 m away
        probe.PlaceEnemy(2, {10.0f, 0.0f, 14.1f});  // 4.1 m away
        probe.PlaceEnemy(3, {11.0f, 0.0f, 10.0f});  // near but sunk
        auto& ships = probe.Enemies();
        ships[0].burn = c.wreckBurn;
        ships[3].alive = false;
        probe.OnTacticalKill(ships[0]);
        // A ship caught by the spread gets the same 4 s burn and 0.5 s tick as one newly lit by a
        // hit.
        EXPECT_FLOAT_EQ(ships[1].burn, c.spreads ? 4.0f : 0.0f);
        EXPECT_FLOAT_EQ(ships[1].burnTick, c.spreads ? 0.5f : 0.0f);
        EXPECT_FLOAT_EQ(ships[2].burn, 0.0f);
        EXPECT_FLOAT_EQ(ships[3].burn, 0.0f);
        EXPECT_EQ(battle.RingsIn(T::Fire), c.spreads ? 1 : 0);
        // The spread counts once as a whole, not once per ship.
        EXPECT_EQ(battle.Combat().TacticEffectsTriggered(), c.spreads ? 1 : 0);
    }
}

// Ring and count come from the burning wreck itself, not from ships it lights.
TEST(OperationsTacticEffects, TheFireSpreadCountsEvenWithNoShipNear) {
    Fighting battle;
    NavalCombatProbe probe = battle.Probe();
    probe.Tactics()[static_cast<size_t>(T::Fire)] = 2;
    Enemy& wreck = probe.PlaceEnemy(0, {10.0f, 0.0f, 10.0f});
    wreck.burn = 3.0f;
    probe.OnTacticalKill(wreck);
    EXPECT_EQ(battle.Combat().TacticEffectsTriggered(), 1);
    EXPECT_EQ(battle.RingsIn(T::Fire), 1);
}

}  // namespace
}  // namespace Korvane
