// The ship under the stick: camera-relative moves, speeds, the coast clamp, the turn, recoil and bob.
#include <gtest/gtest.h>

#include <cmath>

#include "battle_run.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace Korvane {
namespace {

constexpr float Frame = engine::HeadlessDriver::FrameSeconds;

// The start-up camera looks along (-17, -25, 26): its view of the sea.
const engine::Vec3 ScreenUp = glm::normalize(engine::Vec3(-17.0f, 0.0f, 26.0f));
const engine::Vec3 ScreenRight = glm::normalize(engine::Vec3(26.0f, 0.0f, 17.0f));

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PlayerSteering : public ::testing::Test {
protected:
    PlayerSteering() { run.StartFighting(); }
    engine::Transform& Root() { return *run.combat->Player(); }

    BattleRun run{BattleRun::Validation()};
};

TEST(PlayerSteeringCases, TheStickMovesTheShipAlongTheCamerasViewOfTheSea) {
    struct Case {
        const char* name;
        engine::Vec2 stick;
        float overdrive;
        float dash;
        engine::Vec3 velocity;
        engine::Vec3 heading;
    };
    const engine::Vec3 ahead{0.0f, 0.0f, 1.0f};
    const Case cases[] = {
        {"full up", {0.0f, 1.0f}, 0.0f, 0.0f, ScreenUp * 8.2f, ScreenUp},
        {"full right", {1.0f, 0.0f}, 0.0f, 0.0f, ScreenRight * 8.2f, ScreenRight},
        {"half left", {-0.5f, 0.0f}, 0.0f, 0.0f, ScreenRight * -4.1f, -ScreenRight},
        {"overdrive", {0.0f, 1.0f}, 2.0f, 0.0f, ScreenUp * 9.5f, ScreenUp},
        // Below 0.1 (0.1f itself squares to just above 0.01f) the ship creeps along the stick but keeps its
        // heading.
        {"within the threshold", {0.0f, 0.09f}, 0.0f, 0.0f, ScreenUp * 0.738f, ahead},
        // A dash runs along the heading at 29 m/s whatever the stick's length...
        {"dash, stick released", {0.0f, 0.0f}, 0.0f, 0.3f, ahead * 29.0f, ahead},
        // ...and a push turns the heading, and with it the dash.
        {"dash, stick pushed", {0.3f, 0.0f}, 0.0f, 0.3f, ScreenRight * 29.0f, ScreenRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleRun fresh(BattleRun::Validation());
        fresh.StartFighting();
        NavalCombatProbe probe = fresh.Probe();
        probe.OverdriveRemaining() = c.overdrive;
        probe.DashTime() = c.dash;
        probe.MoveShip(c.stick, Frame);
        ExpectNear(probe.PlayerVelocity(), c.velocity, 1e-3f);
        ExpectNear(fresh.combat->Player()->Position(), c.velocity * Frame, 1e-4f);
        ExpectNear(probe.Heading(), c.heading);
    }
}

// The keyboard reaches the ship through the HUD's stick, except in a validation run.
TEST(PlayerSteeringThroughTheStep, TheKeysSteerACampaignBattleButNotAValidationRun) {
    for (const bool validation : {false, true}) {
        SCOPED_TRACE(validation ? "validation run" : "campaign");
        BattleRun run(validation ? BattleRun::Validation() : BattleRun::Campaign());
        run.StartFighting();
        run.Steps(120);  // the camera turns back from where the opening left it
        const engine::Vec3 start = run.combat->Player()->Position();
        run.driver.HoldKey(engine::Key::W);
        run.Steps(30);
        const engine::Vec3 moved = run.combat->Player()->Position() - start;
        if (validation) {
            EXPECT_EQ(moved, engine::Vec3(0.0f));
            continue;
        }
        EXPECT_NEAR(glm::length(moved), 8.2f * 30.0f * Frame, 0.01f);
        ExpectNear(glm::normalize(moved), ScreenUp, 1e-3f);
    }
}

TEST_F(PlayerSteering, TheCoastClampHoldsTheShipInTheArenaAndItsVelocityIsTheMoveItMade) {
    Root().SetPosition({0.0f, 0.0f, 60.0f});
    NavalCombatProbe probe = run.Probe();
    probe.MoveShip({0.0f, 1.0f}, Frame);
    const engine::Vec3 at = Root().Position();
    EXPECT_LE(glm::length(at), 52.0f);
    EXPECT_EQ(at.y, 0.0f);
    ExpectNear(probe.PlayerVelocity(), (at - engine::Vec3(0.0f, 0.0f, 60.0f)) / Frame, 1e-2f);
}

TEST_F(PlayerSteering, AStepOfNoLengthStillGivesAFiniteVelocity) {
    run.Probe().MoveShip({1.0f, 0.0f}, 0.0f);
    EXPECT_TRUE(std::isfinite(run.Probe().PlayerVelocity().x));
    ExpectNear(run.Probe().PlayerVelocity(), engine::Vec3(0.0f));
}

// The turn closes 9 × dt of the angle each step, and only while the stick is past the threshold.
TEST_F(PlayerSteering, TheShipTurnsTowardItsHeadingByNineTimesTheStep) {
    NavalCombatProbe probe = run.Probe();
    const engine::Quat target = engine::LookRotation(ScreenRight);
    const float before = engine::Angle(Root().Rotation(), target);
    probe.MoveShip({1.0f, 0.0f}, Frame);
    EXPECT_NEAR(engine::Angle(Root().Rotation(), target), before * (1.0f - 9.0f * Frame), 0.05f);
    const engine::Quat turned = Root().Rotation();
    probe.MoveShip({0.05f, 0.0f}, Frame);
    EXPECT_LT(engine::Angle(Root().Rotation(), turned), 1e-3f);
}

TEST_F(PlayerSteering, RecoilEasesBackInTheShipsOwnAxesUnderTheBob) {
    NavalCombatProbe probe = run.Probe();
    Root().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));  // the bow points along world +x
    probe.CannonRecoil() = {-0.1f, 0.0f, 0.0f};            // kicked back from a shot fired ahead
    probe.MoveShip({0.0f, 0.0f}, Frame);
    const float left = -0.1f * (1.0f - 12.0f * Frame);
    ExpectNear(probe.CannonRecoil(), {left, 0.0f, 0.0f}, 1e-6f);
    const float bob = 0.055f * std::sin(2.8f * engine::Time::TimeSinceStart());
    ExpectNear(probe.Ship()->LocalPosition(), {0.0f, bob, left}, 1e-5f);
}

}  // namespace
}  // namespace Korvane
