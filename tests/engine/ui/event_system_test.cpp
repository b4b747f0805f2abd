#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/ui/flat_image.h"
#include "ui_scene_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

using Lines = std::vector<std::string>;

// Logs every pointer call as "<object> <event> <pointer id>".
class Recorder final : public Behaviour,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler,
                       public PointerEnterHandler,
                       public PointerExitHandler,
                       public DragHandler {
public:
    explicit Recorder(Lines& lines) : log(lines) {}
    void OnPointerDown(const PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Add("click", e); }
    void OnPointerEnter(const PointerEventData& e) override { Add("enter", e); }
    void OnPointerExit(const PointerEventData& e) override { Add("exit", e); }
    void OnDrag(const PointerEventData& e) override { Add("drag", e); }

private:
    void Add(const char* what, const PointerEventData& e) {
        log.push_back(Object().Name() + " " + what + " " + std::to_string(e.pointerId));
    }
    Lines& log;
};

// Left "a" and right "b", each 200 x 200 around (500, 450) and (1100, 450); "blocker" over the top
// half of "b" with no handlers; "child" a plain graphic inside "a" that handles nothing itself.
class PointerRouting : public ::testing::Test {
protected:
    Lines log;
    UiScene ui{[this](Scene& scene, Transform& canvas) {
        for (auto [name, x] : {std::pair{"a", -300.0f}, std::pair{"b", 300.0f}}) {
            LayoutRect& r = MakeAnchoredRect(scene, name, canvas, {0.5f, 0.5f}, {x, 0}, {200, 200});
            r.Object().AddComponent<FlatImage>();
            r.Object().AddComponent<Recorder>(log);
        }
        MakeAnchoredRect(scene, "blocker", canvas, {0.5f, 0.5f}, {300, 50}, {200, 100})
            .Object()
            .AddComponent<FlatImage>();
        MakeAnchoredRect(scene, "child", scene.Find("a")->GetTransform(), {0.5f, 0.5f}, {0, 0}, {50, 50})
            .Object()
            .AddComponent<FlatImage>();
    }};

    Lines Step() {
        ui.driver.Step();
        return std::exchange(log, {});
    }
};

TEST_F(PointerRouting, TwoFingersAreRoutedIndependently) {
    HeadlessDriver& d = ui.driver;
    d.PointerDown(0, {450, 420});
    d.PointerDown(1, {1100, 380});
    EXPECT_EQ(Step(), (Lines{"a enter 0", "a down 0", "b enter 1", "b down 1"}));
    // Finger 0 slides onto b: it leaves a, enters b, and its drags still go to a.
    d.PointerMove(0, {1150, 400});
    EXPECT_EQ(Step(), (Lines{"a exit 0", "b enter 0", "a drag 0"}));
    // Released over b: a hears the release of its press, and nobody a click.
    d.PointerUp(0, {1150, 400});
    EXPECT_EQ(Step(), (Lines{"a up 0", "b exit 0"}));
    d.PointerUp(1, {1090, 390});
    EXPECT_EQ(Step(), (Lines{"b up 1", "b click 1", "b exit 1"}));
}

TEST_F(PointerRouting, ReleaseOutsideThePressedObjectIsAnUpWithoutAClick) {
    HeadlessDriver& d = ui.driver;
    d.PointerDown(0, {500, 450});  // on the child: handled by a, the nearest handler above it
    d.PointerMove(0, {200, 100});
    d.PointerUp(0, {200, 100});
    EXPECT_EQ(Step(), (Lines{"a enter 0", "a down 0", "a exit 0", "a drag 0", "a up 0"}));
    // Leaving and coming back before the release still clicks.
    d.PointerDown(0, {500, 450});
    d.PointerMove(0, {200, 100});
    d.PointerMove(0, {480, 430});
    d.PointerUp(0, {480, 430});
    EXPECT_EQ(Step(), (Lines{"a enter 0", "a down 0", "a exit 0", "a drag 0", "a enter 0", "a drag 0",
                             "a up 0", "a click 0", "a exit 0"}));
}

TEST_F(PointerRouting, AHitWithNoHandlerStopsThePointer) {
    HeadlessDriver& d = ui.driver;
    d.PointerDown(0, {1100, 480});  // on the blocker, over b
    d.PointerUp(0, {1100, 480});
    EXPECT_TRUE(Step().empty());
    d.PointerDown(0, {1100, 380});  // the lower half of b is uncovered
    EXPECT_EQ(Step(), (Lines{"b enter 0", "b down 0"}));
    EXPECT_TRUE(EventSystem::Current()->PointerPressedInterface(0));
    d.PointerUp(0, {1100, 380});
    Step();
    d.PointerDown(2, {50, 50});  // empty screen
    Step();
    EXPECT_FALSE(EventSystem::Current()->PointerPressedInterface(2));
}

TEST_F(PointerRouting, TheMouseKeepsHoveringAfterItsRelease) {
    HeadlessDriver& d = ui.driver;
    d.PointerDown(MousePointerId, {500, 450});
    d.PointerUp(MousePointerId, {500, 450});
    EXPECT_EQ(Step(), (Lines{"a enter -1", "a down -1", "a up -1", "a click -1"}));
    d.PointerMove(MousePointerId, {1100, 380});
    EXPECT_EQ(Step(), (Lines{"a exit -1", "b enter -1"}));
}

TEST_F(PointerRouting, DisabledHandlersHearNothingAndTheEventDoesNotPassThem) {
    ui.driver.GetScene().Find("a")->GetComponent<Recorder>()->SetEnabled(false);
    ui.driver.PointerDown(0, {500, 450});
    ui.driver.PointerUp(0, {500, 450});
    EXPECT_TRUE(Step().empty());
}

TEST(EventSystemSetup, OnlyTheFirstEventSystemRoutes) {
    Lines log;
    UiScene ui([&](Scene& scene, Transform& canvas) {
        scene.CreateObject("Second Event System").AddComponent<EventSystem>();
        LayoutRect& r = MakeAnchoredRect(scene, "a", canvas, {0.5f, 0.5f}, {0, 0}, {200, 200});
        r.Object().AddComponent<FlatImage>();
        r.Object().AddComponent<Recorder>(log);
    });
    ui.driver.PointerDown(0, {800, 450});
    ui.driver.Step();
    EXPECT_EQ(log, (Lines{"a enter 0", "a down 0"}));
    // The first one gone, the second takes over at once.
    Scene& scene = ui.driver.GetScene();
    scene.Destroy(*scene.Find("Event System"));
    ui.driver.Step();
    log.clear();
    ui.driver.PointerUp(0, {800, 450});
    ui.driver.PointerDown(1, {800, 450});
    ui.driver.Step();
    EXPECT_EQ(log, (Lines{"a enter 1", "a down 1"}));
}

}  // namespace
