/*
 * Checks how a button's scale eases down to 0.94 while it is pressed and back to 1 afterwards.
 * Pointer events are queued, the driver steps frames of a chosen length, and the component's local
 * scale is compared with a value worked out here or with the size it should settle at. The tests
 * also cover what starts a hold and what ends it: lifting, sliding off and hiding the object.
 */
#include "hud/naval_button_feel.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/flat_image.h"
#include "engine/ui/ui_scene_fixture.h"

using namespace engine;
using namespace engine::testing;
using Korvane::NavalButtonFeel;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// A 200 x 200 button at the centre of a 1600 x 900 screen.
class ButtonFeelTest : public ::testing::Test {
protected:
    // Both pointers come before ui so that their null initialisers run before the scene builder
    // assigns them.
    Button* button = nullptr;
    NavalButtonFeel* feel = nullptr;
    UiScene ui{[this](Scene& scene, Transform& canvas) {
        SceneObject& object =
            MakeAnchoredRect(scene, "button", canvas, {0.5f, 0.5f}, {0, 0}, {200, 200}).Object();
        object.AddComponent<FlatImage>();
        button = &object.AddComponent<Button>();
        feel = &object.AddComponent<NavalButtonFeel>();
    }};
    HeadlessDriver& d = ui.driver;

    float Scale() const { return feel->GetTransform().LocalScale().x; }
    // The scale after one more frame of the given length heading for target.
    static float Toward(float scale, float target, float seconds) {
        // Each frame closes 22 x seconds of the remaining gap, at most all of it. From 1 towards
        // 0.94, a 1/60 s frame closes 0.367 of 0.06 and gives 0.978; a 0.1 s frame would close 2.2
        // times the gap, so it lands on 0.94 without overshooting.
        return scale + (target - scale) * std::clamp(seconds * 22.0f, 0.0f, 1.0f);
    }
};

TEST_F(ButtonFeelTest, ShrinksWhileHeldAndSpringsBackEachFrameInUnscaledTime) {
    Time::SetTimeScale(0.0f);  // a paused battle: the feel runs on
    d.PointerDown(0, {800, 450});
    float expected = 1.0f;
    struct Step {
        float seconds;
        float target;
    };
    // Held for three frames and one long one, then released.
    const Step steps[] = {{Frame, 0.94f}, {Frame, 0.94f}, {Frame, 0.94f}, {0.1f, 0.94f},
                          {Frame, 1.0f},  {Frame, 1.0f},  {0.05f, 1.0f}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        // Step 4 is the first one heading for 1, so the release is queued just before it.
        if (i == 4) d.PointerUp(0, {800, 450});
        d.Step(steps[i].seconds);
        expected = Toward(expected, steps[i].target, steps[i].seconds);
        EXPECT_NEAR(Scale(), expected, 1e-6f);
        EXPECT_EQ(feel->GetTransform().LocalScale(), Vec3(Scale()));  // all three axes
    }
    // The last step closes 0.05 x 22 = 1.1 of the gap, clamped to 1, so the scale arrives at full
    // size.
    EXPECT_NEAR(Scale(), 1.0f, 1e-6f);
    // The time scale is global and would otherwise stay at zero for later tests.
    Time::SetTimeScale(1.0f);
}

// Each event, then half a second of frames: where the scale has settled.
TEST_F(ButtonFeelTest, HoldsOnlyFromAPressOnAUsableButtonUntilTheFingerLiftsOrLeaves) {
    struct Event {
        const char* name;
        std::function<void()> happen;
        float settled;
    };
    const Vec2 on{800, 450};
    const Vec2 off{100, 100};
    // Each event starts from the state the previous one left. Usability matters only at the moment
    // of the press: losing it mid-hold keeps 0.94. Sliding off ends the hold for good, so coming
    // back without a new press stays at 1.
    const Event events[] = {
        {"pressed while unusable",
         [&] {
             button->SetInteractable(false);
             d.PointerDown(0, on);
         },
         1.0f},
        {"lifted", [&] { d.PointerUp(0, on); }, 1.0f},
        {"pressed while usable",
         [&] {
             button->SetInteractable(true);
             d.PointerDown(0, on);
         },
         0.94f},
        {"made unusable while held", [&] { button->SetInteractable(false); }, 0.94f},
        {"lifted again",
         [&] {
             d.PointerUp(0, on);
             button->SetInteractable(true);
         },
         1.0f},
        {"pressed", [&] { d.PointerDown(0, on); }, 0.94f},
        {"slid off, finger still down", [&] { d.PointerMove(0, off); }, 1.0f},
        {"slid back on", [&] { d.PointerMove(0, on); }, 1.0f},
    };
    for (const Event& e : events) {
        SCOPED_TRACE(e.name);
        e.happen();
        // Thirty frames leave about a millionth of the gap, far inside the tolerance.
        d.Steps(30);
        EXPECT_NEAR(Scale(), e.settled, 1e-4f);
    }
}

TEST_F(ButtonFeelTest, HiddenMidPressItShowsAgainAtFullSize) {
    d.PointerDown(0, {800, 450});
    d.Steps(3);
    // Three frames bring the scale to about 0.955, which proves the press took hold before the
    // object is hidden.
    ASSERT_LT(Scale(), 0.99f);
    feel->Object().SetActive(false);
    // Exact and without a step: hiding must restore the scale at once, not ease it back.
    EXPECT_EQ(Scale(), 1.0f);
    feel->Object().SetActive(true);
    d.Steps(5);
    // The finger never lifted, so a hold that survived hiding would shrink the button again here.
    EXPECT_EQ(Scale(), 1.0f);
}

// With no Button on the object, a press must not start a hold at all.
TEST(ButtonFeelWithoutAButton, NeverShrinks) {
    NavalButtonFeel* feel = nullptr;
    UiScene ui([&](Scene& scene, Transform& canvas) {
        SceneObject& object =
            MakeAnchoredRect(scene, "plate", canvas, {0.5f, 0.5f}, {0, 0}, {200, 200}).Object();
        object.AddComponent<FlatImage>();
        feel = &object.AddComponent<NavalButtonFeel>();
    });
    ui.driver.PointerDown(0, {800, 450});
    ui.driver.Steps(10);
    EXPECT_EQ(feel->GetTransform().LocalScale(), Vec3(1.0f));
}

}  // namespace
