/*
 * Builds ribbon geometry from a line's settings and checks it on the CPU, with no drawing. Each
 * test sets up a fresh stage, changes its line, view or object, then calls Build, which hands the
 * line and view to AppendRibbon. The checks read vertices by index, so they also fix their order:
 * a pair for each point along the line, then the caps.
 */
#include "engine/render/line_ribbon.h"

#include <gtest/gtest.h>

#include "engine/platform/headless/headless_driver.h"

using namespace engine;

namespace {
// Declaration order matters: the driver owns the scene that object and line refer into, so it must
// be initialised first.
struct LineStage {
    HeadlessDriver driver{[](Scene&) {}};
    SceneObject& object = driver.GetScene().CreateObject("line");
    LineRenderer& line = object.AddComponent<LineRenderer>();
    RibbonView view{{0, 0, -10}, {0, 0, 1}, false};
    Ribbon Build() {
        // Starts empty on every call, so indices and counts in the tests begin at zero.
        Ribbon ribbon;
        AppendRibbon(line, view, ribbon);
        return ribbon;
    }
};
}  // namespace

TEST(LineRibbon, FacesTheViewerWithWidthAndColourBlendedAlongTheLine) {
    LineStage s;
    const Vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}};
    s.line.SetPositions(points);
    s.line.SetWidthMultiplier(0.5f);
    s.line.SetStartWidth(2.0f);
    s.line.SetEndWidth(0.0f);
    s.line.SetStartColor({1, 0, 0, 1});
    s.line.SetEndColor({0, 0, 1, 0});
    const Ribbon ribbon = s.Build();
    ASSERT_EQ(ribbon.vertices.size(), 6u);
    EXPECT_EQ(ribbon.indices.size(), 12u);
    // Across the line and the view: along y, a quarter of the way (1 of 4 units) at the middle point.
    const RibbonVertex& a = ribbon.vertices[2];
    const RibbonVertex& b = ribbon.vertices[3];
    // Width runs from 2 to 0, so a quarter of the way it is 1.5, halved by the multiplier to 0.75.
    EXPECT_NEAR(glm::distance(a.position, b.position), 0.5f * (2.0f - 2.0f * 0.25f), 1e-5f);
    EXPECT_NEAR(std::abs(a.position.y - b.position.y), glm::distance(a.position, b.position), 1e-5f);
    EXPECT_NEAR(a.color.r, 0.75f, 1e-5f);
    EXPECT_NEAR(a.color.a, 0.75f, 1e-5f);
    EXPECT_NEAR(ribbon.vertices[4].position.y, 0.0f, 1e-6f);  // end width 0
}

TEST(LineRibbon, ClosedLoopInLocalSpaceFollowsTheObjectAndMeetsAtTheSeam) {
    LineStage s;
    s.view = {{0, 10, 0}, {0, -1, 0}, true};  // looking down at a ring on the water
    std::vector<Vec3> circle;
    // Steps of a 64th of a turn stop short of repeating the first point; the loop setting has to
    // close the ring.
    for (int i = 0; i < 64; ++i) circle.push_back({std::sin(i * Pi / 32), 0, std::cos(i * Pi / 32)});
    s.line.SetPositions(circle);
    s.line.SetLoop(true);
    s.line.SetUseWorldSpace(false);
    s.line.SetWidthMultiplier(0.1f);
    s.object.GetTransform().SetPosition({5, 0.13f, 0});
    s.object.GetTransform().SetLocalScale(Vec3(2.0f));
    const Ribbon ribbon = s.Build();
    ASSERT_EQ(ribbon.vertices.size(), 65u * 2);  // the first point again closes the loop
    EXPECT_EQ(ribbon.indices.size(), 64u * 6);
    // Compared exactly, since even a tiny difference would open a gap at the seam.
    EXPECT_EQ(ribbon.vertices.front().position, ribbon.vertices[128].position);
    EXPECT_EQ(ribbon.vertices[1].position, ribbon.vertices[129].position);
    // The radius follows the scale, the width does not.
    const Vec3 centre(5, 0.13f, 0);
    // Radius 1 scaled by 2 gives 2, with half the unscaled 0.1 width on either side.
    EXPECT_NEAR(glm::distance(ribbon.vertices[0].position, centre), 2.05f, 1e-4f);
    EXPECT_NEAR(glm::distance(ribbon.vertices[1].position, centre), 1.95f, 1e-4f);
}

TEST(LineRibbon, CapVerticesRoundBothEndsOfAnOpenLine) {
    LineStage s;
    const Vec3 points[] = {{0, 0, 0}, {2, 0, 0}};
    s.line.SetPositions(points);
    s.line.SetNumCapVertices(2);
    const Ribbon ribbon = s.Build();
    // 4 strip vertices, then per cap a centre and 2 rim vertices; 2 strip triangles and 3 per cap.
    ASSERT_EQ(ribbon.vertices.size(), 4u + 2 * 3);
    EXPECT_EQ(ribbon.indices.size(), (2u + 2 * 3) * 3);
    for (size_t i = 4; i < ribbon.vertices.size(); ++i) {
        const Vec3 p = ribbon.vertices[i].position;
        // Vertices 4 to 6 belong to the start and 7 to 9 to the end, each cap's centre first.
        const bool startCap = i < 7;
        EXPECT_NEAR(glm::distance(p, startCap ? Vec3(0, 0, 0) : Vec3(2, 0, 0)),
                    i == 4 || i == 7 ? 0.0f : 0.5f, 1e-5f);
        // Centres sit on the line's ends, so only rim vertices can lie strictly beyond them.
        if (i != 4 && i != 7) {
            EXPECT_TRUE(startCap ? p.x < 0.0f : p.x > 2.0f);
        }
    }
}

TEST(LineRibbon, FewerThanTwoPointsDrawNothing) {
    LineStage s;
    s.line.SetPositionCount(1);
    EXPECT_TRUE(s.Build().vertices.empty());
}
