/*
 * Steps the enemy fleet with UpdateEnemies and checks what it does to a ship: steering, contact
 * blows, ram charges, knock-back, turning, sinking and burning. Tests set a ship's own fields by
 * hand and battle-wide values such as kills, elapsed time and tactics through the probe, because
 * the course depends on both. Single steps are compared with results worked out in advance, while
 * loops that run a timer down allow for float rounding. A sloop given zero speed does not steer,
 * which isolates pushes, knock-back and burns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fleet_sea.h"

namespace Korvane {
namespace {

constexpr float Dt = 0.05f;

// Every ship stands north of the player at the origin, so the player lies along -z and a ship's left
// as it faces the player (the standoff drift) is +x.
engine::Vec3 North(float distance) {
    return {0.0f, 0.0f, distance};
}

// setup runs after the ship is placed and before the step. It may be left empty; calling an empty
// std::function would throw, hence the check before the call.
struct ModeCase {
    const char* name;
    float distance;
    int grade;
    std::function<void(Enemy&, NavalCombatProbe&)> setup;
    engine::Vec3 velocity;  // m/s over the step
};

class EnemyCourse : public testing::TestWithParam<ModeCase> {};

TEST_P(EnemyCourse, FollowsTheFirstMovementModeThatApplies) {
    const ModeCase& test = GetParam();
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    Enemy& ship =
        test.grade == 5 ? sea.Flagship(North(test.distance)) : sea.Raider(North(test.distance), test.grade);
    if (test.setup) test.setup(ship, probe);
    probe.UpdateEnemies(Dt);
    EXPECT_TRUE(Near(ship.velocity, test.velocity, 1e-3f));
    EXPECT_TRUE(Near(ship.root->Position(), North(test.distance) + test.velocity * Dt, 1e-4f));
}

// One second of chill outlasts the step, so the ship is still slowed when it moves: 2 m/s becomes
// 1.6.
void Chilled(Enemy& e, NavalCombatProbe&) {
    e.chill = 1.0f;
}
// With Frost at 2 the same chill cuts 2 m/s to 1.3 instead of 1.6.
void DeepFrost(Enemy& e, NavalCombatProbe& probe) {
    e.chill = 1.0f;
    probe.Tactics()[static_cast<size_t>(NavalTactic::Frost)] = 2;
}
// flank stays as the ship was created, which takes her toward +x; PincerLeft mirrors that with -1.
void Pincer(Enemy& e, NavalCombatProbe&) {
    e.formation = 1;
}
void PincerLeft(Enemy& e, NavalCombatProbe&) {
    e.formation = 1;
    e.flank = -1;
}
// The last four ships of the quota afloat and the player's guns silent for more than 8 s.
void Hunting(Enemy&, NavalCombatProbe& probe) {
    // A hunt needs the whole quota deployed and no more than four ships left. The silence here is
    // 20 - 11.9 = 8.1 s, just past the limit.
    probe.EnemiesDeployed() = NavalBalance::EnemyQuota(1);
    probe.FleetKills() = NavalBalance::EnemyQuota(1) - 4;
    probe.Elapsed() = 20.0f;
    probe.LastEnemyHitTime() = 11.9f;
}

// A hunt overrides the standoff, and a flank gives way at 4 m to the ship's usual mode. In a
// standoff the sideways drift stays at 0.7 m/s while the approach depends on the distance from the
// ring: for a gunboat nothing at 10 m, 1 m/s inward at 10.5 m, and her full 2 m/s outward at 8 m.
// Chill slows that approach but not the drift. On a flank the sideways part is 1.1 m/s.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyCourse,
    testing::Values(
        ModeCase{"Chase", 15, 1, {}, {0, 0, -2}},
        ModeCase{
            "ChaseWhileAiming", 15, 1, [](Enemy& e, NavalCombatProbe&) { e.armed = true; }, {0, 0, -0.6f}},
        ModeCase{"ChaseChilled", 15, 1, Chilled, {0, 0, -1.6f}},
        ModeCase{"ChaseDeepFrost", 15, 1, DeepFrost, {0, 0, -1.3f}},
        // A chill that runs out in this very step no longer slows.
        ModeCase{"ChillEndingNow", 15, 1, [](Enemy& e, NavalCombatProbe&) { e.chill = Dt; }, {0, 0, -2}},
        ModeCase{"StandoffOnItsRing", 10, 2, {}, {0.7f, 0, 0}},
        ModeCase{"StandoffClosingIn", 10.5f, 2, {}, {0.7f, 0, -1}},
        ModeCase{"StandoffBackingOff", 8, 2, {}, {0.7f, 0, 2}},
        ModeCase{"StandoffChilledDriftsAtFullSpeed", 8, 4, Chilled, {0.7f, 0, 1.6f}},
        ModeCase{"FlankRight", 15, 1, Pincer, {1.1f, 0, -2}},
        ModeCase{"FlankLeftOnItsRing", 9, 1, PincerLeft, {-1.1f, 0, 0}},
        ModeCase{"FlankGunboat", 15, 2, Pincer, {1.1f, 0, -2}},
        ModeCase{"PincerCloseInChases", 4, 1, Pincer, {0, 0, -2}},
        ModeCase{"PincerCloseInGunboatStandsOff", 4, 2, Pincer, {0.7f, 0, 2}},
        ModeCase{"FlagshipStandsOff", 9, 5, {}, {0.7f, 0, 1.5f}},
        ModeCase{"FlagshipIgnoresFormation", 12, 5, Pincer, {0.7f, 0, -1.5f}},
        ModeCase{"HuntAtLeastHuntingSpeed", 15, 1, Hunting, {0, 0, -3.4f}},
        ModeCase{"HuntChilledStillHuntingSpeed",
                 15,
                 2,
                 [](Enemy& e, NavalCombatProbe& p) {
                     Hunting(e, p);
                     Chilled(e, p);
                 },
                 {0, 0, -3.4f}},
        ModeCase{"HuntFaster",
                 15,
                 1,
                 [](Enemy& e, NavalCombatProbe& p) {
                     Hunting(e, p);
                     // The hunting speed of 3.4 m/s is a floor, so a faster ship keeps her own
                     // speed.
                     e.speed = 4.0f;
                 },
                 {0, 0, -4}},
        ModeCase{"FlagshipHunts", 15, 5, Hunting, {0, 0, -3.4f}}),
    [](const auto& info) { return std::string(info.param.name); });

struct HuntCase {
    const char* name;
    int deployedShort;  // ships of the quota not yet deployed
    int left;           // quota less fleet kills
    float quiet;        // seconds since the last hit on an enemy
    bool bossDown;
    bool on;
};

class StragglerHunt : public testing::TestWithParam<HuntCase> {};

// The quiet limit is strict: 100 - 92 is exactly 8 s and starts no hunt, while 8.5 s does. Once
// the flagship is down the quiet no longer matters, as the case with a hit 0 s ago shows.
TEST_P(StragglerHunt, StartsOnlyForTheLastShipsOfAQuietBattle) {
    const HuntCase& test = GetParam();
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    const int quota = sea.run.combat->EnemyQuota();
    probe.EnemiesDeployed() = quota - test.deployedShort;
    probe.FleetKills() = quota - test.left;
    probe.Elapsed() = 100.0f;
    probe.LastEnemyHitTime() = 100.0f - test.quiet;
    probe.BossDefeated() = test.bossDown;
    EXPECT_EQ(probe.StragglerHunt(), test.on);
}

INSTANTIATE_TEST_SUITE_P(Cases, StragglerHunt,
                         testing::Values(HuntCase{"LastFourQuiet", 0, 4, 8.5f, false, true},
                                         HuntCase{"FiveLeft", 0, 5, 8.5f, false, false},
                                         HuntCase{"QuotaNotDeployed", 1, 4, 8.5f, false, false},
                                         HuntCase{"EightSecondsIsNotEnough", 0, 4, 8.0f, false, false},
                                         HuntCase{"RecentHit", 0, 2, 1.0f, false, false},
                                         HuntCase{"BossDownHuntsAnyway", 0, 2, 0.0f, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnemyContact, AShipTouchingThePlayerStopsAndRamsOncePerSecond) {
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    Enemy& ship = sea.Raider(North(2.2f));  // within radius + 1.3
    probe.UpdateEnemies(Dt);
    EXPECT_TRUE(Near(ship.root->Position(), North(2.2f))) << "no steering in contact";
    EXPECT_EQ(sea.run.combat->HitsTaken(), 1);
    EXPECT_FLOAT_EQ(sea.run.combat->DamageTaken(), sea.Taken(NavalBalance::EnemyDamage(1, 1) * 0.85f));
    EXPECT_FLOAT_EQ(ship.contact, 1.0f);

    // The player's recovery lifted: only the ship's own cooldown holds it back now.
    for (int i = 0; i < 19; ++i) {
        // Nineteen steps take 0.95 s off the contact timer and leave 0.05 s, so no blow may land
        // yet although the player can be hurt.
        probe.Invulnerable() = 0.0f;
        probe.UpdateEnemies(Dt);
    }
    EXPECT_EQ(sea.run.combat->HitsTaken(), 1);
    probe.Invulnerable() = 0.0f;
    // The twentieth step brings the timer to about zero, and rounding may leave a trace, so one
    // more step is allowed. The pair cannot give two blows, since the first restarts the timer.
    probe.UpdateEnemies(Dt);
    probe.UpdateEnemies(Dt);
    EXPECT_EQ(sea.run.combat->HitsTaken(), 2) << "a second blow once a second has gone by";
}

// A blow absorbed by Invulnerable still sets contact to 1, so the ship waits out her second
// instead of striking the moment the protection ends.
TEST(EnemyContact, AnIgnoredBlowStillRestartsTheCooldown) {
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    probe.Invulnerable() = 5.0f;
    Enemy& ship = sea.Raider(North(2.0f));
    ship.charge = 0.4f;
    probe.UpdateEnemies(Dt);
    EXPECT_EQ(sea.run.combat->HitsTaken(), 0);
    EXPECT_FLOAT_EQ(ship.contact, 1.0f);
    EXPECT_FLOAT_EQ(ship.charge, 0.4f) << "a ship in contact keeps its charge";
}

// Hulls overlap here when less than 2 m apart. a and b are 1 m apart: a is pushed at 2 m/s and
// moves 0.1 m before b is updated, so b finds an overlap of 0.9 m and gets 1.8 m/s. The result
// therefore depends on the order of the entries. c and d share one point, which gives no direction
// to push along.
TEST(EnemyContact, OnlyOverlappingHullsPushApartAndShipsOnOnePointStay) {
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    Enemy& a = sea.Raider(North(15.0f), 1, 0.0f);
    Enemy& b = sea.Raider({1.0f, 0.0f, 15.0f}, 1, 0.0f);
    Enemy& c = sea.Raider({-6.0f, 0.0f, 15.0f}, 1, 0.0f);
    Enemy& d = sea.Raider({-6.0f, 0.0f, 15.0f}, 1, 0.0f);
    Enemy& far = sea.Raider({6.0f, 0.0f, 15.0f}, 1, 0.0f);
    Enemy& touching = sea.Raider({8.0f, 0.0f, 15.0f}, 1, 0.0f);  // exactly the sum of the radii apart
    probe.UpdateEnemies(Dt);
    // a is pushed off b by the 1 m overlap at twice that per second; b then sees a where a went.
    EXPECT_TRUE(Near(a.velocity, {-2.0f, 0.0f, 0.0f}, 1e-3f));
    EXPECT_TRUE(Near(b.velocity, {2.0f * 0.9f, 0.0f, 0.0f}, 1e-3f));
    EXPECT_TRUE(Near(c.velocity, {}, 1e-6f));
    EXPECT_TRUE(Near(d.velocity, {}, 1e-6f));
    EXPECT_TRUE(Near(far.velocity, {}, 1e-6f));
    EXPECT_TRUE(Near(touching.velocity, {}, 1e-6f));
}

// The step covers 11 x 0.05 = 0.55 m, from 2.35 m to 1.80 m, and so crosses the contact range of
// 2.3 m. The blow is the charge's own, at 1.25 times the ship's damage against 0.85 for a mere
// touch.
TEST(EnemyCharge, SweepingThroughThePlayerHitsOnceAndEndsTheCharge) {
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    Enemy& ship = sea.Raider(North(2.35f));  // just out of contact: 0.55 m this step carries it through
    ship.rammer = true;
    ship.charge = 0.85f;
    ship.attackDirection = {0.0f, 0.0f, -1.0f};
    ship.chill = 2.0f;  // a charge is never slowed
    probe.UpdateEnemies(Dt);
    EXPECT_TRUE(Near(ship.root->Position(), North(2.35f - 11.0f * Dt)));
    EXPECT_EQ(sea.run.combat->HitsTaken(), 1);
    EXPECT_FLOAT_EQ(sea.run.combat->DamageTaken(), sea.Taken(NavalBalance::EnemyDamage(1, 1) * 1.25f));
    EXPECT_EQ(ship.charge, 0.0f);
}

TEST(EnemyCharge, AMissRunsTheFullChargeAndAnIgnoredHitStillEndsIt) {
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    Enemy& miss = sea.Raider({-5.0f, 0.0f, 10.0f});
    miss.charge = 0.85f;
    miss.attackDirection = {1.0f, 0.0f, 0.0f};  // across the player's bow, 10 m off
    int steps = 0;
    // 0.85 s is 17 steps of 0.05 s, or 18 if rounding leaves a remainder. The cap keeps a charge
    // that fails to run out from looping forever; the checks below would then fail.
    while (miss.charge > 0.0f && steps < 40) {
        probe.UpdateEnemies(Dt);
        ++steps;
    }
    EXPECT_GE(steps, 17);
    EXPECT_LE(steps, 18);
    EXPECT_NEAR(miss.root->Position().x, -5.0f + 11.0f * Dt * static_cast<float>(steps), 1e-3f);
    EXPECT_EQ(sea.run.combat->HitsTaken(), 0);

    // Reaching the player ends the charge, whether or not it does damage: no hit is counted here,
    // yet the charge drops to 0.
    probe.Invulnerable() = 5.0f;
    Enemy& ram = sea.Raider(North(2.35f));
    ram.charge = 0.85f;
    ram.attackDirection = {0.0f, 0.0f, -1.0f};
    probe.UpdateEnemies(Dt);
    EXPECT_EQ(sea.run.combat->HitsTaken(), 0);
    EXPECT_EQ(ram.charge, 0.0f);
}

// The ship moves by the impulse as it stood before the step, 4 x 0.05 = 0.2 m, and then the
// impulse decays at 9 per second, 4 - 1.8 = 2.2. Decaying first would move her just 0.11 m.
TEST(EnemyMotion, KnockBackDriftsAndDecaysAndTheTimersRunDown) {
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    Enemy& ship = sea.Raider(North(15.0f), 1, 0.0f);
    ship.impulse = {4.0f, 0.0f, 0.0f};
    ship.chill = 0.02f;
    ship.contact = 0.5f;
    ship.ramLock = 0.01f;
    probe.UpdateEnemies(Dt);
    EXPECT_TRUE(Near(ship.root->Position(), {4.0f * Dt, 0.0f, 15.0f}));
    EXPECT_TRUE(Near(ship.impulse, {4.0f - 4.0f * 9.0f * Dt, 0.0f, 0.0f}));
    EXPECT_EQ(ship.chill, 0.0f) << "the chill stops at zero";
    EXPECT_FLOAT_EQ(ship.contact, 0.5f - Dt);
    EXPECT_FLOAT_EQ(ship.ramLock, 0.01f - Dt) << "the ram lock runs on below zero";
}

struct FacingCase {
    const char* name;
    int grade;
    bool rammer;
    bool broadside;  // the player on the ship's left, else dead ahead
};

// Where the bow points for a player along the unit direction toPlayer.
engine::Vec3 Heading(const FacingCase& test, engine::Vec3 toPlayer) {
    // For a player due south, (0, 0, -1), the broadside heading is (-1, 0, 0): the bow points
    // west, with the player to port.
    return test.broadside ? engine::Vec3(toPlayer.z, 0.0f, -toPlayer.x) : toPlayer;
}

class EnemyFacing : public testing::TestWithParam<FacingCase> {};

TEST_P(EnemyFacing, TurnsTheBowOrTheBroadsideTowardThePlayer) {
    const FacingCase& test = GetParam();
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    Enemy& ship = test.grade == 5 ? sea.Flagship(North(10.0f)) : sea.Raider(North(15.0f), test.grade, 0.0f);
    ship.rammer = test.rammer;
    // This leaves 150 degrees to a bow pointing south. From 0 it would be exactly 180, where a
    // slerp has no single shortest way round.
    const engine::Quat before = engine::Euler(0.0f, 30.0f, 0.0f);
    ship.root->SetRotation(before);
    probe.UpdateEnemies(Dt);
    // A step turns the ship by 2.5 x 0.05 = 0.125 of the angle still left, so the turn slows as
    // she comes round.
    const engine::Quat expected =
        engine::Slerp(before, engine::LookRotation(Heading(test, {0.0f, 0.0f, -1.0f})), 2.5f * Dt);
    EXPECT_LT(engine::Angle(ship.root->Rotation(), expected), 0.1f);
    // Gun ships drift round the player, so their heading follows the bearing of the moment.
    for (int i = 0; i < 200; ++i) probe.UpdateEnemies(Dt);
    const engine::Vec3 toPlayer = glm::normalize(-ship.root->Position());
    // The heading trails a moving bearing, hence the wide tolerance. A gunboat drifting at 0.7 m/s
    // about 15 m off shifts her bearing by some 0.047 rad/s, which a turn rate of 2.5 per second
    // follows about 0.02 rad behind.
    EXPECT_TRUE(Near(ship.root->Forward(), Heading(test, toPlayer), 5e-2f));
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyFacing,
                         testing::Values(FacingCase{"Sloop", 1, false, false},
                                         FacingCase{"Rammer", 1, true, false},
                                         FacingCase{"Gunboat", 2, false, true},
                                         FacingCase{"Frigate", 4, false, true},
                                         FacingCase{"Flagship", 5, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A wreck moves by her impulse less a steady 2 m/s downward, so 2.4 m/s upward first lifts her at
// 0.4 m/s. The impulse then loses 7 m/s each second and she goes down. Its sideways part does not
// decay, unlike a living ship's knock-back.
TEST(EnemySinking, TheWreckDriftsDownRollsAndFreesItsEntry) {
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    Enemy& wreck = sea.Raider(North(15.0f));
    wreck.alive = false;
    wreck.sink = 0.85f;
    wreck.impulse = {1.0f, 2.4f, 0.0f};
    const engine::Quat before = wreck.root->Rotation();
    probe.UpdateEnemies(Dt);
    EXPECT_TRUE(Near(wreck.root->Position(), North(15.0f) + engine::Vec3(1.0f, 0.4f, 0.0f) * Dt));
    EXPECT_TRUE(Near(wreck.impulse, {1.0f, 2.4f - 7.0f * Dt, 0.0f}));
    EXPECT_LT(engine::Angle(wreck.root->Rotation(), before * engine::Euler(35.0f * Dt, 0.0f, 100.0f * Dt)),
              0.01f);
    int steps = 1;
    // sink lasts 17 steps, or 18 with rounding. Adding up the movement gives a height of -2.04 m
    // after 17 steps and -2.32 m after 18, both within the tolerance below.
    while (wreck.root->Object().ActiveSelf() && steps < 40) {
        probe.UpdateEnemies(Dt);
        ++steps;
    }
    EXPECT_GE(steps, 17);
    EXPECT_LE(steps, 18);
    EXPECT_LE(wreck.sink, 0.0f);
    EXPECT_NEAR(wreck.root->Position().y, -2.2f, 0.25f) << "hidden about 2.2 m down";

    // A hidden entry is left alone.
    const engine::Vec3 resting = wreck.root->Position();
    probe.UpdateEnemies(Dt);
    EXPECT_EQ(wreck.root->Position(), resting);
}

}  // namespace
}  // namespace Korvane

namespace Korvane {
namespace {

struct BurnCase {
    const char* name;
    float dt;
    int ticks;
};

class EnemyBurning : public testing::TestWithParam<BurnCase> {};

// The tick is set back to 0.5 s rather than advanced, so coarse and fine steps tick differently often.
TEST_P(EnemyBurning, TicksEveryHalfSecondWhileTheBurnLasts) {
    // In steps of 0.03 s a tick falls due after 17 steps, at 0.51 s, and the overshoot is lost. An
    // eighth would come at 8 x 0.51 = 4.08 s, after the 4 s burn, so there are 7. Steps of 0.05 s
    // fit the half second evenly and give 8.
    const BurnCase& test = GetParam();
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    Enemy& ship = sea.Raider(North(15.0f), 1, 0.0f);
    ship.burn = 4.0f;
    ship.burnTick = 0.5f;
    int firstTickStep = 0;
    // 200 steps last 10 s or 6 s, longer than the burn in both cases, so the count also shows that
    // the ticking stops.
    for (int step = 1; step <= 200; ++step) {
        probe.UpdateEnemies(test.dt);
        if (!firstTickStep && sea.run.combat->EnemyHits() > 0) firstTickStep = step;
    }
    EXPECT_EQ(sea.run.combat->EnemyHits(), test.ticks);
    EXPECT_NEAR(static_cast<float>(firstTickStep) * test.dt, 0.5f, test.dt + 1e-4f);
    EXPECT_FLOAT_EQ(ship.hp, 1000.0f - 3.0f * static_cast<float>(test.ticks))
        << "3 a tick without Blast or Fire";
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyBurning,
                         testing::Values(BurnCase{"Coarse", 0.05f, 8}, BurnCase{"Fine", 0.03f, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnemyBurningTick, GrowsWithBlastAndTheFireTacticAndSinksAShipInTheSameStep) {
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    probe.SetModules({0, 0, 0, 2, 0, 0});
    probe.Tactics()[static_cast<size_t>(NavalTactic::Fire)] = 2;
    // Comes to 3 + 1.6 + 0.09 times the cannon damage, which is read after the modules and tactics
    // are set so that it belongs to the same loadout.
    const float tick = 3.0f + 0.8f * 2.0f + 0.045f * probe.CannonDamage() * 2.0f;
    Enemy& ship = sea.Raider(North(15.0f), 1, 0.0f);
    ship.burn = 1.0f;
    ship.burnTick = 0.01f;
    probe.UpdateEnemies(Dt);
    EXPECT_FLOAT_EQ(ship.hp, 1000.0f - tick);
    EXPECT_FLOAT_EQ(ship.burnTick, 0.5f);

    // 1 hp is less than the 4.6 the tick deals before its cannon share, so this tick sinks her.
    // The same pass then treats her as a wreck, which is why one Dt is already gone from sink.
    ship.hp = 1.0f;
    ship.burnTick = 0.01f;
    probe.UpdateEnemies(Dt);
    EXPECT_FALSE(ship.alive);
    EXPECT_FLOAT_EQ(ship.sink, 0.85f - Dt) << "the wreck starts going down at once";
}

}  // namespace
}  // namespace Korvane
