/*
 * Fires single volleys at ships placed by hand and checks how many shells leave, whom they are
 * laid on, and what recoil, sound and waiting time follow. Most tests set modules or tactics
 * through the probe, put ships afloat, call Fire directly and then read the shells still alive in
 * the pool. Targets are recognised from a shell's position and heading, so the ships have to lie
 * on different bearings. Since Fire is called without waiting for its clock, a test can fire
 * several volleys with no time passing between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/naval_combat_effects.h"
#include "engine/core/scene_object.h"
#include "shot_targets.h"

namespace Korvane {
namespace {

// The shells in flight, in launch order: the volley fills the pool from its cursor.
std::vector<Shot*> Flying(NavalCombatProbe& probe) {
    // Life above zero marks a shell as in use. The pool is walked from its first slot, so the
    // result is in launch order only as long as the cursor has not wrapped.
    std::vector<Shot*> flying;
    for (Shot& shot : probe.Shots())
        if (shot.life > 0.0f) flying.push_back(&shot);
    return flying;
}

// The ship a shell was laid on: standing targets are aimed at directly.
const Enemy* AimedAt(const Shot& shot, const std::vector<const Enemy*>& ships) {
    // Height is dropped on both sides, since a shell leaves above the water while its velocity is
    // compared only in the plane. The limit of 0.99999 allows about a quarter of a degree. The
    // first match wins, and null means the shell was laid on none of the ships given.
    const engine::Vec3 from = shot.root->Position();
    const engine::Vec3 heading = glm::normalize(engine::Vec3(shot.velocity.x, 0.0f, shot.velocity.z));
    for (const Enemy* ship : ships) {
        const engine::Vec3 to = ship->root->Position() - from;
        if (glm::dot(glm::normalize(engine::Vec3(to.x, 0.0f, to.z)), heading) > 0.99999f) return ship;
    }
    return nullptr;
}

// Ships on a line east of the player, nearest first at 4 m, 1 m apart.
std::vector<const Enemy*> LineOfShips(GunneryRun& g, int count, float first = 4.0f) {
    // Each ship also sits 0.5 m further to the side than the one before, which keeps their
    // bearings apart for AimedAt.
    std::vector<const Enemy*> ships;
    for (int i = 0; i < count; ++i)
        ships.push_back(&Afloat(g.run, {first + static_cast<float>(i), 0.0f, 0.5f * static_cast<float>(i)}));
    return ships;
}

// The range test is strict, so a ship at exactly 21 m is left out. The short retry replaces the
// normal interval, and an idle cannon makes no sound and uses no shell.
TEST(CannonFire, WithNoShipInRangeTriesAgainInATenthOfASecond) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Afloat(g.run, {21.0f, 0.0f, 0.0f});  // exactly at the range: out of it
    probe.Fire();
    EXPECT_FLOAT_EQ(probe.FireClock(), 0.1f);
    EXPECT_TRUE(Flying(probe).empty());
    EXPECT_TRUE(g.run.audio.Played().empty());
    EXPECT_EQ(g.run.combat->CurvedShotsFired(), 0);
}

TEST(CannonFire, AVolleyOfFourGoesToTheFourNearestFromAlternateSides) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    std::vector<const Enemy*> ships = LineOfShips(g, 9);
    // Placed farthest first, so the order of the pool is not the order of distance.
    std::reverse(ships.begin(), ships.end());
    // Index 8 ends up nearest, at 4 m, and index 0 farthest, at 12 m, which is why shell i is
    // expected on ships[8 - i]. In a straight row only the sideways offset of the muzzles keeps
    // the bearings apart.
    for (size_t i = 0; i < ships.size(); ++i)
        const_cast<Enemy*>(ships[i])->root->SetPosition({4.0f + static_cast<float>(8 - i), 0.0f, 0.0f});
    probe.Fire();
    const std::vector<Shot*> shells = Flying(probe);
    ASSERT_EQ(shells.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(AimedAt(*shells[static_cast<size_t>(i)], ships), ships[static_cast<size_t>(8 - i)]);
        // Due east, the lateral axis is (0, 0, -1): shell 0 leaves from z = +0.55, shell 1 from -0.55.
        const engine::Vec3 muzzle = shells[static_cast<size_t>(i)]->root->Position();
        EXPECT_NEAR(muzzle.x, 1.9f, 1e-5f);
        EXPECT_NEAR(muzzle.y, 1.25f, 1e-5f);
        EXPECT_NEAR(muzzle.z, i % 2 == 0 ? 0.55f : -0.55f, 1e-5f);
    }
}

TEST(CannonFire, ShellsCycleThroughFewerTargetsThanTheVolleyHas) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    probe.SetModules({0, 4, 0, 0, 0, 0});  // a volley of 5
    const std::vector<const Enemy*> ships = LineOfShips(g, 2);
    probe.Fire();
    const std::vector<Shot*> shells = Flying(probe);
    ASSERT_EQ(shells.size(), 5u);
    // Shell i goes to target i mod 2, nearest first, so the nearer ship gets the odd fifth shell.
    const int expected[] = {0, 1, 0, 1, 0};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(AimedAt(*shells[i], ships), ships[static_cast<size_t>(expected[i])]) << i;
}

TEST(CannonFire, AFlagshipInRangeDrawsTheFirstHalfOfTheVolley) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    probe.SetModules({0, 12, 0, 0, 0, 0});  // a volley of 7
    std::vector<const Enemy*> ships = LineOfShips(g, 2);
    // At 10 m it lies behind the ships at about 4 and 5 m, so distance alone would give it shells
    // 2 and 5. Half of 7 rounds down to 3, so shells 0 to 2 go to it first.
    const Enemy& flagship = FlagshipAfloat(g.run, {0.0f, 0.0f, 10.0f});
    ships.push_back(&flagship);  // the third nearest target
    probe.Fire();
    const std::vector<Shot*> shells = Flying(probe);
    ASSERT_EQ(shells.size(), 7u);
    // Shells 3..6 go to targets[i mod 3], the flagship included.
    const Enemy* expected[] = {&flagship, &flagship, &flagship, ships[0], ships[1], &flagship, ships[0]};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(AimedAt(*shells[i], ships), expected[i]) << i;
}

TEST(CannonFire, AFlagshipOutOfRangeIsNoTarget) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    const std::vector<const Enemy*> ships = LineOfShips(g, 1);
    // Stands exactly at the range, which is already too far, so the preference for a flagship must
    // not apply.
    FlagshipAfloat(g.run, {0.0f, 0.0f, 21.0f});
    probe.Fire();
    for (Shot* shell : Flying(probe)) EXPECT_EQ(AimedAt(*shell, ships), ships[0]);
}

// A reload level or broadside rank with the shells expected in each of four volleys. `effects`
// counts triggered tactics: the broadside adds one, the extra shells from the reload module none.
struct ExtraCase {
    const char* name;
    int reload;
    int broadside;
    std::array<int, 4> shells;  // of the first four volleys
    int effects;
};

class CannonVolleySize : public testing::TestWithParam<ExtraCase> {};

TEST_P(CannonVolleySize, EveryFourthVolleyCarriesTheExtraShells) {
    const ExtraCase& c = GetParam();
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    probe.SetModules({c.reload, 0, 0, 0, 0, 0});
    probe.Tactics()[static_cast<size_t>(NavalTactic::Broadside)] = c.broadside;
    // Must not advance the volley count. If it did, the extra shells would come with the third
    // volley below instead of the fourth.
    probe.Fire();  // nothing in range: a try, not a volley
    LineOfShips(g, 1);
    for (int volley = 0; volley < 4; ++volley) {
        // Frees the whole pool, so the count covers only the volley about to be fired and no shell
        // is held back for want of a slot.
        for (Shot& shot : probe.Shots()) shot.life = 0.0f;
        probe.Fire();
        EXPECT_EQ(static_cast<int>(Flying(probe).size()), c.shells[static_cast<size_t>(volley)]) << volley;
    }
    EXPECT_EQ(probe.TacticEffectsTriggered(), c.effects);
}

// Level 4 is just short of the first extra shell, level 5 brings one and level 15 two. Broadside
// rank 2 adds four, doubling the fourth volley.
INSTANTIATE_TEST_SUITE_P(Extras, CannonVolleySize,
                         testing::Values(ExtraCase{"Plain", 4, 0, {4, 4, 4, 4}, 0},
                                         ExtraCase{"Barrage", 5, 0, {4, 4, 4, 5}, 0},
                                         ExtraCase{"HeavyBarrage", 15, 0, {4, 4, 4, 6}, 0},
                                         ExtraCase{"BroadsideTwo", 0, 2, {4, 4, 4, 8}, 1}),
                         [](const testing::TestParamInfo<ExtraCase>& info) {
                             return std::string(info.param.name);
                         });

struct SplashCase {
    int fireRank;
    int blast;
    float splash;
};

TEST(CannonFire, TheVolleySplashIsTheLargerOfTheFireTacticsAndTheBlastModules) {
    // The row with both shows that they are not added: fire rank 1 alone gives 1.4 m, and with
    // blast 20 the result is 1.85 m and not the sum.
    const SplashCase cases[] = {{0, 0, 0.0f},   {0, 10, 0.7f}, {1, 0, 1.4f},
                                {1, 20, 1.85f}, {2, 0, 2.1f},  {0, 15, 1.5f}};
    for (const SplashCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fireRank << " " << c.blast);
        GunneryRun g;
        NavalCombatProbe probe = g.Probe();
        probe.SetModules({0, 0, 0, c.blast, 0, 0});
        probe.Tactics()[static_cast<size_t>(NavalTactic::Fire)] = c.fireRank;
        LineOfShips(g, 1);
        probe.Fire();
        const std::vector<Shot*> shells = Flying(probe);
        ASSERT_FALSE(shells.empty());
        for (Shot* shell : shells) {
            EXPECT_NEAR(shell->splash, c.splash, 1e-5f);
            // The damage is not divided among the shells: each carries the full amount.
            EXPECT_EQ(shell->damage, probe.CannonDamage());
        }
    }
}

TEST(CannonFire, LeadsAMovingTargetAtNoMoreThanSevenMetresASecond) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Enemy& ship = Afloat(g.run, {10.0f, 0.0f, 0.0f});
    ship.velocity = {0.0f, 0.0f, 10.0f};
    probe.Fire();
    const Shot& shell = *Flying(probe).front();
    const engine::Vec3 muzzle = shell.root->Position();
    const float speed = 19.5f;  // tier 1
    // The time uses the full distance, height included: about 8.2 m at 19.5 m/s is 0.42 s. Three
    // quarters of that at 7 m/s leads the ship by about 2.2 m; its real 10 m/s would give about
    // 3.2 m.
    const float t = glm::length(ship.root->Position() - muzzle) / speed;
    const engine::Vec3 aim = ship.root->Position() + engine::Vec3(0.0f, 0.0f, 7.0f) * t * 0.75f;
    // Only the plane counts for the heading and for the flight time, so the height difference
    // between muzzle and ship is left out.
    const engine::Vec3 d(aim.x - muzzle.x, 0.0f, aim.z - muzzle.z);
    EXPECT_NEAR(shell.velocity.x, d.x / glm::length(d) * speed, 1e-4f);
    EXPECT_NEAR(shell.velocity.z, d.z / glm::length(d) * speed, 1e-4f);
    // It passes over the aim point at its launch height, on an arc of 0.48 m at grade 1.
    EXPECT_FLOAT_EQ(shell.flightTime, std::max(0.25f, glm::length(d) / speed));
    EXPECT_FLOAT_EQ(shell.arcHeight, 0.48f);
}

TEST(CannonFire, FlashesThreeMuzzlesRecoilsAndAlternatesTheVolleySound) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    LineOfShips(g, 1, 10.0f);
    // The volley has four shells, but only the first three flash and push. The recoil is checked
    // before the next volleys, which would change it.
    probe.Fire();
    // Three shells fired about east push the ship about 3 × 0.025 m west.
    EXPECT_NEAR(probe.CannonRecoil().x, -0.075f, 5e-4f);
    probe.Fire();
    probe.Fire();
    // No battle step has run, so the list holds just the three volley sounds, one for each volley
    // however many shells it had.
    const auto& played = g.run.audio.Played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].clip, ContentPack()->cannonSound);
    EXPECT_EQ(played[1].clip, ContentPack()->cannonAltSound);
    EXPECT_EQ(played[2].clip, ContentPack()->cannonSound);
    EXPECT_FLOAT_EQ(played[0].volume, 0.9f * 0.58f);
}

TEST(CannonFire, TheOverdriveShortensTheIntervalByAFifth) {
    // Each pass builds a new run, so the clock read below comes from this one volley.
    for (float overdrive : {0.0f, 2.0f}) {
        GunneryRun g;
        NavalCombatProbe probe = g.Probe();
        probe.SetModules({10, 0, 0, 0, 0, 0});
        probe.OverdriveRemaining() = overdrive;
        LineOfShips(g, 1);
        probe.Fire();
        const float interval = NavalBalance::FireInterval(10);
        EXPECT_FLOAT_EQ(probe.FireClock(), overdrive > 0.0f ? interval * 0.8f : interval);
    }
}

TEST(CannonFire, AFullPoolStillFlashesSoundsAndWaitsTheNormalInterval) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    // Leaves Launch without a free slot, so the volley goes through its usual motions and no shell
    // is counted. The wait is the normal interval and not the tenth of a second used when there is
    // no target.
    for (Shot& shot : probe.Shots()) shot.life = 5.0f;
    LineOfShips(g, 1, 10.0f);
    probe.Fire();
    EXPECT_EQ(g.run.combat->CurvedShotsFired(), 0);
    EXPECT_NEAR(probe.CannonRecoil().x, -0.075f, 5e-4f);
    EXPECT_EQ(TimesPlayed(g.run, ContentPack()->cannonSound), 1);
    EXPECT_FLOAT_EQ(probe.FireClock(), NavalBalance::FireInterval(0));
}

TEST(CannonFire, TheFirstLiveStepFiresAtOnce) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    LineOfShips(g, 1, 10.0f);
    // Here the battle step calls the cannon, not the test. A clock at zero fires within that step,
    // and a value above 0.5 afterwards means that the full interval was set and not the short
    // retry.
    probe.FireClock() = 0.0f;
    g.run.Steps(1);
    EXPECT_EQ(TimesPlayed(g.run, ContentPack()->cannonSound), 1);
    EXPECT_GT(probe.FireClock(), 0.5f);
}

}  // namespace
}  // namespace Korvane
