/*
 * Builds small interface scenes at chosen screen sizes and compares the rectangles the layout
 * yields with figures worked out by hand. A builder callback places the rectangles, and the test
 * then queries them in screen pixels, measured from the bottom-left with y upwards. Two mappings
 * are combined in those figures: anchors pick a point or span of the parent, and the canvas scale
 * turns interface units into pixels. The parameterised cases cover both together, while the later
 * tests take scale factor, offsets, local scale and point conversion one at a time.
 */
#include "engine/ui/layout_rect.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "ui_scene_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

struct ScreenShape {
    const char* name;
    int width;
    int height;
    // In screen pixels, unlike the sizes in Element, so a notch doesn't grow or shrink with the
    // canvas scale.
    PixelRect safeArea;
};

constexpr ScreenShape Desktop{"16:9 desktop", 1920, 1080, {0.0f, 0.0f, 1920.0f, 1080.0f}};
constexpr ScreenShape NotchedPhone{"20:9 phone, left notch", 2400, 1080, {132.0f, 0.0f, 2268.0f, 1080.0f}};
constexpr ScreenShape Tablet{"4:3 tablet", 2048, 1536, {0.0f, 0.0f, 2048.0f, 1536.0f}};

// Position and size are in interface units. With equal anchors, size is the whole size; where the
// anchors differ on an axis, it is added to the span between them, so zero means an exact fit.
struct Element {
    const char* name;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 position;
    Vec2 size;
};

