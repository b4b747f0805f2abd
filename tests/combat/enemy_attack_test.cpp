/*
 * Takes enemy ships through their attack one call of UpdateEnemyAttack at a time: cooldown, arming
 * with a warning line, a windup while the aim follows the player, then a volley or a ram charge.
 * Each test writes the ship's timers and flags by hand to start at the stage it needs, then reads
 * back the ship, the shot pool and the combat counters. Direction and distance are passed in as
 * arguments, so they must agree with where the ship was placed when aim or muzzle is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "fleet_sea.h"

namespace Korvane {
namespace {

constexpr float Dt = 0.05f;
const engine::Vec3 South{0.0f, 0.0f, -1.0f};  // from a ship north of the player toward the player

engine::Vec3 North(float distance) {
    return {0.0f, 0.0f, distance};
}

// A slot counts as in flight while its life is above zero. The pointers lead into the probe's pool
// and keep its order, which the volley test needs to match shell i with angle i.
std::vector<Shot*> Flying(NavalCombatProbe& probe) {
    std::vector<Shot*> flying;
    for (Shot& shot : probe.Shots())
        if (shot.life > 0.0f) flying.push_back(&shot);
    return flying;
}

struct ArmCase {
    const char* name;
    float distance;
    float attack;  // cooldown left before the step
    float charge;
    bool arms;
};

class EnemyArming : public testing::TestWithParam<ArmCase> {};

// The range is a strict limit: 18.9 m arms, 19.0 m does not. The cooldown is reduced first and
// judged after, so 0.05 s left becomes 0 and arms at once, while 0.06 s leaves 0.01 s and must
// wait.
TEST_P(EnemyArming, WaitsForRangeCooldownAndChargeThenTelegraphs) {
    const ArmCase& test = GetParam();
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    Enemy& ship = sea.Raider(North(test.distance));
    ship.attack = test.attack;
    ship.charge = test.charge;
    probe.UpdateEnemyAttack(ship, South, test.distance, Dt);
    EXPECT_FLOAT_EQ(ship.attack, test.attack - Dt) << "the cooldown runs in every state";
    EXPECT_EQ(ship.armed, test.arms);
    EXPECT_EQ(ship.warning->Enabled(), test.arms);
    EXPECT_EQ(sea.run.combat->EnemyTelegraphs(), test.arms ? 1 : 0);
    if (!test.arms) return;
    // The windup is still whole after the arming step; its countdown starts with the next call.
    EXPECT_FLOAT_EQ(ship.windup, 1.0f);
    EXPECT_EQ(ship.attackDirection, South);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyArming,
                         testing::Values(ArmCase{"InRange", 18.9f, 0.0f, 0.0f, true},
                                         ArmCase{"AtTheRange", 19.0f, 0.0f, 0.0f, false},
                                         ArmCase{"CooldownEndsThisStep", 10.0f, Dt, 0.0f, true},
                                         ArmCase{"CoolingDown", 10.0f, 0.06f, 0.0f, false},
                                         ArmCase{"Charging", 10.0f, 0.0f, 0.1f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
    const char* name;
    int stage;
    bool flagship;
    int aiming;  // of six ships ready to attack
};

class EnemyAttackLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(EnemyAttackLimit, CountsOnlyRaidersThatAreAiming) {
    const LimitCase& test = GetParam();
    FleetSea sea(BattleRun::Validation(test.stage));
    NavalCombatProbe probe = sea.Probe();
    if (test.flagship) {
        Enemy& flagship = sea.Flagship({-12.0f, 0.0f, 12.0f});
        flagship.armed = true;  // the flagship aims outside the limit
    }
    // This ship and the charging one are afloat before the six ready ones are updated. If either
    // took a place in the limit, fewer of the six would arm.
    Enemy& cooling = sea.Raider({-4.0f, 0.0f, 12.0f});
    Enemy& charging = sea.Raider({-2.0f, 0.0f, 12.0f});
    charging.attack = 0.0f;
    charging.charge = 0.3f;
    std::vector<Enemy*> ready;
    for (int i = 0; i < 6; ++i) {
        Enemy& ship = sea.Raider({2.0f * static_cast<float>(i), 0.0f, 10.0f});
        ship.attack = 0.0f;
        ready.push_back(&ship);
    }
    // Each ship sees those armed before it: with a limit of 3, ships 0 to 2 arm and 3 to 5 find
    // the places taken.
    for (Enemy* ship : ready) probe.UpdateEnemyAttack(*ship, South, 10.0f, Dt);
    probe.UpdateEnemyAttack(cooling, South, 10.0f, Dt);
    for (size_t i = 0; i < ready.size(); ++i)
        EXPECT_EQ(ready[i]->armed, static_cast<int>(i) < test.aiming) << "first come, first served: " << i;
    EXPECT_FALSE(cooling.armed);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyAttackLimit,
                         testing::Values(LimitCase{"EarlyStage", 1, false, 3},
                                         LimitCase{"FlagshipAfloatAtStageFive", 5, true, 2},
                                         LimitCase{"MidCampaign", 13, false, 5},
                                         LimitCase{"FlagshipAfloatLate", 21, true, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The player stands at the origin, so lead is also the point aimed at. The line is 10 m long at 10
// m, stops at 12 m for a ship 19 m off, and is 8 m for a rammer even at 5 m.
struct AimCase {
    const char* name;
    float distance;
    engine::Vec3 playerVelocity;
    bool rammer;
    engine::Vec3 lead;  // where ahead of the player the aim falls
    float line;         // length of the warning line
};

class EnemyAim : public testing::TestWithParam<AimCase> {};

// With windup left the call just re-aims, and the lead must replace the straight bearing passed
// in. Near: 0.9 x 10 / 5.55 = 1.62 s, so a player at 2 m/s is led by 3.24 m. At 19 m the time
// would be 3.08 s and is cut to 2.3 s, giving 4.6 m; at 10 m/s that would be 23 m, cut to 12 m.
TEST_P(EnemyAim, LeadsThePlayerByTheShellsFlightAndDrawsTheWarningLine) {
    const AimCase& test = GetParam();
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    probe.PlayerVelocity() = test.playerVelocity;
    Enemy& ship = sea.Raider(North(test.distance));
    ship.rammer = test.rammer;
    ship.armed = true;
    ship.windup = 0.6f;
    probe.UpdateEnemyAttack(ship, South, test.distance, Dt);
    EXPECT_TRUE(ship.armed);
    EXPECT_FLOAT_EQ(ship.windup, 0.6f - Dt);
    const engine::Vec3 aim = glm::normalize(test.lead - North(test.distance));
    EXPECT_TRUE(Near(ship.attackDirection, aim, 1e-4f));
    const engine::Vec3 start = North(test.distance) + engine::Vec3(0.0f, 0.45f, 0.0f);
    EXPECT_TRUE(Near(ship.warning->GetPosition(0), start));
    EXPECT_TRUE(Near(ship.warning->GetPosition(1), start + aim * test.line, 1e-3f));
}

// A sloop's shell flies at 5.55 m/s: the lead time is 0.9 of its flight, at most 2.3 s, the lead 12 m.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyAim,
    testing::Values(
        AimCase{"StandingPlayer", 10.0f, {}, false, {}, 10.0f},
        AimCase{"Near", 10.0f, {2.0f, 0.0f, 0.0f}, false, {2.0f * 0.9f * 10.0f / 5.55f, 0.0f, 0.0f}, 10.0f},
        AimCase{"FarLeadTimeCapped", 19.0f, {2.0f, 0.0f, 0.0f}, false, {4.6f, 0.0f, 0.0f}, 12.0f},
        AimCase{"FastLeadCapped", 19.0f, {10.0f, 0.0f, 0.0f}, false, {12.0f, 0.0f, 0.0f}, 12.0f},
        AimCase{"RammerLine", 5.0f, {}, true, {}, 8.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The count of earlier volleys helps pick the pattern: a grade 4 ship with 5 behind it fires its
// sixth as a ring, while a grade 3 ship still fires a fan on its third.
struct VolleyCase {
    const char* name;
    int grade;
    int earlierVolleys;
    std::vector<float> angles;  // degrees from the aim, per shell
    bool ring;
};

class EnemyVolley : public testing::TestWithParam<VolleyCase> {};

// Fired from 25 m: the range is judged only when arming, so an armed ship fires wherever the player went.
TEST_P(EnemyVolley, FiresItsGradesFanOrRingAndCoolsDown) {
    const VolleyCase& test = GetParam();
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    const float distance = 25.0f;
    Enemy& ship = sea.Raider(North(distance), test.grade);
    ship.attackCycle = test.earlierVolleys;
    ship.armed = true;
    ship.windup = Dt;
    ship.warning->SetEnabled(true);
    // Firing sets the cooldown to the full reload after this step's Dt has come off, so the match
    // below is exact.
    ship.attack = 0.0f;
    engine::Random::Script({0.5f});  // the cooldown factor 1.0
    probe.UpdateEnemyAttack(ship, South, distance, Dt);
    engine::Random::ClearScript();

    EXPECT_FALSE(ship.armed);
    EXPECT_FALSE(ship.warning->Enabled());
    EXPECT_EQ(ship.attackCycle, test.earlierVolleys + 1);
    EXPECT_FLOAT_EQ(ship.attack, NavalBalance::EnemyReload(1, test.grade));
    const std::vector<Shot*> shells = Flying(probe);
    const size_t n = test.angles.size();
    // Fatal, because the loop indexes shells by the number of angles and would read past a shorter
    // list.
    ASSERT_EQ(shells.size(), n);
    EXPECT_EQ(sea.run.combat->EnemyShotsFired(), static_cast<int>(n));
    const auto g = static_cast<float>(test.grade);
    const float speed = 5.2f + 0.35f * g;
    // Centres the row of muzzles on the bow: five shells give 2, so they sit from -0.44 to 0.44 m,
    // and a single shell sits at 0.
    const float middle = static_cast<float>(n - 1) / 2.0f;
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const Shot& shell = *shells[i];
        const engine::Vec3 heading = engine::AngleAxis(test.angles[i], engine::WorldUp) * South;
        EXPECT_TRUE(Near(shell.velocity, heading * speed, 1e-4f));
        const engine::Vec3 muzzle =
            North(distance) + engine::Vec3(0.0f, 0.75f + 0.08f * g, 0.0f) + South * (0.65f + 0.1f * g) +
            engine::Vec3(-1.0f, 0.0f, 0.0f) * (0.22f * (static_cast<float>(i) - middle));
        EXPECT_TRUE(Near(shell.root->Position(), muzzle, 1e-4f)) << "spread 0.22 m across the bow";
        EXPECT_TRUE(shell.hostile);
        EXPECT_FLOAT_EQ(shell.damage, NavalBalance::EnemyDamage(1, test.grade));
        EXPECT_EQ(shell.splash, 0.0f);
        EXPECT_FLOAT_EQ(shell.arcHeight, 0.85f + 0.07f * g);
        EXPECT_FLOAT_EQ(shell.flightTime, (distance - 1.0f) / speed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyVolley,
    testing::Values(VolleyCase{"Sloop", 1, 0, {0.0f}, false},
                    VolleyCase{"Gunboat", 2, 0, {-10.0f, 0.0f, 10.0f}, false},
                    VolleyCase{"Cruiser", 3, 2, {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f}, false},
                    VolleyCase{"FrigateFan", 4, 0, {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f}, false},
                    // The third volley of the entry, counted over all its lives.
                    VolleyCase{"FrigateRing", 4, 5, {0, 36, 72, 108, 144, 180, 216, 252, 288, 324}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// When a rammer's windup runs out, a 0.85 s charge replaces the volley, so the volley count stays
// put. The cooldown restarts all the same; the scripted 1.0 gives a factor of 1.1.
TEST(EnemyRam, ARammerChargesInsteadOfFiring) {
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    Enemy& ship = sea.Raider(North(6.0f));
    ship.rammer = true;
    ship.armed = true;
    ship.windup = 0.01f;
    engine::Random::Script({1.0f});
    probe.UpdateEnemyAttack(ship, South, 6.0f, Dt);
    engine::Random::ClearScript();
    EXPECT_FLOAT_EQ(ship.charge, 0.85f);
    EXPECT_EQ(sea.run.combat->EnemyCharges(), 1);
    EXPECT_TRUE(Flying(probe).empty());
    EXPECT_EQ(ship.attackCycle, 0);
    EXPECT_FLOAT_EQ(ship.attack, NavalBalance::EnemyReload(1, 1) * 1.1f);
    EXPECT_TRUE(Near(ship.attackDirection, South));

    // No new attack arms while the charge runs, though the cooldown may be over.
    ship.attack = 0.0f;
    probe.UpdateEnemyAttack(ship, South, 6.0f, Dt);
    EXPECT_FALSE(ship.armed);
}

// A volley that is heard sets the next allowed time 0.28 s ahead. The one at 10.27 is silent and
// leaves that time alone, so steady fire is thinned, not muted.
TEST(EnemyVolleySound, TwoVolleysWithinAQuarterSecondPlayOnce) {
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    const auto& clip = sea.run.settings.content->enemyCannonSound;
    Enemy& a = sea.Raider(North(10.0f), 2);
    Enemy& b = sea.Raider({3.0f, 0.0f, 10.0f}, 2);
    const auto fire = [&](Enemy& ship, float at) {
        probe.Elapsed() = at;
        ship.armed = true;
        ship.windup = 0.0f;
        probe.UpdateEnemyAttack(ship, South, 10.0f, Dt);
    };
    fire(a, 10.0f);
    fire(b, 10.27f);
    EXPECT_EQ(TimesPlayed(sea.run, clip), 1);
    EXPECT_FLOAT_EQ(probe.NextEnemySound(), 10.28f);
    fire(a, 10.28f);
    EXPECT_EQ(TimesPlayed(sea.run, clip), 2);
}

// With life in every slot, none is free for a launch. The five shells of a grade 3 volley still
// count as fired and the sound still plays, but the curved count stays at 0.
TEST(EnemyVolleyFullPool, SkipsTheShellsButCountsThem) {
    FleetSea sea;
    NavalCombatProbe probe = sea.Probe();
    for (Shot& shot : probe.Shots()) shot.life = 5.0f;
    Enemy& ship = sea.Raider(North(10.0f), 3);
    ship.armed = true;
    ship.windup = 0.0f;
    probe.UpdateEnemyAttack(ship, South, 10.0f, Dt);
    EXPECT_EQ(sea.run.combat->EnemyShotsFired(), 5);
    EXPECT_EQ(sea.run.combat->CurvedShotsFired(), 0);
    EXPECT_EQ(TimesPlayed(sea.run, sea.run.settings.content->enemyCannonSound), 1);
}

}  // namespace
}  // namespace Korvane
