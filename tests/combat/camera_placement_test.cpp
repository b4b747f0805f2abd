// The battle camera: the opening sweep, the boss orbit, and the follow with its shake and zoom kick.
#include <gtest/gtest.h>

#include <cmath>

#include "battle_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace Korvane {
namespace {

constexpr float Frame = engine::HeadlessDriver::FrameSeconds;
const engine::Vec3 Offset{17.0f, 25.0f, -26.0f};

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

engine::Camera& View(BattleRun& run) {
    return *run.Probe().View();
}

engine::Transform& Placed(BattleRun& run) {
    return View(run).GetTransform();
}

void ExpectLookingAt(BattleRun& run, engine::Vec3 target) {
    ExpectNear(Placed(run).Forward(), glm::normalize(target - Placed(run).Position()), 1e-4f);
    EXPECT_NEAR(Placed(run).Right().y, 0.0f, 1e-5f);  // the world up as up: no roll
}

TEST(CameraOpening, StartsOverTheBayAndHoldsForTheFirstTwelvePercent) {
    BattleRun run;
    run.Start();
    const engine::Vec3 overview{-24.0f, 32.5f, -23.0f};
    ExpectNear(Placed(run).Position(), overview, 1e-4f);
    ExpectLookingAt(run, {0.0f, 0.0f, 8.0f});
    EXPECT_FLOAT_EQ(View(run).OrthographicSize(), 43.0f);
    run.Steps(50);  // 0.83 s of the opening clock
    ExpectNear(Placed(run).Position(), overview, 1e-5f);
    EXPECT_FLOAT_EQ(View(run).OrthographicSize(), 43.0f);
}

TEST(CameraOpening, HalfwayItIsFortyPercentOfTheWayDownToTheShip) {
    BattleRun run;
    run.Start();
    run.Probe().OpeningClock() = 3.5f;
    EXPECT_TRUE(run.Probe().ApplyCinematicCamera());
    // p = 0.38 / 0.88, s = 3p² − 2p³
    const float s = 0.398361f;
    const engine::Vec3 overview{-24.0f, 32.5f, -23.0f};
    ExpectNear(Placed(run).Position(), overview + (Offset - overview) * s, 1e-3f);
    ExpectLookingAt(run, engine::Vec3(0.0f, 0.0f, 8.0f) * (1.0f - s));
    EXPECT_NEAR(View(run).OrthographicSize(), 43.0f - 31.2f * s, 1e-3f);
}

// The sweep ends exactly on the follow placement, so the hand-over does not jolt.
TEST(CameraOpening, EndsWhereTheFollowTakesOver) {
    BattleRun run;
    run.Start();
    while (run.combat->OpeningActive()) run.Steps(1);
    const engine::Vec3 ship = run.combat->Player()->Position();
    ExpectNear(Placed(run).Position(), ship + Offset, 1e-2f);
    ExpectNear(Placed(run).Forward(), glm::normalize(-Offset), 1e-4f);
    EXPECT_NEAR(View(run).OrthographicSize(), 11.8f, 1e-3f);
}

TEST(CameraBossIntro, CirclesTheBossFromOneHundredFifteenToOneHundredFortyFiveDegrees) {
    BattleRun run;
    run.StartFighting();
    engine::SceneObject& flagship = run.Scene().CreateObject("Flagship");
    flagship.GetTransform().SetPosition({5.0f, 0.0f, 10.0f});
    Enemy boss;
    boss.root = &flagship.GetTransform();
    run.Probe().Boss() = &boss;
    const engine::Vec3 focus{5.0f, 1.7f, 10.0f};
    struct Case {
        float left;
        engine::Vec3 around;
        float size;
    };
    const Case cases[] = {
        {4.5f, {13.595f, 10.0f, -6.339f}, 9.0f},
        {2.25f,
         {15.0f * std::sin(130.0f * engine::DegToRad), 10.0f, 15.0f * std::cos(130.0f * engine::DegToRad)},
         8.0f},
        {1e-6f, {8.604f, 10.0f, -12.287f}, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        run.Probe().Intro() = c.left;
        EXPECT_TRUE(run.Probe().ApplyCinematicCamera());
        ExpectNear(Placed(run).Position(), focus + c.around, 2e-3f);
        ExpectLookingAt(run, focus);
        EXPECT_NEAR(View(run).OrthographicSize(), c.size, 1e-4f);
    }
    // Without a boss record there is nothing to circle: the follow takes the frame.
    run.Probe().Boss() = nullptr;
    EXPECT_FALSE(run.Probe().ApplyCinematicCamera());
}

// A paused battle: nothing but the camera moves, and the camera keeps settling.
class CameraFollow : public ::testing::Test {
protected:
    CameraFollow() {
        run.StartFighting();
        run.Steps(240);  // settled over the ship after the skipped opening
        run.combat->TogglePause();
    }
    NavalCombatProbe Probe() { return run.Probe(); }

    BattleRun run;
};

TEST_F(CameraFollow, EasesPositionAndRotationBackOnUnscaledTime) {
    engine::Transform& placed = Placed(run);
    const engine::Vec3 follow = run.combat->Player()->Position() + Offset;
    const engine::Quat look = engine::LookRotation(-Offset);
    placed.SetPositionAndRotation(follow + engine::Vec3(10.0f, 0.0f, 0.0f),
                                  engine::Euler(0.0f, 40.0f, 0.0f) * look);
    const float angle = engine::Angle(placed.Rotation(), look);
    engine::Time::SetTimeScale(0.0f);  // the follow does not care
    run.Steps(1);
    engine::Time::SetTimeScale(1.0f);
    ExpectNear(placed.Position(), follow + engine::Vec3(10.0f * (1.0f - 7.0f * Frame), 0.0f, 0.0f), 1e-4f);
    EXPECT_NEAR(engine::Angle(placed.Rotation(), look), angle * (1.0f - 5.0f * Frame), 0.02f);
}

TEST_F(CameraFollow, TheKickZoomsOutAndDiesAwayWithinAThirdOfASecond) {
    Probe().CameraKick() = 0.9f;
    const float size = View(run).OrthographicSize();
    run.Steps(1);
    // The size heads for 12.7 with the kick as it was before this frame's decay.
    EXPECT_NEAR(View(run).OrthographicSize(), size + (12.7f - size) * 3.0f * Frame, 1e-5f);
    EXPECT_NEAR(Probe().CameraKick(), 0.9f - 2.4f * Frame, 1e-6f);
    float widest = 0.0f;
    for (int i = 0; i < 22; ++i) {
        run.Steps(1);
        widest = std::max(widest, View(run).OrthographicSize());
        EXPECT_GE(Probe().CameraKick(), 0.0f);
    }
    EXPECT_EQ(Probe().CameraKick(), 0.0f);  // 23 frames: 0.383 s
    EXPECT_GT(widest, 11.9f);
    run.Steps(240);
    EXPECT_NEAR(View(run).OrthographicSize(), 11.8f, 1e-3f);
}

// The shake decays on scaled frame time, the kick on unscaled time.
TEST_F(CameraFollow, TheShakeDiesAwayOnFrameTimeAndNeverGoesBelowZero) {
    for (const float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        Probe().Shake() = 0.65f;
        Probe().CameraKick() = 0.5f;
        engine::Time::SetTimeScale(scale);
        run.Steps(6);
        EXPECT_NEAR(Probe().Shake(), 0.65f - 2.0f * 6.0f * Frame * scale, 1e-5f);
        EXPECT_NEAR(Probe().CameraKick(), 0.5f - 2.4f * 6.0f * Frame, 1e-5f);
        run.Steps(60);
        EXPECT_EQ(Probe().Shake(), 0.0f);
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(CameraFollow, TheJitterStaysInsideTheShakeRadius) {
    Probe().Shake() = 0.5f + 2.0f * Frame;  // 0.5 after this frame's decay
    const engine::Vec3 follow = run.combat->Player()->Position() + Offset;
    run.Steps(1);
    EXPECT_GT(glm::length(Placed(run).Position() - follow), 0.0f);
    EXPECT_LE(glm::length(Placed(run).Position() - follow), 0.5f * 7.0f * Frame + 1e-4f);
}

// The jitter is drawn in every follow frame, so the global sequence never depends on the shake.
TEST_F(CameraFollow, DrawsOnePointFromTheGlobalGeneratorEveryFrameEvenWithoutShake) {
    engine::Random::Seed(7);
    run.Steps(1);
    const float next = engine::Random::Value();
    engine::Random::Seed(7);
    engine::Random::InsideUnitSphere();
    EXPECT_EQ(engine::Random::Value(), next);
}

TEST(CameraPlacement, DoesNothingOnceThePlayerIsGone) {
    BattleRun run;
    run.StartFighting();
    run.Scene().Destroy(run.Scene().Find("Player Korvane")->GetTransform().Object());
    run.Steps(1);
    const engine::Vec3 at = Placed(run).Position();
    run.Probe().CameraKick() = 0.9f;
    run.Steps(5);
    EXPECT_EQ(Placed(run).Position(), at);
    EXPECT_EQ(run.Probe().CameraKick(), 0.9f);
}

}  // namespace
}  // namespace Korvane
