#include "hud/naval_graphic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/raycast.h"
#include "engine/ui/ui_scene_fixture.h"

using namespace engine;
using namespace engine::testing;
using Korvane::NavalGraphic;
using Korvane::NavalIcon;
using Korvane::NavalShape;

namespace {

// Graphics on a 1600 x 900 canvas (one unit per pixel), centred on the screen unless placed.
class NavalGraphicTest : public ::testing::Test {
protected:
    NavalGraphic& Make(NavalShape shape, Vec2 size, Vec2 position = Vec2(0.0f)) {
        auto& g = MakeAnchoredRect(ui.driver.GetScene(), "graphic", ui.canvas->GetTransform(), {0.5f, 0.5f},
                                   position, size)
                      .Object()
                      .AddComponent<NavalGraphic>();
        g.shape = shape;
        return g;
    }

    UiScene ui{nullptr};
};

std::array<std::uint8_t, 4> Bytes(Color c) {
    return c.ToBytes();
}

void ExpectAt(const UiVertex& v, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(v.position.x, expected.x, tolerance);
    EXPECT_NEAR(v.position.y, expected.y, tolerance);
}

TEST_F(NavalGraphicTest, VertexAndTriangleCountsAreFixedByShape) {
    struct Case {
        const char* name;
        NavalShape shape;
        NavalIcon icon;
        float progress;
        int vertices;
        int triangles;
    };
    // Icons: four vertices and two triangles a line; a Circle is 40 lines.
    const Case cases[] = {
        {"disc", NavalShape::Disc, NavalIcon::Helm, 1.0f, 161, 240},
        {"rounded", NavalShape::Rounded, NavalIcon::Helm, 1.0f, 89, 132},
        {"full ring", NavalShape::Ring, NavalIcon::Helm, 1.0f, 194, 192},
        {"half ring", NavalShape::Ring, NavalIcon::Helm, 0.5f, 98, 96},
        {"sliver of ring", NavalShape::Ring, NavalIcon::Helm, 0.001f, 4, 2},
        {"empty ring", NavalShape::Ring, NavalIcon::Helm, 0.0f, 4, 2},
        {"helm: two circles and 8 spokes", NavalShape::Icon, NavalIcon::Helm, 1.0f, 88 * 4, 88 * 2},
        {"compass: 8 ticks", NavalShape::Icon, NavalIcon::Compass, 1.0f, 32, 16},
        {"ship: 11 lines", NavalShape::Icon, NavalIcon::Ship, 1.0f, 44, 22},
        {"cannon: 5 lines and a 24-line wheel", NavalShape::Icon, NavalIcon::Cannon, 1.0f, 29 * 4, 29 * 2},
        {"burst: the cannon and 3 sparks", NavalShape::Icon, NavalIcon::Burst, 1.0f, 32 * 4, 32 * 2},
        {"dash: 6 lines", NavalShape::Icon, NavalIcon::Dash, 1.0f, 24, 12},
        {"pause: 2 bars", NavalShape::Icon, NavalIcon::Pause, 1.0f, 8, 4},
        {"play: 3 lines", NavalShape::Icon, NavalIcon::Play, 1.0f, 12, 6},
        {"coin: two circles and a cross", NavalShape::Icon, NavalIcon::Coin, 1.0f, 82 * 4, 82 * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavalGraphic& g = Make(c.shape, {120, 80});
        g.SetIcon(c.icon);
        g.SetProgress(c.progress);
        const VertexList& mesh = g.Vertices();
        EXPECT_EQ(mesh.VertexCount(), c.vertices);
        EXPECT_EQ(mesh.TriangleCount(), c.triangles);
        for (std::uint32_t index : mesh.Indices()) ASSERT_LT(index, static_cast<std::uint32_t>(c.vertices));
    }
}

TEST_F(NavalGraphicTest, RingSweepsClockwiseFromTheTopAsFarAsItsProgress) {
    // 100 x 100: outer radius 50, inner 50 - 4.
    NavalGraphic& ring = Make(NavalShape::Ring, {100, 100});
    ring.thickness = 4.0f;
    ring.SetProgress(0.5f);  // 48 segments: the right half
    const auto& v = ring.Vertices().Vertices();
    ASSERT_EQ(v.size(), 98u);
    ExpectAt(v[0], {0, 50});    // step 0 outer: the top
    ExpectAt(v[1], {0, 46});    // step 0 inner
    ExpectAt(v[48], {50, 0});   // step 24 outer: a quarter turn clockwise, the right
    ExpectAt(v[96], {0, -50});  // step 48 outer: the bottom
    ExpectAt(v[97], {0, -46});
    for (size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(v[i].position.x, -1e-3f);
        EXPECT_NEAR(glm::length(v[i].position), i % 2 == 0 ? 50.0f : 46.0f, 1e-3f);
    }
    // Step i's quad: outer and inner of the step before, then of this one.
    const auto& idx = ring.Vertices().Indices();
    EXPECT_EQ((std::vector<std::uint32_t>(idx.begin(), idx.begin() + 6)),
              (std::vector<std::uint32_t>{0, 2, 1, 1, 2, 3}));
}

TEST_F(NavalGraphicTest, FilledShapesFanFromTheCentreAndFadeOutOverAFringe) {
    // A disc in a 300 x 200 rectangle has the shorter side's radius 100, starting at its rightmost point.
    NavalGraphic& disc = Make(NavalShape::Disc, {300, 200});
    const auto& v = disc.Vertices().Vertices();
    ExpectAt(v[0], {0, 0});
    ExpectAt(v[1], {100, 0});
    ExpectAt(v[21], {0, 100});     // 20 points of 4.5 degrees: a quarter turn counterclockwise
    ExpectAt(v[81], {100.9f, 0});  // fringe of point 0, 0.9 further out
    EXPECT_EQ(v[81].color[3], 0);
    EXPECT_EQ(v[1].color[3], 255);
    const auto& idx = disc.Vertices().Indices();
    // The fan's last triangle closes back onto the first outline point.
    EXPECT_EQ(idx[3 * 79 + 0], 0u);
    EXPECT_EQ(idx[3 * 79 + 1], 80u);
    EXPECT_EQ(idx[3 * 79 + 2], 1u);
    // The strip's last quad joins the last outline point and its fringe to the first ones.
    const std::vector<std::uint32_t> lastQuad(idx.end() - 6, idx.end());
    EXPECT_EQ(lastQuad, (std::vector<std::uint32_t>{80, 160, 81, 80, 81, 1}));
}

TEST_F(NavalGraphicTest, RoundedCornersClampToHalfTheShorterSide) {
    struct Case {
        const char* name;
        Vec2 size;
        float cornerRadius;
        Vec2 point0;   // outline point 0: the top-right arc's rightmost point
        Vec2 point10;  // the same arc's last point, at its top
        Vec2 point11;  // the top-left arc's first point
    };
    const Case cases[] = {
        {"panel", {392, 136}, 28, {196, 40}, {168, 68}, {-168, 68}},
        {"pill: radius above half the height", {200, 40}, 50, {100, 0}, {80, 20}, {-80, 20}},
        {"sharp: corner points coincide", {200, 40}, 0, {100, 20}, {100, 20}, {-100, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavalGraphic& g = Make(NavalShape::Rounded, c.size);
        g.cornerRadius = c.cornerRadius;
        g.SetVerticesDirty();
        const auto& v = g.Vertices().Vertices();
        ExpectAt(v[1], c.point0);
        ExpectAt(v[11], c.point10);
        ExpectAt(v[12], c.point11);
    }
}

TEST_F(NavalGraphicTest, RoundedFringeLeansAwayFromTheCentreNotAlongTheEdge) {
    // On a wide panel the fringe of the right edge's top end points up a little as well as out.
    NavalGraphic& g = Make(NavalShape::Rounded, {400, 100});
    g.cornerRadius = 0.0f;
    g.SetVerticesDirty();
    const auto& v = g.Vertices().Vertices();
    const Vec2 corner = v[1].position;  // (200, 50)
    const Vec2 fringe = v[45].position;
    const Vec2 expected = corner + glm::normalize(corner) * 0.9f;
    ExpectAt(v[45], expected);
    EXPECT_GT(fringe.y, corner.y);
}

TEST_F(NavalGraphicTest, ColoursRunFromBottomToTopAndAFlatRectangleTakesTheBottom) {
    const Color top{1.0f, 0.5f, 0.0f, 1.0f};
    const Color bottom{0.0f, 0.5f, 1.0f, 0.5f};
    NavalGraphic& bar = Make(NavalShape::Rounded, {200, 100});
    bar.bottom = bottom;
    bar.SetColor(top);
    const auto& v = bar.Vertices().Vertices();
    EXPECT_EQ(v[0].color, Bytes(LerpColor(bottom, top, 0.5f)));  // the centre, half way up
    EXPECT_EQ(v[11].color, Bytes(top));                          // top-right arc's top point
    EXPECT_EQ(v[34].color, Bytes(bottom));                       // bottom-right arc's bottom point

    NavalGraphic& flat = Make(NavalShape::Disc, {200, 0});
    flat.bottom = bottom;
    flat.SetColor(top);
    for (const UiVertex& vertex : flat.Vertices().Vertices())
        EXPECT_EQ((std::array<std::uint8_t, 3>{vertex.color[0], vertex.color[1], vertex.color[2]}),
                  (std::array<std::uint8_t, 3>{0, 128, 255}));
}

TEST_F(NavalGraphicTest, IconsStretchWithTheRectangleWhileStrokesFollowTheShorterSide) {
    NavalGraphic& pause = Make(NavalShape::Icon, {200, 100});
    pause.SetIcon(NavalIcon::Pause);
    const auto& v = pause.Vertices().Vertices();
    // Left bar from (-0.32, -0.65) to (-0.32, 0.65): x stretched by 100, y by 50; 0.22 of 100 wide.
    ExpectAt(v[0], {-32 + 11, -32.5f});
    ExpectAt(v[1], {-32 - 11, -32.5f});
    ExpectAt(v[2], {-32 - 11, 32.5f});
    ExpectAt(v[3], {-32 + 11, 32.5f});
}

TEST_F(NavalGraphicTest, SettersRebuildOnlyForANewValue) {
    NavalGraphic& g = Make(NavalShape::Ring, {100, 100});
    g.Vertices();
    const int built = g.RebuildCount();
    struct Step {
        const char* name;
        std::function<void()> write;
        float progress;
        int rebuilds;  // since the first build
    };
    const Step steps[] = {
        {"1.5 clamps to the stored 1", [&] { g.SetProgress(1.5f); }, 1.0f, 0},
        {"-0.2 clamps to 0", [&] { g.SetProgress(-0.2f); }, 0.0f, 1},
        {"0 again", [&] { g.SetProgress(0.0f); }, 0.0f, 1},
        {"not a number leaves it", [&] { g.SetProgress(std::nanf("")); }, 0.0f, 1},
        {"the current icon", [&] { g.SetIcon(NavalIcon::Helm); }, 0.0f, 1},
        {"another icon", [&] { g.SetIcon(NavalIcon::Play); }, 0.0f, 2},
        {"a public field marks nothing", [&] { g.thickness = 9.0f; }, 0.0f, 2},
        {"the same colour", [&] { g.SetColor(Color::White()); }, 0.0f, 2},
        {"a new colour", [&] { g.SetColor(Color::Black()); }, 0.0f, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.write();
        g.Vertices();
        EXPECT_EQ(g.Progress(), s.progress);
        EXPECT_EQ(g.RebuildCount() - built, s.rebuilds);
    }
}

TEST_F(NavalGraphicTest, HitTestsFollowTheDrawnShape) {
    // Four 200 x 100 targets side by side across the screen's middle row (centres x = 200, 600, ...).
    struct Target {
        NavalShape shape;
        float x;
    };
    const Target targets[] = {{NavalShape::Disc, -600},
                              {NavalShape::Ring, -200},
                              {NavalShape::Rounded, 200},
                              {NavalShape::Icon, 600}};
    for (const Target& t : targets) {
        NavalGraphic& g = Make(t.shape, {200, 100}, {t.x, 0});
        g.cornerRadius = 30.0f;
        g.thickness = 5.0f;
    }
    struct Case {
        const char* name;
        Vec2 screen;
        bool hit;
    };
    const Case cases[] = {
        {"disc centre", {200, 450}, true},
        {"disc edge, 50 right of the centre", {250, 450}, true},
        {"disc square, outside the circle", {290, 450}, false},
        {"disc corner", {295, 495}, false},
        {"ring hole", {600, 450}, true},
        {"ring band", {600, 498}, true},
        {"ring square, outside the circle", {680, 450}, false},
        {"rounded straight edge", {1000, 499}, true},
        {"rounded corner outside the arc", {1098, 498}, false},
        {"rounded corner on the arc's inside", {1085, 485}, true},
        {"icon corner", {1498, 498}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Raycast(ui.driver.GetScene(), c.screen) != nullptr, c.hit);
    }
}

}  // namespace
