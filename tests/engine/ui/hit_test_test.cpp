#include "engine/ui/raycast.h"

#include <gtest/gtest.h>

#include "engine/text/nanum_font_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/flat_image.h"
#include "engine/ui/text_label.h"
#include "ui_scene_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

// A custom shape: a disc filling the shorter side, drawn as a fan and hit only inside its circle.
class Disc final : public Graphic {
public:
    bool HitTest(Vec2 local) const override {
        const UnitRect r = Rect().Rect();
        const float radius = std::min(r.width, r.height) * 0.5f;
        const Vec2 d = local - r.Center();
        return glm::dot(d, d) <= radius * radius;
    }

protected:
    void OnPopulateMesh(VertexList& mesh) override {
        const UnitRect r = BuiltLayout().rect;
        const float radius = std::min(r.width, r.height) * 0.5f;
        mesh.AddVertex(r.Center(), GetColor());
        for (int k = 0; k < 16; ++k) {
            const float a = static_cast<float>(k) * Pi / 8.0f;
            mesh.AddVertex(r.Center() + Vec2(std::cos(a), std::sin(a)) * radius, GetColor());
            mesh.AddTriangle(0, k + 1, (k + 1) % 16 + 1);
        }
    }
};

template <class T>
T& AddGraphic(Scene& scene, const char* name, Transform& parent, Vec2 position, Vec2 size) {
    return MakeAnchoredRect(scene, name, parent, {0.5f, 0.5f}, position, size).Object().AddComponent<T>();
}

const char* NameOf(Graphic* g) {
    return g ? g->Object().Name().c_str() : "nothing";
}

// On a 1600 x 900 screen, centre (800, 450):
//   backdrop: the left half of the screen, a plain rectangle;
//   disc: 200 x 200 at the centre, its circle only;
//   caption: a label over the disc, not a hit-test target;
//   ghost: over everything, under a group that lets hits through;
//   hidden: over everything, inactive; off: over everything, hit testing switched off.
class HitTests : public ::testing::Test {
protected:
    UiScene ui{[](Scene& scene, Transform& canvas) {
        MakeRect(scene, "backdrop", canvas, {0, 0}, {0.5f, 1}).Object().AddComponent<FlatImage>();
        AddGraphic<Disc>(scene, "disc", canvas, {0, 0}, {200, 200});
        AddGraphic<TextLabel>(scene, "caption", canvas, {0, 0}, {200, 60}).SetFont(NanumGothic());
        auto& ghost = AddGraphic<FlatImage>(scene, "ghost", canvas, {0, 0}, {1600, 900});
        ghost.Object().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
        AddGraphic<FlatImage>(scene, "hidden", canvas, {0, 0}, {1600, 900}).Object().SetActive(false);
        AddGraphic<FlatImage>(scene, "off", canvas, {0, 0}, {1600, 900}).SetRaycastTarget(false);
    }};
};

TEST_F(HitTests, TopMostTargetWhoseShapeContainsThePoint) {
    struct Case {
        Vec2 point;
        const char* expected;
    };
    const Case cases[] = {
        {{800, 450}, "disc"},      // centre, under the caption that is no target
        {{899, 450}, "disc"},      // just inside the circle's right edge
        {{880, 530}, "nothing"},   // inside the disc's square, outside its circle, right half
        {{720, 530}, "backdrop"},  // the same corner on the left falls through to the backdrop
        {{100, 100}, "backdrop"},  // plain rectangle
        {{1500, 800}, "nothing"},  // nothing there but the ghost, the hidden and the switched off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_STREQ(NameOf(Raycast(ui.driver.GetScene(), c.point)), c.expected);
    }
}

TEST_F(HitTests, LaterSiblingsAreOnTopAndSetAsLastSiblingRaisesOne) {
    Scene& scene = ui.driver.GetScene();
    Transform& canvas = ui.canvas->GetTransform();
    auto& a = AddGraphic<FlatImage>(scene, "a", canvas, {400, 0}, {100, 100});
    AddGraphic<FlatImage>(scene, "b", canvas, {400, 0}, {100, 100});
    EXPECT_STREQ(NameOf(Raycast(scene, {1200, 450})), "b");
    a.Rect().SetAsLastSibling();
    EXPECT_STREQ(NameOf(Raycast(scene, {1200, 450})), "a");
    // A disabled graphic takes no part, however high it is.
    a.SetEnabled(false);
    EXPECT_STREQ(NameOf(Raycast(scene, {1200, 450})), "b");
}

TEST_F(HitTests, AGroupThatStopsBlockingFreesEverythingBelowIt) {
    Scene& scene = ui.driver.GetScene();
    LayoutRect& panel =
        MakeAnchoredRect(scene, "panel", ui.canvas->GetTransform(), {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto& group = panel.Object().AddComponent<CanvasGroup>();
    AddGraphic<FlatImage>(scene, "card", panel.GetTransform(), {0, 0}, {300, 300});
    EXPECT_STREQ(NameOf(Raycast(scene, {800, 450})), "card");
    group.SetBlocksRaycasts(false);
    EXPECT_STREQ(NameOf(Raycast(scene, {800, 450})), "disc");
    // A disabled group counts for nothing.
    group.SetEnabled(false);
    EXPECT_STREQ(NameOf(Raycast(scene, {800, 450})), "card");
}

}  // namespace
