/*
 * Pins down the conventions of the math helpers with cases worked by hand: +z is forward, +x is
 * right and +y is up, Euler takes degrees and Bearing takes radians. Rotations are compared by the
 * axes they turn or by the angle between them, not by their components, since a quaternion and its
 * negation are the same rotation.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// The tolerance holds for each component, not for the distance between the vectors.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}  // namespace

TEST(Math, BearingsTurnFromForwardTowardRight) {
    struct Case {
        float radians;
        Vec3 direction;
    } cases[] = {
        {0.0f, {0, 0, 1}},
        {Pi / 2, {1, 0, 0}},
        {Pi, {0, 0, -1}},
        {-Pi / 2, {-1, 0, 0}},
        {Pi / 4, {0.7071068f, 0, 0.7071068f}},
    };
    for (const Case& c : cases) {
        ExpectNear(Bearing(c.radians), c.direction);
        EXPECT_NEAR(BearingOf(c.direction), c.radians == Pi ? Pi : c.radians, 1e-5f);
    }
}

TEST(Math, EulerComposesYawThenPitchThenRoll) {
    struct Case {
        Vec3 degrees;
        Vec3 forward;
        Vec3 up;
    } cases[] = {
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},    // yaw turns +z to +x
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},   // positive pitch tips the nose down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},   // positive roll turns up toward -x
        {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}},  // pitch is applied in the yawed frame
        {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}},   // roll about the yawed forward
    };
    for (const Case& c : cases) {
        // For {90, 90, 0}, yaw first takes forward to +x. Pitch about the yawed right axis then
        // tips it down to -y, and up comes to lie along +x.
        const Quat q = Euler(c.degrees);
        ExpectNear(q * WorldForward, c.forward);
        ExpectNear(q * WorldUp, c.up);
        // Decomposing gives angles that compose back to the same rotation.
        const Quat back = Euler(EulerAngles(q));
        // The rotations are compared and not the angles: at a pitch of 90 yaw and roll turn about
        // the same axis, so different triples describe one rotation.
        EXPECT_LT(Angle(q, back), 0.01f);
    }
}

TEST(Math, LookRotationKeepsForwardOnTheDirection) {
    struct Case {
        Vec3 forward;
        Vec3 up;
    } cases[] = {
        {{1, 0, 0}, WorldUp},  {{-17, -25, 26}, WorldUp}, {{0, 0, -1}, WorldUp},
        {{0, -1, 0}, WorldUp}, {{0, 1, 0}, WorldUp},
    };
    for (const Case& c : cases) {
        const Quat q = LookRotation(c.forward, c.up);
        ExpectNear(q * WorldForward, glm::normalize(c.forward));
        // Up stays in the plane of forward and the requested up unless the two are parallel.
        const Vec3 up = q * WorldUp;
        // Looking straight up or down makes the cross product vanish, and up is then undetermined,
        // so only forward is checked.
        if (glm::length(glm::cross(c.forward, c.up)) > 1e-3f) {
            EXPECT_NEAR(glm::dot(glm::cross(c.forward, c.up), up), 0.0f, 1e-5f);
            // Being in the plane would also allow an upside-down result, which this rules out.
            EXPECT_GT(glm::dot(up, c.up), 0.0f);
        }
    }
    // A zero vector has no direction to look in, and forward stays WorldForward.
    ExpectNear(LookRotation(Vec3(0.0f)) * WorldForward, WorldForward);
}

TEST(Math, SlerpEndsAndClampsT) {
    const Quat a = Euler(0, 0, 0);
    const Quat b = Euler(0, 90, 0);
    struct Case {
        float t;
        float yaw;
    } cases[] = {{-1.0f, 0}, {0.0f, 0}, {0.5f, 45}, {1.0f, 90}, {2.0f, 90}};
    for (const Case& c : cases) EXPECT_LT(Angle(Slerp(a, b, c.t), Euler(0, c.yaw, 0)), 0.01f) << c.t;
}

TEST(Math, RotateAndMoveTowardsStopAtTheTarget) {
    const Quat a = Euler(0, 0, 0);
    const Quat b = Euler(0, 90, 0);
    EXPECT_NEAR(Angle(RotateTowards(a, b, 30.0f), Euler(0, 30, 0)), 0.0f, 0.01f);
    // The two are 90 degrees apart, so a step of 120 ends on b and does not pass it.
    EXPECT_NEAR(Angle(RotateTowards(a, b, 120.0f), b), 0.0f, 0.01f);
    ExpectNear(MoveTowards(Vec3(0), Vec3(10, 0, 0), 3.0f), {3, 0, 0});
    ExpectNear(MoveTowards(Vec3(0), Vec3(1, 0, 0), 3.0f), {1, 0, 0});
    // The scalar form also steps downward. 0.75 is exact in binary, so plain equality works.
    EXPECT_EQ(MoveTowards(1.0f, 0.0f, 0.25f), 0.75f);
}

TEST(Math, NormalizingHonoursTheCallersThreshold) {
    ExpectNear(NormalizedOr(Vec3(3, 0, 4), 0.1f), {0.6f, 0, 0.8f});
    // A length of 0.05 is under the threshold of 0.1, so the result is zero, or the fallback when
    // one is passed.
    ExpectNear(NormalizedOr(Vec3(0.05f, 0, 0), 0.1f), {0, 0, 0});
    ExpectNear(NormalizedOr(Vec3(0.05f, 0, 0), 0.1f, WorldForward), WorldForward);
    EXPECT_NEAR(glm::length(ClampLength(Vec2(3, 4), 1.0f)), 1.0f, 1e-6f);
    // The length of 0.5 is within the limit, so the vector must come back unchanged, while (3, 4)
    // is scaled down from 5.
    EXPECT_EQ(ClampLength(Vec2(0.3f, 0.4f), 1.0f), Vec2(0.3f, 0.4f));
}
