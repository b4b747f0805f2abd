/*
 * Follows a cannon shell from the pool to the water: a launch claims a free shell and gives it a
 * default arc, a second configuration can reshape that arc, and repeated advances fly it until it
 * falls in and becomes free again. A shell's remaining life decides whether its slot is taken, and
 * the pool's cursor decides where the search for a free one begins. The tests drive these steps by
 * hand through the probe, so time passes only in the amounts they give.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "shot_targets.h"

namespace Korvane {
namespace {

// The cursor always points just past the last shell handed out and wraps at the end of the pool,
// so after a full round it is back at 0. A launch that finds no free shell returns null, leaves
// the cursor where it is and is not counted as fired.
TEST(CannonLaunch, TakesShellsInTurnAndFindsNoneInAFullPool) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    for (int i = 0; i < NavalCombat::ShotPoolSize; ++i)
        ASSERT_EQ(probe.Launch({}, {0.0f, 0.0f, 10.0f}, false, 1.0f, 0.0f),
                  &probe.Shots()[static_cast<size_t>(i)]);
    EXPECT_EQ(probe.ShotCursor(), 0);
    EXPECT_EQ(probe.Launch({}, {0.0f, 0.0f, 10.0f}, false, 1.0f, 0.0f), nullptr);
    EXPECT_EQ(probe.ShotCursor(), 0);
    EXPECT_EQ(g.run.combat->CurvedShotsFired(), NavalCombat::ShotPoolSize);

    // A retired shell is found from wherever the cursor stands.
    probe.Shots()[5].life = 0.0f;
    // The search starts at slot 0, passes the five busy shells and takes slot 5, so the cursor
    // moves on to 6.
    EXPECT_EQ(probe.Launch({}, {0.0f, 0.0f, 10.0f}, false, 1.0f, 0.0f), &probe.Shots()[5]);
    EXPECT_EQ(probe.ShotCursor(), 6);
}

// One side, tier and pierce level with the shell they must produce. Pierce levels 14 and 20 give 2
// and 4 for the player, while a hostile shell gets 0 whatever the level.
struct LaunchCase {
    bool hostile;
    int tier;
    int pierce;
    const char* material;  // the fallback body material
    int expectedPierce;
    float arc;
};

class CannonLaunch : public testing::TestWithParam<LaunchCase> {};

TEST_P(CannonLaunch, ReadiesTheShellForADefaultTwentyMetreArc) {
    const LaunchCase c = GetParam();
    // Works on a copy, because emptying the ammo lists of the shared content would change it for
    // other tests. With both lists empty the shell falls back to the plain materials compared
    // below.
    auto content = std::make_shared<NavalContent>(*ContentPack());
    content->playerAmmo.clear();
    content->enemyAmmo.clear();
    GunneryRun g({content, true, 0, true});
    NavalCombatProbe probe = g.Probe();
    probe.SetModules({0, 0, c.pierce, 0, 0, 0});
    probe.Tier() = c.tier;
    const engine::Vec3 from{2.0f, 1.25f, -3.0f};
    // Its length is 10 m/s, so the shell's forward must come out as 0.6 and 0.8.
    const engine::Vec3 velocity{6.0f, 0.0f, 8.0f};
    Shot* shot = probe.Launch(from, velocity, c.hostile, 12.0f, 0.7f);
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->root->Object().ActiveSelf());
    EXPECT_EQ(shot->root->Position(), from);
    const engine::Vec3 forward = shot->root->Forward();
    EXPECT_NEAR(forward.x, 0.6f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.8f, 1e-5f);
    const std::string material = c.material;
    EXPECT_EQ(shot->renderer->SharedMaterial(), material == "hostile" ? content->hostile
                                                : material == "fire"  ? content->fire
                                                                      : content->lightning);
    EXPECT_EQ(shot->hostile, c.hostile);
    EXPECT_EQ(shot->damage, 12.0f);
    EXPECT_EQ(shot->splash, 0.7f);
    EXPECT_EQ(shot->pierce, c.expectedPierce);
    EXPECT_EQ(shot->hitCount, 0);
    EXPECT_EQ(shot->trail->EndWidth(), 0.0f);
    // Both ends of the trail start at the muzzle, so a reused shell draws no streak from where it
    // last came down.
    EXPECT_EQ(shot->trail->GetPosition(0), from);
    EXPECT_EQ(shot->trail->GetPosition(1), from);
    EXPECT_FLOAT_EQ(shot->flightTime, 2.0f);  // 20 m at 10 m/s
    // The life is the flight time plus 1.2 s, which leaves time for the fall after the arc.
    EXPECT_FLOAT_EQ(shot->life, 3.2f);
    EXPECT_EQ(shot->arcHeight, c.arc);
    EXPECT_EQ(shot->launchHeight, 1.25f);
    EXPECT_EQ(shot->age, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Sides, CannonLaunch,
                         testing::Values(LaunchCase{false, 3, 14, "fire", 2, 0.5f},
                                         LaunchCase{false, 4, 20, "lightning", 4, 0.5f},
                                         LaunchCase{true, 4, 20, "hostile", 0, 0.9f}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ, so side and tier are joined without a separator.
                             return std::string(info.param.hostile ? "Hostile" : "Player") + "AtTier" +
                                    std::to_string(info.param.tier);
                         });

TEST(CannonBallistics, ASecondConfigurationReshapesTheArcWithoutCountingTheShellAgain) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Shot* shot = probe.Launch({0.0f, 1.25f, 0.0f}, {10.0f, 0.0f, 0.0f}, true, 1.0f, 0.0f);
    // One metre at 10 m/s would take 0.1 s, so the lower limit sets the flight time, and the life
    // follows it: 0.25 + 1.2 = 1.45 s. The shell was counted at launch, and reshaping it adds
    // nothing.
    probe.ConfigureBallistics(shot, 1.0f, 0.3f);
    EXPECT_EQ(g.run.combat->CurvedShotsFired(), 1);
    EXPECT_FLOAT_EQ(shot->flightTime, 0.25f);  // never shorter than a quarter second
    EXPECT_FLOAT_EQ(shot->life, 1.45f);
    probe.ConfigureBallistics(nullptr, 1.0f, 0.3f);  // a launch that found no free shell
}

TEST(CannonBallistics, AShellThatDoesNotMoveStillComesDown) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    // With no speed to divide the distance by, the flight time falls to its minimum. The cap of
    // 100 steps, 5 s in all, turns a shell that never lands into a failure instead of an endless
    // loop.
    Shot* shot = probe.Launch({0.0f, 0.5f, 0.0f}, engine::Vec3(0.0f), false, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(shot->flightTime, 0.25f);
    int steps = 0;
    while (probe.AdvanceCannonball(*shot, 0.05f) && steps < 100) ++steps;
    EXPECT_LT(steps, 100);
    EXPECT_LE(shot->life, 0.0f);
}

TEST(CannonBallistics, FliesAHalfSineHumpAndThenFallsIntoTheWater) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    Shot* shot = probe.Launch({0.0f, 1.25f, 0.0f}, {10.0f, 0.0f, 0.0f}, false, 1.0f, 0.0f);
    // Replaces the 20 m arc from the launch with 10 m at 10 m/s, one second of flight. Halfway the
    // sine is at its peak, so the height is 1.25 + 0.5 = 1.75 m; at the end it is back at the
    // launch height.
    probe.ConfigureBallistics(shot, 10.0f, 0.5f);
    ASSERT_FLOAT_EQ(shot->flightTime, 1.0f);
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(probe.AdvanceCannonball(*shot, 0.01f));
    EXPECT_NEAR(shot->root->Position().y, 1.75f, 1e-4f);
    EXPECT_NEAR(shot->root->Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(shot->root->Forward().x, 1.0f, 1e-3f);  // it turns along its path
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(probe.AdvanceCannonball(*shot, 0.01f));
    EXPECT_NEAR(shot->root->Position().y, 1.25f, 1e-4f);
    // Falling at 3.5 m/s it reaches 0.05 m about 0.343 s after the arc.
    int steps = 0;
    while (probe.AdvanceCannonball(*shot, 0.001f)) ++steps;
    // The step that hits the water returns false and is not counted by the loop, hence the added
    // one. The fall itself is (1.25 - 0.05) / 3.5, about 0.343 s.
    EXPECT_NEAR(1.0f + 0.001f * static_cast<float>(steps + 1), 1.343f, 0.002f);
    EXPECT_LE(shot->root->Position().y, 0.05f);
    EXPECT_EQ(shot->life, 0.0f);
    EXPECT_FALSE(shot->root->Object().ActiveSelf());
    EXPECT_EQ(g.run.combat->WaterSplashes(), 1);
}

TEST(CannonBallistics, SplashSoundsAreAtLeastAQuarterSecondApart) {
    struct Case {
        float gap;
        int sounds;
    };
    // A gap of 0.1 s lets only the first splash sound, one of 0.24 s lets both. The splash count
    // is 2 either way, as only the sound is held back.
    for (const Case c : {Case{0.1f, 1}, Case{0.24f, 2}}) {
        SCOPED_TRACE(c.gap);
        GunneryRun g;
        NavalCombatProbe probe = g.Probe();
        for (float at : {1.0f, 1.0f + c.gap}) {
            probe.Elapsed() = at;
            Shot* shot = probe.Launch({0.0f, 0.06f, 0.0f}, {0.0f, 0.0f, 10.0f}, true, 1.0f, 0.0f);
            // Puts the shell at the end of its arc, so one step of 0.05 s drops it 0.175 m, enough
            // to take it from 0.06 m into the water.
            shot->age = shot->flightTime;
            EXPECT_FALSE(probe.AdvanceCannonball(*shot, 0.05f));
        }
        EXPECT_EQ(TimesPlayed(g.run, ContentPack()->splashSound), c.sounds);
        EXPECT_EQ(g.run.combat->WaterSplashes(), 2);
    }
}

// The speed is 5.55 m/s plus 0.35 for each grade above 1, with the grade first clamped to 1..5:
// grade 3 gives 6.25, and 9 counts as 5.
TEST(CannonBallistics, EnemyShellSpeedRisesWithTheClampedGrade) {
    const std::pair<int, float> cases[] = {{-3, 5.55f}, {1, 5.55f}, {2, 5.9f}, {3, 6.25f},
                                           {4, 6.6f},   {5, 6.95f}, {9, 6.95f}};
    for (const auto& [grade, speed] : cases)
        EXPECT_FLOAT_EQ(NavalCombat::EnemyCannonSpeed(grade), speed) << grade;
}

}  // namespace
}  // namespace Korvane
