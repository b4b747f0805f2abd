/*
 * Checks the flat geometry a NavalWorld answers from its islands: how far the coast lies on a
 * bearing, where a ship may stand, how a pursuer steers round land and whether a shot meets it.
 * Islands are put straight into a world, so no stage has to be built and each expected point can
 * be worked out by hand. Round islands give exact ellipses, while noisy ones take their expected
 * coast from CoastPoint, independently of the query under test. The coast distance is tested first
 * because the expected results of the other queries are built on it: a wrong radius is likely to
 * show up in them too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "world/coast_islands.h"

namespace Korvane {
namespace {

using engine::Vec3;
using Islands = std::vector<NavalWorld::Island>;

// In metres. The expected values in the tables are rounded to four decimals or finer, an error of
// at most 0.00005, so this is about as tight as they allow.
constexpr float Tolerance = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = Tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Makes a fresh world for each call, so no case sees another's islands. Their order in the list is
// kept on purpose: the cases about successive pushes and bends depend on which island comes first.
std::unique_ptr<NavalWorld> WorldWith(Islands islands) {
    auto world = std::make_unique<NavalWorld>();
    NavalWorldTestAccess::SetIslands(*world, std::move(islands));
    return world;
}

// An ellipse of radius 10 at the origin: its coast is 10 m out along x and 7.8 m along z.
const NavalWorld::Island Ellipse = RoundIsland(Vec3(0.0f), 10.0f);

TEST(CoastalRadius, FollowsTheSquashedEllipseOfAUnitContour) {
    struct Case {
        Vec3 delta;
        float expected;
    };
    // The diagonal value is the ellipse's polar radius at 45 degrees: 1 / sqrt(0.5 / 10² + 0.5 /
    // 7.8²) = 8.6979. Only the direction of the delta counts, so (-20, -20) gives the same. The
    // last case points along that diagonal too, but at 0.028 m from the centre it gets the plain
    // radius of 10.
    const Case cases[] = {
        {{5.0f, 0.0f, 0.0f}, 10.0f}, {{-5.0f, 0.0f, 0.0f}, 10.0f},  {{0.0f, 0.0f, 5.0f}, 7.8f},
        {{0.0f, 0.0f, -3.0f}, 7.8f}, {{1.0f, 0.0f, 1.0f}, 8.6979f}, {{-20.0f, 0.0f, -20.0f}, 8.6979f},
        {{0.0f, 0.0f, 0.0f}, 10.0f}, {{0.02f, 0.0f, 0.02f}, 10.0f},  // at the centre: the radius
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delta " << c.delta.x << ", " << c.delta.z);
        EXPECT_NEAR(NavalWorldTestAccess::CoastalRadius(Ellipse, c.delta), c.expected, Tolerance);
    }
}

// Between samples the contour is interpolated linearly and cyclically: the distance to the coast point
// drawn from the island's own definition must come back, near bearing 2π too (samples 63 and 0).
TEST(CoastalRadius, AgreesWithTheCoastOfANoisyContourAtEveryBearing) {
    const NavalWorld::Island island = NoisyIsland(Vec3(12.0f, 0.0f, -7.0f), 8.0f, 1.3f);
    std::vector<float> bearings{2.0f * engine::Pi - 1e-4f};
    // Quarter steps hit each sample and three points between it and the next. 0.25 is exact in
    // binary, so the sum does not drift over the 256 steps.
    for (float sample = 0.0f; sample < 64.0f; sample += 0.25f) bearings.push_back(sample * ContourBearing(1));
    for (const float bearing : bearings) {
        SCOPED_TRACE(testing::Message() << "bearing " << bearing);
        const Vec3 delta = CoastPoint(island, bearing) - island.center;
        // The query point lies halfway to the coast, so the answer must come from its bearing and
        // not from its own distance.
        EXPECT_NEAR(NavalWorldTestAccess::CoastalRadius(island, delta * 0.5f), glm::length(delta), Tolerance);
    }
}

TEST(ClampShipPosition, WithoutIslandsOnlyTheArenaLimitsTheFull3dLength) {
    const NavalWorld world;
    struct Case {
        Vec3 position;
        Vec3 expected;
    };
    // Beyond the rim the point is scaled back along its 3-D direction and then flattened: 50 × 52
    // / 53.85 = 48.2808, which leaves it short of the rim in plan.
    const Case cases[] = {
        {{60.0f, 0.0f, 0.0f}, {52.0f, 0.0f, 0.0f}},
        {{10.0f, 0.0f, 5.0f}, {10.0f, 0.0f, 5.0f}},
        {{50.0f, 20.0f, 0.0f}, {48.2808f, 0.0f, 0.0f}},  // 3-D length 53.85 is beyond the rim
        {{51.0f, 10.0f, 0.0f}, {51.0f, 0.0f, 0.0f}},     // 51.97: inside, only y drops
        {{-40.0f, 0.0f, -40.0f}, {-36.7696f, 0.0f, -36.7696f}},
        {{0.0f, 0.0f, 52.0f}, {0.0f, 0.0f, 52.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "position " << c.position.x << ", " << c.position.y << ", " << c.position.z);
        // The clearance applies to coasts, not to the rim: (60, 0, 0) comes back at 52 even with a
        // clearance of 6.
        for (const float clearance : {0.0f, 1.5f, 6.0f})
            ExpectNear(world.ClampShipPosition(c.position, clearance), c.expected);
    }
}

TEST(ClampShipPosition, PushesOutAlongTheBearingToCoastPlusClearance) {
    const NavalWorld::Island east = RoundIsland(Vec3(20.0f, 0.0f, 0.0f), 10.0f);
    // A small island straddling the coast of the big one, so a push out of one lands in the other.
    const NavalWorld::Island cap = RoundIsland(Vec3(10.0f, 0.0f, 2.0f), 3.0f);
    const NavalWorld::Island north = RoundIsland(Vec3(0.0f, 0.0f, 14.0f), 10.0f);
    struct Case {
        std::string name;
        Islands islands;
        Vec3 position;
        float clearance;
        Vec3 expected;
    };
    // At the exact centre the coast distance is the plain radius, so the push is 10 + 1.5 = 11.5
    // although the coast along z is only 7.8 away. The small island reaches 3 × 0.78 = 2.34 along
    // z, hence 2 - 2.34 = -0.34 for a point pushed to (10, 0, 0). In the last case 70 is first cut
    // to 52, which is inside the island, and then pushed to 50 + 4 + 1 = 55: the coast has the
    // last word, even beyond the rim.
    const Case cases[] = {
        {"inside along +x", {east}, {25.0f, 0.0f, 0.0f}, 1.5f, {31.5f, 0.0f, 0.0f}},
        {"inside along +z, squashed", {east}, {20.0f, 0.0f, 3.0f}, 1.5f, {20.0f, 0.0f, 9.3f}},
        {"exactly on the clearance boundary is clear",
         {east},
         {31.5f, 0.0f, 0.0f},
         1.5f,
         {31.5f, 0.0f, 0.0f}},
        {"just inside the boundary", {east}, {31.49f, 0.0f, 0.0f}, 1.5f, {31.5f, 0.0f, 0.0f}},
        {"height dropped", {east}, {35.0f, 4.0f, 0.0f}, 1.5f, {35.0f, 0.0f, 0.0f}},
        {"at the centre: pushed toward -z", {east}, {20.0f, 0.0f, 0.0f}, 1.5f, {20.0f, 0.0f, -11.5f}},
        {"pushed on into a later island, same pass",
         {Ellipse, cap},
         {1.0f, 0.0f, 0.0f},
         0.0f,
         {10.0f, 0.0f, -0.34f}},
        {"pushed into an earlier island, second pass",
         {cap, Ellipse},
         {1.0f, 0.0f, 0.0f},
         0.0f,
         {10.0f, 0.0f, -0.34f}},
        // The coasts overlap from z 6.2 to 7.8: two passes leave the point inside the first island.
        {"squeezed between overlapping islands",
         {Ellipse, north},
         {0.0f, 0.0f, 1.0f},
         0.0f,
         {0.0f, 0.0f, 6.2f}},
        {"arena first, then the coast",
         {RoundIsland(Vec3(50.0f, 0.0f, 0.0f), 4.0f)},
         {70.0f, 0.0f, 0.0f},
         1.0f,
         {55.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(WorldWith(c.islands)->ClampShipPosition(c.position, c.clearance), c.expected);
    }
}

TEST(ClampShipPosition, LeavesAPointOnANoisyCoastPlusClearanceAndKeepsItThere) {
    const NavalWorld::Island island = NoisyIsland(Vec3(-15.0f, 0.0f, 10.0f), 9.0f, 0.4f);
    const auto world = WorldWith({island});
    constexpr float clearance = 1.5f;
    // The step of 3.75 samples makes the bearings fall on samples as well as at a quarter, half
    // and three quarters of the way between them.
    for (float sample = 0.5f; sample < 64.0f; sample += 3.75f) {
        const float bearing = sample * ContourBearing(1);
        SCOPED_TRACE(testing::Message() << "bearing " << bearing);
        const Vec3 coast = CoastPoint(island, bearing) - island.center;
        const float reach = glm::length(coast) + clearance;
        // Starting 30% of the way out puts the ship on land, and the push must keep it on the same
        // bearing.
        const Vec3 clamped = world->ClampShipPosition(island.center + coast * 0.3f, clearance);
        ExpectNear(clamped, island.center + coast / glm::length(coast) * reach);
        // Clamping again must not move the ship, or one clamped repeatedly would creep along or
        // away from the coast.
        ExpectNear(world->ClampShipPosition(clamped, clearance), clamped);
    }
}

TEST(PursuitDirectionAroundCoast, BendsAroundACoastInTheWayTowardTheGoalsSide) {
    // The ship sits 12 m south of the ellipse, which reaches 12.8 m with clearance 1.5 (7.8 + 1.5 + 3.5).
    const Vec3 south(0.0f, 0.0f, -12.0f);
    // The tangent plus a quarter of the outward direction, normalized: (-1, 0, -0.25) / 1.0308.
    // The outward share makes the ship open its distance while it rounds the coast.
    const Vec3 bentWest(-0.970143f, 0.0f, -0.242536f);
    const Vec3 bentEast(0.970143f, 0.0f, -0.242536f);
    // Headings whose dot product with the outward direction (0, 0, -1) is -0.04 and -0.06.
    const Vec3 glancing(0.9992f, 0.0f, 0.04f);
    // With the heading above, this brackets the threshold: a heading is bent only when it points
    // toward the island by more than a value between 0.04 and 0.06.
    const Vec3 grazing(0.9982f, 0.0f, 0.06f);
    struct Case {
        std::string name;
        Islands islands;
        Vec3 position;
        Vec3 goal;
        Vec3 expected;
    };
    // In the last case the first bend gives the west heading. From the second island, outward is
    // (0.9864, 0, 0.1644), and the tangent on the goal's side is (-0.1644, 0, 0.9864); adding a
    // quarter of outward and normalizing gives (0.0797, 0, 0.9968). The side is chosen by the
    // goal: chosen by the already bent heading, it would be the opposite one.
    const Case cases[] = {
        {"no islands: straight, flat", {}, {1.0f, 0.0f, 1.0f}, {4.0f, 9.0f, 5.0f}, {0.6f, 0.0f, 0.8f}},
        {"goal on the position", {Ellipse}, south, {0.0f, 3.0f, -12.0f}, {0.0f, 0.0f, 0.0f}},
        {"goal on the tangent line keeps (away.z, 0, -away.x)",
         {Ellipse},
         south,
         {0.0f, 0.0f, 20.0f},
         bentWest},
        {"goal a little east turns east", {Ellipse}, south, {1.0f, 0.0f, 20.0f}, bentEast},
        {"goal a little west turns west", {Ellipse}, south, {-1.0f, 0.0f, 20.0f}, bentWest},
        {"out of reach", {Ellipse}, {0.0f, 0.0f, -13.0f}, {0.0f, 0.0f, 20.0f}, {0.0f, 0.0f, 1.0f}},
        {"heading away from the island", {Ellipse}, south, {0.0f, 0.0f, -30.0f}, {0.0f, 0.0f, -1.0f}},
        {"dot -0.04 is not bent", {Ellipse}, south, south + glancing * 10.0f, glm::normalize(glancing)},
        {"dot -0.06 is bent", {Ellipse}, south, south + grazing * 10.0f, bentEast},
        {"at the island's centre the island is ignored",
         {Ellipse},
         {0.0f, 0.0f, 0.0f},
         {0.0f, 0.0f, 20.0f},
         {0.0f, 0.0f, 1.0f}},
        // The bent heading is tested against the next island: it now points at the one to the west.
        {"bent twice",
         {Ellipse, RoundIsland(Vec3(-6.0f, 0.0f, -13.0f), 3.0f)},
         south,
         {-1.0f, 0.0f, 20.0f},
         {0.0797f, 0.0f, 0.9968f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 heading = WorldWith(c.islands)->PursuitDirectionAroundCoast(c.position, c.goal, 1.5f);
        ExpectNear(heading, c.expected);
        // Exact, not within the tolerance: the heading must stay flat even when the goal is at
        // another height.
        EXPECT_EQ(heading.y, 0.0f);
    }
}

TEST(HitsLand, TestsStartMiddleAndEndOfTheFlatFlight) {
    const NavalWorld::Island noisy = NoisyIsland(Vec3(20.0f, 0.0f, 20.0f), 6.0f, 2.1f);
    // Halfway between samples 21 and 22, so the coast here depends on the interpolation.
    const float noisyBearing = 21.5f * ContourBearing(1);
    const Vec3 noisyCoast = CoastPoint(noisy, noisyBearing) - noisy.center;
    struct Case {
        std::string name;
        Islands islands;
        Vec3 from;
        Vec3 to;
        bool expected;
    };
    // The cases isolate the tested points. Ending at -9 leaves the middle at -14.5, clear of the
    // coast at -10, so only the end hits; starting at z 7 puts the middle at 18.5, so only the
    // start does. (9, 5) lies within both half-axes yet outside the ellipse, since 0.81 + 0.41
    // exceeds 1, which a box test would get wrong. The two noisy flights stop 1% inside and 1%
    // outside the same coast point.
    const Case cases[] = {
        {"no islands", {}, {-20.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}, false},
        {"middle at the centre", {Ellipse}, {-20.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}, true},
        {"ends inside", {Ellipse}, {-20.0f, 0.0f, 0.0f}, {-9.0f, 0.0f, 0.0f}, true},
        {"starts inside", {Ellipse}, {0.0f, 0.0f, 7.0f}, {0.0f, 0.0f, 30.0f}, true},
        {"passes north of the squashed coast", {Ellipse}, {-20.0f, 0.0f, 8.0f}, {20.0f, 0.0f, 8.0f}, false},
        {"heights ignored", {Ellipse}, {-9.0f, 40.0f, 0.0f}, {-9.0f, 60.0f, 0.0f}, true},
        {"standing still inside", {Ellipse}, {3.0f, 0.0f, 3.0f}, {3.0f, 0.0f, 3.0f}, true},
        {"standing still outside", {Ellipse}, {9.0f, 0.0f, 5.0f}, {9.0f, 0.0f, 5.0f}, false},
        // Only three points are tested: a small island between them is flown through.
        {"crosses between the tested points",
         {RoundIsland(Vec3(15.0f, 0.0f, 0.0f), 5.0f)},
         {-30.0f, 0.0f, 0.0f},
         {30.0f, 0.0f, 0.0f},
         false},
        {"second island of the list",
         {Ellipse, noisy},
         noisy.center + noisyCoast * 2.0f,
         noisy.center + noisyCoast * 0.99f,
         true},
        {"just short of a noisy coast",
         {noisy},
         noisy.center + noisyCoast * 2.0f,
         noisy.center + noisyCoast * 1.01f,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WorldWith(c.islands)->HitsLand(c.from, c.to), c.expected);
    }
}

}  // namespace
}  // namespace Korvane
