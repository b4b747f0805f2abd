/*
 * Checks how ships leave the pool: single spawns, the choice of entry, the slots of a pack, the
 * limits on its size and the first packs of a battle. Most tests start from EmptySea, set counters
 * or entries through the probe, script the random draws, spawn, and then read the pool. The script
 * feeds draws in the order the code asks for them, so a draw added, dropped or moved in the spawn
 * code shifts the later values and breaks the expectations. It is static state and is cleared
 * after each use.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "battle_run.h"
#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "world/naval_world.h"

namespace Korvane {
namespace {

// Positions and scales agree to a tenth of a millimetre.
void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
    // The bound is on the distance between the points, not on each component, and the printed
    // coordinates show which axis is off.
    EXPECT_LE(glm::distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// A battle at the given stage with every ship back in the pool and the player at the origin.
struct EmptySea {
    // Starting a validation battle already puts the opening ships afloat, so the fleet is emptied
    // afterwards. The tests then count deployed and living ships from zero.
    explicit EmptySea(int stage) : run(BattleRun::Validation(stage)) {
        run.Start();
        probe().EmptyFleet();
    }
    NavalCombatProbe probe() { return run.Probe(); }
    Enemy& entry(int n) { return probe().Enemies()[static_cast<size_t>(n)]; }
    // Pointer distance from the start of the pool gives the entry number. A null ship becomes -1,
    // the value the choice cases use for no ship.
    int index(const Enemy* ship) { return ship ? static_cast<int>(ship - probe().Enemies().data()) : -1; }
    engine::Vec3 Clamped(engine::Vec3 position, float clearance) {
        return run.combat->World()->ClampShipPosition(position, clearance);
    }
    BattleRun run;
};

// One scripted spawn and the state it should leave. The expected numbers follow from the draws, so
// a changed draw needs its matching field changed too.
struct RaiderCase {
    const char* name;
    int stage;
    // Grade, bearing, scale, speed, cooldown, flank and, for grade 1, rammer; then values no draw may take.
    std::array<float, 8> draws;
    // Both the number of draws taken and the index of the first value left over. That value should
    // differ from its neighbours, or a miscount would go unseen.
    int used;
    int entry;
    // The grade's base size times 0.95 + 0.1 * draw: a draw of 1 on a sloop gives 0.6 * 1.05, and
    // a draw of 0.5 gives 0.6 exactly.
    float scale;
    // The cases fit 2.0 + 0.8 * draw + 0.025 * (stage - 1). The frigate at stage 13 with a draw of
    // 0.25 gets 2.0 + 0.2 + 0.3 = 2.5.
    float speed;
    // The first cooldown is 1.1 + draw, so it lies between 1.1 and 2.1 seconds.
    float attack;
    // A draw above 0.5 gives 1, and 0.5 itself still gives -1; the cases with 0.5 and 0.51 pin
    // that edge.
    int flank;
    bool rammer;
};

class RaiderSpawn : public testing::TestWithParam<RaiderCase> {};

TEST_P(RaiderSpawn, DrawsInOrderAndResetsTheEntry) {
    const RaiderCase& test = GetParam();
    EmptySea sea(test.stage);
    // The entry is left as a former life might leave it, with each field set away from its reset
    // value, so a reset that skips one of them shows up below.
    Enemy& stale = sea.entry(test.entry);
    stale.hp = 1.0f;
    stale.burn = stale.chill = stale.charge = stale.windup = stale.contact = stale.flash = stale.ramLock =
        3.0f;
    stale.burnTick = 0.2f;
    stale.armed = true;
    stale.impulse = stale.velocity = {1.0f, 2.0f, 3.0f};
    stale.warning->SetEnabled(true);
    stale.attackCycle = 7;

    const auto& d = test.draws;
    engine::Random::Script({d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]});
    Enemy* ship = sea.probe().Spawn(false, 18.0f);
    // One more draw must return the first unused value. A spawn that took one draw too many or too
    // few would return a neighbour instead.
    EXPECT_FLOAT_EQ(engine::Random::Value(), d[static_cast<size_t>(test.used)]) << "draws taken";
    // Cleared before the first ASSERT, which returns on failure and would leave the script in
    // place for the next test.
    engine::Random::ClearScript();

    ASSERT_EQ(sea.index(ship), test.entry);
    // The second draw covers the full circle: 0.25 gives a quarter turn. The ship is placed at
    // that bearing 18 units from the player at the origin, and its bow points back along it.
    const float bearing = 2.0f * engine::Pi * test.draws[1];
    ExpectNear(ship->root->Position(), sea.Clamped(engine::Bearing(bearing) * 18.0f, 1.5f));
    ExpectNear(ship->root->Forward(), -engine::Bearing(bearing), 1e-3f);
    EXPECT_TRUE(ship->root->Object().ActiveSelf());
    ExpectNear(ship->root->LocalScale(), engine::Vec3(test.scale));
    EXPECT_TRUE(ship->alive);
    EXPECT_FALSE(ship->isBoss);
    const float hull = NavalBalance::EnemyHull(test.stage, ship->grade, 0.0f);
    EXPECT_FLOAT_EQ(ship->hp, hull);
    EXPECT_FLOAT_EQ(ship->maxHp, hull);
    // Each grade adds 0.23 to the radius, so a grade 4 frigate has 1.69. The random scale has no
    // part in it.
    EXPECT_FLOAT_EQ(ship->radius, 1.0f + 0.23f * static_cast<float>(ship->grade - 1));
    EXPECT_NEAR(ship->speed, test.speed, 1e-5f);
    EXPECT_NEAR(ship->attack, test.attack, 1e-5f);
    EXPECT_EQ(ship->flank, test.flank);
    EXPECT_EQ(ship->rammer, test.rammer);
    EXPECT_EQ(sea.run.combat->EnemiesDeployed(), 1);
    for (float timer : {ship->burn, ship->burnTick, ship->chill, ship->charge, ship->windup, ship->contact,
                        ship->flash, ship->ramLock})
        EXPECT_EQ(timer, 0.0f);
    EXPECT_FALSE(ship->armed);
    EXPECT_EQ(ship->impulse, engine::Vec3(0.0f));
    EXPECT_EQ(ship->velocity, engine::Vec3(0.0f));
    EXPECT_FALSE(ship->warning->Enabled());
    EXPECT_EQ(ship->attackCycle, 7) << "volleys count over every life of the entry";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaiderSpawn,
    testing::Values(
        // Grade 1 at stage 1: the rammer roll is the seventh draw.
        RaiderCase{"SloopRammer",
                   1,
                   {0.5f, 0.25f, 1.0f, 0.5f, 0.0f, 0.7f, 0.1f, 0.123f},
                   7,
                   0,
                   0.6f * 1.05f,
                   2.4f,
                   1.1f,
                   1,
                   true},
        RaiderCase{"SloopGunner",
                   1,
                   {0.5f, 0.6f, 0.5f, 0.0f, 1.0f, 0.5f, 0.14f, 0.123f},
                   7,
                   0,
                   0.6f,
                   2.0f,
                   2.1f,
                   -1,
                   false},
        // A grade-2 gunboat draws no rammer roll; the speed grows by 0.025 per stage above 1.
        RaiderCase{"Gunboat",
                   5,
                   {0.9f, 0.1f, 0.0f, 1.0f, 0.5f, 0.51f, 0.123f, 0.0f},
                   6,
                   2,
                   0.67f * 0.95f,
                   2.0f + 0.8f + 0.1f,
                   1.6f,
                   1,
                   false},
        RaiderCase{"Frigate",
                   13,
                   {1.0f, 0.9f, 0.5f, 0.25f, 0.25f, 0.0f, 0.123f, 0.0f},
                   6,
                   9,
                   0.85f,
                   2.2f + 0.3f,
                   1.35f,
                   -1,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FleetSpawn, BossTakesTheLastEntryWithItsOwnHullWhateverTheQuota) {
    EmptySea sea(7);
    // With the quota used up a raider can no longer spawn, which shows that the boss does not
    // depend on the quota.
    sea.probe().EnemiesDeployed() = sea.run.combat->EnemyQuota();
    engine::Random::Script(
        {0.99f, 0.5f, 0.2f, 0.777f});  // grade, bearing, flank; no scale, speed or cooldown
    Enemy* boss = sea.probe().Spawn(true, 17.0f);
    // The boss still takes the grade roll, although its entry is fixed, then the bearing and the
    // flank. The fourth value must therefore be the next one out.
    EXPECT_FLOAT_EQ(engine::Random::Value(), 0.777f);
    engine::Random::ClearScript();

    ASSERT_EQ(sea.index(boss), 111);
    EXPECT_TRUE(boss->isBoss);
    EXPECT_TRUE(boss->alive);
    EXPECT_FLOAT_EQ(boss->hp, NavalBalance::BossHull(7));
    EXPECT_FLOAT_EQ(boss->maxHp, NavalBalance::BossHull(7));
    EXPECT_FLOAT_EQ(boss->radius, 3.1f);
    EXPECT_FLOAT_EQ(boss->speed, 1.5f);
    EXPECT_FLOAT_EQ(boss->attack, 1.5f);
    EXPECT_EQ(boss->flank, -1);
    EXPECT_FALSE(boss->rammer);
    ExpectNear(boss->root->LocalScale(), engine::Vec3(1.25f));
    // The bearing draw of 0.5 is half a turn. The boss is clamped with a clearance of 6.0, where a
    // lone raider gets 1.5.
    ExpectNear(boss->root->Position(), sea.Clamped(engine::Bearing(engine::Pi) * 17.0f, 6.0f));
    EXPECT_EQ(sea.run.combat->EnemiesDeployed(), sea.run.combat->EnemyQuota()) << "the boss is no quota ship";

    EXPECT_EQ(sea.probe().Spawn(false, 17.0f), nullptr) << "the quota is deployed";
}

struct ChoiceCase {
    const char* name;
    int stage;
    float gradeRoll;
    std::vector<int> busy;  // entries afloat
    std::vector<int> sunk;  // entries still sinking
    int expected;           // entry taken, or -1
};

// A free ship is neither alive nor sinking. The search first wants the rolled grade, then accepts
// the first free entry the stage's grade ceiling allows, and returns null when none is left.
class ShipChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ShipChoice, TakesTheFirstFreeShipOfTheGradeElseAnyUpToTheCeiling) {
    const ChoiceCase& test = GetParam();
    EmptySea sea(test.stage);
    // Only the flag is set, with no spawn, so the deployed count stays at zero and the quota does
    // not interfere.
    for (int n : test.busy) sea.entry(n).alive = true;
    for (int n : test.sunk) sea.entry(n).sink = 0.3f;
    engine::Random::Script({test.gradeRoll});
    Enemy* ship = sea.probe().Spawn(false, 18.0f);
    engine::Random::ClearScript();
    EXPECT_EQ(sea.index(ship), test.expected);
    if (!ship) {
        EXPECT_EQ(sea.run.combat->EnemiesDeployed(), 0);
        return;
    }
    // After a fallback the grade differs from the roll: in NoSloopLeftTakesAGunboat a sloop is
    // rolled but entry 2 is grade 2, and the hull must be that of grade 2.
    EXPECT_FLOAT_EQ(ship->maxHp, NavalBalance::EnemyHull(test.stage, ship->grade, 0.0f))
        << "its own grade's hull";
}

// Lists the raider entries of the given grades in the pool's repeating order, leaving out the boss
// at 111. For {4} it returns 9, 21, 33 and so on up to 105.
std::vector<int> EntriesOfGrades(std::initializer_list<int> grades) {
    static constexpr int Pattern[12] = {1, 1, 2, 1, 2, 3, 1, 2, 1, 4, 1, 3};
    std::vector<int> found;
    for (int n = 0; n < 111; ++n)
        for (int grade : grades)
            if (Pattern[n % 12] == grade) found.push_back(n);
    return found;
}

// In BusyAndSinkingAreSkipped entry 0 is afloat, 1 is sinking and 2 is a gunboat, so the next free
// sloop is 3. In the last case the grade no longer matters, and entry 1 is simply the first one
// free.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShipChoice,
    testing::Values(
        ChoiceCase{"Sloop", 1, 0.5f, {}, {}, 0}, ChoiceCase{"BusyAndSinkingAreSkipped", 1, 0.5f, {0}, {1}, 3},
        ChoiceCase{"Gunboat", 1, 0.9f, {}, {}, 2},
        ChoiceCase{"NoSloopLeftTakesAGunboat", 1, 0.5f, EntriesOfGrades({1}), {}, 2},
        // Stage 1 fields grades 1 and 2 only, though grades 3 and 4 lie free.
        ChoiceCase{"CeilingBarsHeavierGrades", 1, 0.5f, EntriesOfGrades({1, 2}), {}, -1},
        ChoiceCase{"Cruiser", 6, 1.0f, {}, {}, 5},
        // Stage 12 still fields grade 3 at most: with grades 1 to 3 afloat, the frigates stay home.
        ChoiceCase{"CeilingAtStageTwelve", 12, 1.0f, EntriesOfGrades({1, 2, 3}), {}, -1},
        ChoiceCase{"Frigate", 13, 1.0f, {}, {}, 9},
        ChoiceCase{"NoFrigateLeftTakesTheFirstFree", 13, 1.0f, EntriesOfGrades({4}), {0}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FleetSpawn, HullGrowsWithTheFleetsProgress) {
    EmptySea sea(1);
    sea.probe().FleetKills() = 76;  // half of the stage-1 quota of 152
    Enemy* ship = sea.probe().Spawn(false, 18.0f);
    ASSERT_NE(ship, nullptr);
    // The last argument is the share of the quota already sunk, 76 / 152. The other spawn tests
    // have no kills and pass 0.
    EXPECT_FLOAT_EQ(ship->hp, NavalBalance::EnemyHull(1, ship->grade, 0.5f));
}

// --- Packs ---------------------------------------------------------------------------------------------

struct SlotCase {
    const char* name;
    int formation;
    int count;
    // Expected offsets per ship: along the bearing from the player, and across it along side.
    std::vector<std::array<float, 2>> slots;
};

class PackSlots : public testing::TestWithParam<SlotCase> {};

TEST_P(PackSlots, ArrangeTheFormation) {
    const SlotCase& test = GetParam();
    const float bearing = 1.0f;
    const engine::Vec3 origin{3.0f, 0.0f, -2.0f};
    // The last two values are the distance from the origin and the ships per row of a line, the
    // square root of the count rounded up: 5 ships give 3 and 3 ships give 2.
    const NavalCombatProbe::PackFrame frame{
        origin,
        engine::Bearing(bearing),
        {-std::cos(bearing), 0.0f, std::sin(bearing)},
        14.0f,
        static_cast<int>(std::ceil(std::sqrt(static_cast<float>(test.count))))};
    for (size_t i = 0; i < test.slots.size(); ++i) {
        const auto [along, across] = test.slots[i];
        SCOPED_TRACE(i);
        // An origin away from zero and an oblique bearing make a slot that ignores the origin or
        // swaps the two axes miss its mark.
        ExpectNear(NavalCombatProbe::PackSlot(test.formation, static_cast<int>(i), frame),
                   origin + frame.forward * along + frame.side * across);
    }
}

// A line fills rows 5.3 apart with ships 3.4 apart, centred: ship 3 of five opens the second row
// at 14 + 5.3 = 19.3. A pincer alternates between the two sides of the player and moves 3.5 across
// after each pair. A wedge steps 2.6 back and 2.5 outward per pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackSlots,
    testing::Values(
        SlotCase{"LineOfFive", 0, 5, {{14, -3.4f}, {14, 0}, {14, 3.4f}, {19.3f, -3.4f}, {19.3f, 0}}},
        SlotCase{"LineOfThreeCentred", 0, 3, {{14, -1.7f}, {14, 1.7f}, {19.3f, -1.7f}}},
        SlotCase{"LoneShip", 0, 1, {{14, 0}}},
        SlotCase{"Pincer", 1, 4, {{14, -3}, {-14, -3}, {14, 0.5f}, {-14, 0.5f}}},
        SlotCase{"Wedge", 2, 5, {{14, 0}, {14, 0}, {16.6f, 2.5f}, {16.6f, -2.5f}, {19.2f, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

class FleetPackFormation : public testing::TestWithParam<int> {};

// Spawns a whole pack and matches each ship with a slot. This ties SpawnPack to PackSlot, to the
// advance of the bearing and to the flank and rammer values a formation overrides.
TEST_P(FleetPackFormation, PlacesItsShipsAtTheNextBearingInTheFormationOfTheMoment) {
    const int formation = GetParam();
    EmptySea sea(3);
    sea.probe().OperationPlan() = formation;  // at no progress the plan's own formation
    ASSERT_EQ(sea.run.combat->Formation(), formation);
    sea.probe().PackAngle() = 0.5f;
    engine::Random::Script({0.5f});  // no offset on the golden angle
    sea.probe().SpawnPack(5, 14.0f);
    engine::Random::ClearScript();
    // The pack turns by the golden angle from the last bearing, so 0.5 becomes 2.89996.
    const float bearing = 0.5f + 2.39996f;
    EXPECT_FLOAT_EQ(sea.probe().PackAngle(), bearing);
    const NavalCombatProbe::PackFrame frame{
        {}, engine::Bearing(bearing), {-std::cos(bearing), 0.0f, std::sin(bearing)}, 14.0f, 3};
    // Pack order is not pool order (each ship's grade roll picks its entry), so every slot is matched once.
    std::vector<bool> taken(5, false);
    int placed = 0;
    for (Enemy& ship : sea.probe().Enemies()) {
        if (!ship.alive) continue;
        ++placed;
        int slot = -1;
        for (int i = 0; i < 5 && slot < 0; ++i) {
            // The expected point is clamped with the radius of the ship being matched, since
            // grades differ in size and the coast may move a larger ship further.
            const engine::Vec3 at = sea.Clamped(NavalCombatProbe::PackSlot(formation, i, frame), ship.radius);
            // The taken check matters for the wedge, whose slots 0 and 1 are the same point: the
            // second ship there has to move on to slot 1.
            if (!taken[static_cast<size_t>(i)] && glm::length(ship.root->Position() - at) <= 1e-4f) slot = i;
        }
        ASSERT_GE(slot, 0) << ship.root->Object().Name();
        taken[static_cast<size_t>(slot)] = true;
        EXPECT_EQ(ship.formation, formation);
        // The pincer's two groups drift apart; every sloop of a wedge rams.
        if (formation == 1) {
            EXPECT_EQ(ship.flank, slot % 2 == 0 ? 1 : -1);
        }
        if (formation == 2) {
            EXPECT_EQ(ship.rammer, ship.grade == 1);
        }
    }
    EXPECT_EQ(placed, 5);
    EXPECT_EQ(sea.run.combat->PeakEnemyCount(), 5);
}

INSTANTIATE_TEST_SUITE_P(Formations, FleetPackFormation, testing::Values(0, 1, 2), [](const auto& info) {
    return std::string(std::array{"Line", "Pincer", "Wedge"}[static_cast<size_t>(info.param)]);
});

struct LimitCase {
    const char* name;
    int leftInQuota;
    int afloat;  // ships already fighting
    int expected;
    int kills = 0;
};

// The pack gets the least of the five ships asked for, the ships left in the quota and the room
// under the live-ship limit. NearTheLimit has 27 - 24 = 3 places, and LateInTheBattle has 34 - 30
// = 4.
class PackLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(PackLimits, HoldThePackToTheQuotaAndTheLiveShipLimit) {
    const LimitCase& test = GetParam();
    EmptySea sea(1);  // live-ship limit 27 at no pressure
    NavalCombatProbe probe = sea.probe();
    for (int n = 0; n < test.afloat; ++n) probe.Enemies()[static_cast<size_t>(n)].alive = true;
    // The quota is approached from the deployed count alone, so the ships flagged afloat above
    // need not agree with it.
    probe.EnemiesDeployed() = sea.run.combat->EnemyQuota() - test.leftInQuota;
    probe.FleetKills() = test.kills;
    probe.PackAngle() = 1.0f;
    engine::Random::Script({0.0f, 0.456f});
    probe.SpawnPack(5, 14.0f);
    const bool spawned = test.expected > 0;
    if (!spawned) {
        // The first scripted value must still be waiting, which proves that an empty pack returns
        // before it draws its offset.
        EXPECT_FLOAT_EQ(engine::Random::Value(), 0.0f) << "no draw for an empty pack";
    }
    engine::Random::ClearScript();
    EXPECT_EQ(sea.run.combat->LivingEnemies(), test.afloat + test.expected);
    // The offset draw shifts the bearing by up to 0.15 either way, and 0.0 gives the lowest, 1.0 +
    // 2.39996 - 0.15 = 3.24996. An empty pack leaves the bearing where it was.
    EXPECT_FLOAT_EQ(probe.PackAngle(), spawned ? 1.0f + 2.39996f - 0.15f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PackLimits,
                         testing::Values(LimitCase{"Full", 50, 0, 5}, LimitCase{"TwoLeftInQuota", 2, 0, 2},
                                         LimitCase{"QuotaDeployed", 0, 0, 0},
                                         LimitCase{"NearTheLimit", 50, 24, 3},
                                         LimitCase{"AtTheLimit", 50, 27, 0},
                                         // 114 of 152 sunk: the limit counts them against four fifths
                                         // of the quota, 27 + 7 = 34 rather than 27 + 6.
                                         LimitCase{"LateInTheBattle", 8, 30, 4, 114}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FleetPack, EndsEarlyWhenThePoolRunsDry) {
    EmptySea sea(1);
    // Entries 0 and 1 stay free and so does the boss at 111. A pack that wrongly took the boss's
    // entry would put three ships afloat instead of two.
    for (int n = 2; n < 111; ++n) sea.entry(n).sink = 0.5f;  // wrecks still going down are not free
    sea.probe().PackAngle() = 0.0f;
    engine::Random::Script({0.5f});
    sea.probe().SpawnPack(5, 14.0f);
    engine::Random::ClearScript();
    EXPECT_EQ(sea.run.combat->LivingEnemies(), 2);
    EXPECT_TRUE(sea.entry(0).alive && sea.entry(1).alive);
    EXPECT_FLOAT_EQ(sea.probe().PackAngle(), 2.39996f) << "the bearing advances once";
}

// --- The start of the battle ---------------------------------------------------------------------------

TEST(FleetBattleStart, SendsTwoPacksOfThreeOnceAndStartsTheSpawnClock) {
    BattleRun run(BattleRun::Campaign());
    run.Start();
    EXPECT_EQ(run.combat->LivingEnemies(), 0) << "the opening shows an empty sea";
    // The campaign battle holds its packs back during the opening, and ending the opening is what
    // sends them.
    run.combat->SkipCinematic();
    NavalCombatProbe probe = run.Probe();
    EXPECT_EQ(run.combat->LivingEnemies(), 6);
    EXPECT_EQ(run.combat->EnemiesDeployed(), 6);
    EXPECT_EQ(run.combat->PeakEnemyCount(), 6);
    // The clock is set to a full interval at zero progress, so the next pack does not follow at
    // once.
    EXPECT_FLOAT_EQ(probe.SpawnClock(), NavalBalance::SpawnInterval(run.combat->StageNumber(), 0.0f));
    EXPECT_EQ(run.Toast(), "적 함대 " + std::to_string(run.combat->EnemyQuota()) +
                               "척과 기함을 격파하라 · 시간 제한 없음");

    // A second call must change nothing. The angle is compared exactly, because even an extra pack
    // that found no room for its ships should not have turned it.
    const float angle = probe.PackAngle();
    probe.BeginBattle();
    EXPECT_EQ(run.combat->LivingEnemies(), 6);
    EXPECT_EQ(probe.PackAngle(), angle);
}

}  // namespace
}  // namespace Korvane