constexpr Element TopLeftPlate{"top-left plate", {0, 1}, {0, 1}, {220, -90}, {392, 136}};
constexpr Element BottomRightButton{"bottom-right button", {1, 0}, {1, 0}, {-126, 137}, {190, 190}};
constexpr Element CentredLabel{"centred label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -115}, {210, 42}};
constexpr Element FullStretch{"stretched over safe area", {0, 0}, {1, 1}, {0, 0}, {0, 0}};
// Stretched across but not upwards: the width follows the parent, the height is 76, and a centre
// 38 above the bottom edge puts the lower edge at 0.
constexpr Element BottomBar{"bottom bar", {0, 0}, {1, 0}, {0, 38}, {0, 76}};

struct LayoutCase {
    ScreenShape screen;
    Element element;
    UnitRect expected;  // screen pixels
};

// GoogleTest prints a failing parameter through this operator, which it finds by
// argument-dependent lookup, so it has to stay in the same namespace as LayoutCase.
std::ostream& operator<<(std::ostream& out, const LayoutCase& c) {
    return out << c.screen.name << " / " << c.element.name;
}

class AnchoredLayout : public ::testing::TestWithParam<LayoutCase> {};

// The element hangs under a "Safe Area" rectangle fitted to the screen's safe area by its anchors,
// as the battle screen is built; the bar is stretched first and then given its height and position.
TEST_P(AnchoredLayout, PlacesTheRectangleOnScreen) {
    const LayoutCase& c = GetParam();
    LayoutRect* element = nullptr;
    UiScene ui(
        [&](Scene& scene, Transform& canvas) {
            Screen::SetSafeArea(c.screen.safeArea);
            const float w = static_cast<float>(c.screen.width);
            const float h = static_cast<float>(c.screen.height);
            const PixelRect a = c.screen.safeArea;
            LayoutRect& safe = MakeRect(scene, "Safe Area", canvas, {0, 0}, {1, 1});
            // Dividing by the screen size turns pixels into anchor fractions. On the notched phone
            // the left anchor is 132 / 2400 = 0.055 and the right one (132 + 2268) / 2400 = 1.
            safe.SetAnchorMin({a.x / w, a.y / h});
            safe.SetAnchorMax({(a.x + a.width) / w, (a.y + a.height) / h});
            element = &MakeRect(scene, c.element.name, safe.GetTransform(), c.element.anchorMin,
                                c.element.anchorMax, c.element.position, c.element.size);
            // Holds for the bottom bar alone: the full stretch has differing anchors too, but its
            // zero size leaves nothing to add.
            if (c.element.anchorMin != c.element.anchorMax && c.element.size != Vec2(0.0f)) {
                element->SetSizeDelta(c.element.size);
                element->SetAnchoredPosition(c.element.position);
            }
        },
        c.screen.width, c.screen.height);
    const UnitRect r = element->ScreenRect();
    // The expected values are rounded to two decimals, hence the tolerance.
    EXPECT_NEAR(r.x, c.expected.x, 0.01f);
    EXPECT_NEAR(r.y, c.expected.y, 0.01f);
    EXPECT_NEAR(r.width, c.expected.width, 0.01f);
    EXPECT_NEAR(r.height, c.expected.height, 0.01f);
}

// Desktop has scale 1.2. The top-left plate's centre is (220 * 1.2, 1080 - 90 * 1.2) = (264, 972)
// and its size 470.4 x 163.2, so its corner is (264 - 235.2, 972 - 81.6) = (28.8, 890.4). The
// phone's scale is about 1.3416 and the tablet's about 1.4780.
INSTANTIATE_TEST_SUITE_P(
    ThreeScreens, AnchoredLayout,
    ::testing::Values(LayoutCase{Desktop, TopLeftPlate, {28.80f, 890.40f, 470.40f, 163.20f}},
                      LayoutCase{Desktop, BottomRightButton, {1654.80f, 50.40f, 228.00f, 228.00f}},
                      LayoutCase{Desktop, CentredLabel, {834.00f, 376.80f, 252.00f, 50.40f}},
                      LayoutCase{Desktop, FullStretch, {0.0f, 0.0f, 1920.0f, 1080.0f}},
                      LayoutCase{Desktop, BottomBar, {0.0f, 0.0f, 1920.0f, 91.20f}},
                      LayoutCase{NotchedPhone, TopLeftPlate, {164.20f, 868.02f, 525.92f, 182.46f}},
                      LayoutCase{NotchedPhone, BottomRightButton, {2103.50f, 56.35f, 254.91f, 254.91f}},
                      LayoutCase{NotchedPhone, CentredLabel, {1125.13f, 357.54f, 281.74f, 56.35f}},
                      LayoutCase{NotchedPhone, FullStretch, {132.0f, 0.0f, 2268.0f, 1080.0f}},
                      LayoutCase{NotchedPhone, BottomBar, {132.0f, 0.0f, 2268.0f, 101.96f}},
                      LayoutCase{Tablet, TopLeftPlate, {35.47f, 1302.47f, 579.38f, 201.01f}},
                      LayoutCase{Tablet, BottomRightButton, {1721.36f, 62.08f, 280.82f, 280.82f}},
                      LayoutCase{Tablet, CentredLabel, {868.81f, 566.99f, 310.38f, 62.08f}},
                      LayoutCase{Tablet, FullStretch, {0.0f, 0.0f, 2048.0f, 1536.0f}},
                      LayoutCase{Tablet, BottomBar, {0.0f, 0.0f, 2048.0f, 112.33f}}));

// The scale is (width / 1600)^(1 - match) * (height / 900)^match. For 2400 x 1080 the ratios are
// 1.5 and 1.2: match 0 gives the first, match 1 the second, and 0.5 gives sqrt(1.8) = 1.3416.
TEST(CanvasScaler, InterpolatesWidthAndHeightRatiosLogarithmically) {
    struct Case {
        int width;
        int height;
        float match;
        float expected;
    };
    const Case cases[] = {
        {1600, 900, 0.5f, 1.0f},         {3200, 900, 0.5f, 1.41421356f},  // sqrt(2 * 1)
        {2400, 1080, 0.5f, 1.34164079f}, {2400, 1080, 0.0f, 1.5f},
        {2400, 1080, 1.0f, 1.2f},        {0, 0, 0.5f, 1.0f},  // no area: reference size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " match " << c.match);
        UiScene ui(
            [&](Scene&, Transform& canvas) {
                canvas.Object().GetComponent<Canvas>()->SetMatchWidthOrHeight(c.match);
            },
            c.width, c.height);
        EXPECT_NEAR(ui.canvas->ScaleFactor(), c.expected, 1e-5f);
        // The canvas's own rectangle is always the whole screen.
        const UnitRect r = ui.canvas->Rect().ScreenRect();
        EXPECT_NEAR(r.width, static_cast<float>(c.width), 1e-3f);
        EXPECT_NEAR(r.height, static_cast<float>(c.height), 1e-3f);
    }
}

TEST(LayoutRectOffsets, EachOffsetMovesOnlyItsOwnEdge) {
    LayoutRect* rect = nullptr;
    UiScene ui([&](Scene& scene, Transform& canvas) {
        rect = &MakeAnchoredRect(scene, "r", canvas, {0.5f, 0.5f}, {10, 20}, {100, 50});
    });
    rect->SetOffsetMin({-60, -30});  // bottom-left corner from (-40, -5) to (-60, -30)
    // The top-right corner stays at (60, 45), so the size is 60 + 60 by 45 + 30.
    EXPECT_EQ(rect->Rect().Size(), Vec2(120, 75));
    EXPECT_EQ(rect->OffsetMax(), Vec2(60, 45));
    rect->SetOffsetMax({80, 45});
    EXPECT_EQ(rect->OffsetMin(), Vec2(-60, -30));
    EXPECT_EQ(rect->Rect().Size(), Vec2(140, 75));
    // Anchors apart and both offsets zero: the rectangle is its anchors' box whatever its pivot.
    rect->SetPivot({0.0f, 1.0f});
    rect->SetAnchorMin({0.25f, 0.0f});
    rect->SetAnchorMax({0.75f, 0.5f});
    // Both offsets have to be set, since each moves one corner only. On the 1600 x 900 canvas the
    // anchors then span x from 400 to 1200 and y from 0 to 450.
    rect->SetOffsetMin(Vec2(0.0f));
    rect->SetOffsetMax(Vec2(0.0f));
    const UnitRect r = rect->ScreenRect();
    EXPECT_FLOAT_EQ(r.x, 400.0f);
    EXPECT_FLOAT_EQ(r.y, 0.0f);
    EXPECT_FLOAT_EQ(r.width, 800.0f);
    EXPECT_FLOAT_EQ(r.height, 450.0f);
}

TEST(LayoutRectScale, AppliesAboutThePivotAndIsInheritedByChildren) {
    LayoutRect* parent = nullptr;
    LayoutRect* child = nullptr;
    UiScene ui([&](Scene& scene, Transform& canvas) {
        parent = &MakeAnchoredRect(scene, "parent", canvas, {0.5f, 0.5f}, {100, 0}, {200, 100});
        child = &MakeAnchoredRect(scene, "child", parent->GetTransform(), {1, 1}, {-10, -10}, {20, 20});
    });
    // Unscaled: the child sits 10 units in from the parent's top-right corner (1000, 500).
    EXPECT_EQ(child->ScreenRect(), (UnitRect{980, 480, 20, 20}));
    parent->GetTransform().SetLocalScale({2.0f, 0.5f, 1.0f});
    // The parent grows about its centre (900, 450) and takes the child along.
    EXPECT_EQ(parent->ScreenRect(), (UnitRect{700, 425, 400, 50}));
    // The child's centre was (90, 40) from the parent's pivot. Scaling makes that (180, 20), so
    // the centre lands on (1080, 470) with a size of 40 x 10.
    EXPECT_EQ(child->ScreenRect(), (UnitRect{1060, 465, 40, 10}));
}

TEST(LayoutRectConversion, ScreenPointToLocalPointIsRelativeToThePivot) {
    LayoutRect* rect = nullptr;
    UiScene ui(
        [&](Scene& scene, Transform& canvas) {
            rect = &MakeAnchoredRect(scene, "r", canvas, {0, 0}, {150, 145}, {210, 210});
        },
        3200, 1800);  // two pixels per unit
    EXPECT_EQ(rect->ScreenToLocal({300, 290}), Vec2(0, 0));
    // The pivot is at pixel (300, 290), so the point lies (130, -100) pixels away, which is halved
    // to units.
    EXPECT_EQ(rect->ScreenToLocal({430, 190}), Vec2(65, -50));
    EXPECT_EQ(rect->LocalToScreen({65, -50}), Vec2(430, 190));
    // Half the width is 105 units or 210 pixels, so the right edge falls between these two probes.
    EXPECT_TRUE(rect->ContainsScreenPoint({300 + 209, 290}));
    EXPECT_FALSE(rect->ContainsScreenPoint({300 + 211, 290}));
    // A zero scale can't be inverted: the conversion yields no point, and even the pivot's own
    // pixel counts as outside.
    rect->GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(rect->ScreenToLocal({300, 290}).has_value());
    EXPECT_FALSE(rect->ContainsScreenPoint({300, 290}));
}

}  // namespace
