/*
 * Drives a button with simulated pointer events and frames, and checks its state, the tint on its
 * face and the number of clicks. The fixture builds the scene; a test queues pointer events on the
 * driver, then steps it so that the button takes them up and its fade advances. Pointer positions
 * are pixels of a 1600 x 900 screen, where the button covers 700 to 900 across and 350 to 550
 * down. So (800, 450) is its centre, (850, 500) is still on it and (100, 100) is off it.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/flat_image.h"
#include "ui_scene_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

// The last number is the length of the fade in seconds, which the frame times in the tests are
// chosen to divide.
const ColorTints Tints{
    {1, 1, 1, 1}, {1.13f, 1.13f, 1.08f, 1}, {0.6f, 0.85f, 0.89f, 1}, {0.44f, 0.53f, 0.55f, 0.82f}, 1.0f,
    0.09f};

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// A 200 x 200 button at the centre of a 1600 x 900 screen, inside a group.
class ButtonTest : public ::testing::Test {
protected:
    // These members must stay above ui. Members are initialised in order of declaration, and ui's
    // callback fills them while ui is constructed; declared below it, they would be reset to null
    // and zero afterwards.
    Button* button = nullptr;
    FlatImage* face = nullptr;
    CanvasGroup* group = nullptr;
    int clicks = 0;
    UiScene ui{[this](Scene& scene, Transform& canvas) {
        LayoutRect& panel = MakeRect(scene, "panel", canvas, {0, 0}, {1, 1});
        group = &panel.Object().AddComponent<CanvasGroup>();
        SceneObject& object =
            MakeAnchoredRect(scene, "button", panel.GetTransform(), {0.5f, 0.5f}, {0, 0}, {200, 200})
                .Object();
        face = &object.AddComponent<FlatImage>();
        button = &object.AddComponent<Button>();
        button->SetTargetGraphic(face);
        button->SetTints(Tints);
        button->OnClick().AddListener([this] { ++clicks; });
    }};
};

TEST_F(ButtonTest, TintFollowsTheStateAndFadesInUnscaledTime) {
    HeadlessDriver& d = ui.driver;
    ExpectColor(face->Tint(), Tints.normal);
    // Game time stopped: the fade runs on regardless.
    Time::SetTimeScale(0.0f);
    d.PointerDown(0, {800, 450});
    d.Step();
    EXPECT_EQ(button->CurrentState(), Button::State::Pressed);
    ExpectColor(face->Tint(), Tints.normal);  // the fade starts from what was shown
    struct Frame {
        float seconds;
        float fraction;  // of the way from normal to pressed after this frame
    };
    // With a fade of 0.09 seconds, 0.03 is a third and 0.06 two thirds. The third frame reaches
    // 0.12 and must stop at the full tint, and the fourth must not move it further.
    const Frame frames[] = {{0.03f, 1.0f / 3.0f}, {0.03f, 2.0f / 3.0f}, {0.06f, 1.0f}, {0.03f, 1.0f}};
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.fraction);
        d.Step(f.seconds);
        ExpectColor(face->Tint(), LerpColor(Tints.normal, Tints.pressed, f.fraction));
    }
    // Sliding off while held: no longer pressed, fading back to normal from pressed.
    d.PointerMove(0, {100, 100});
    // This step only notices the move and starts the new fade from the pressed tint. The next one
    // covers 0.045 of 0.09 seconds, which is half.
    d.Step(0.03f);
    EXPECT_EQ(button->CurrentState(), Button::State::Normal);
    d.Step(0.045f);
    ExpectColor(face->Tint(), LerpColor(Tints.pressed, Tints.normal, 0.5f));
    // The time scale is shared by the whole process, so later tests would run with game time
    // stopped without this.
    Time::SetTimeScale(1.0f);
}

TEST_F(ButtonTest, ClickOnReleaseOverTheButtonOnly) {
    HeadlessDriver& d = ui.driver;
    d.PointerDown(0, {800, 450});
    // Press and release arrive before the same step, and must still count as one click.
    d.PointerUp(0, {850, 500});
    d.Step();
    EXPECT_EQ(clicks, 1);
    d.PointerDown(0, {800, 450});
    d.Step();
    d.PointerUp(0, {100, 100});
    d.Step();
    EXPECT_EQ(clicks, 1);
    // Pressed elsewhere and released over it: not a click either.
    d.PointerDown(0, {100, 100});
    d.PointerMove(0, {800, 450});
    d.PointerUp(0, {800, 450});
    d.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NotInteractableItselfOrThroughAGroupShowsDisabledAndIgnoresClicks) {
    struct Case {
        const char* name;
        bool buttonInteractable;
        bool groupInteractable;
    };
    const Case cases[] = {{"button off", false, true}, {"group off", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->SetInteractable(c.buttonInteractable);
        group->SetInteractable(c.groupInteractable);
        // Enough frames for the fade to finish, so the tint can be compared with the final colour.
        ui.driver.Steps(10);
        EXPECT_EQ(button->CurrentState(), Button::State::Disabled);
        ExpectColor(face->Tint(), Tints.disabled);
        ui.driver.PointerDown(0, {800, 450});
        ui.driver.PointerUp(0, {800, 450});
        ui.driver.Step();
        EXPECT_EQ(clicks, 0);
        // Both switches go back on and the fade runs out, so the next row starts from a normal
        // button.
        button->SetInteractable(true);
        group->SetInteractable(true);
        ui.driver.Steps(10);
        ExpectColor(face->Tint(), Tints.normal);
    }
}

TEST_F(ButtonTest, ColourMultiplierScalesEveryTintAndDisablingClearsIt) {
    ColorTints tints = Tints;
    tints.colorMultiplier = 2.0f;
    button->SetTints(tints);
    ui.driver.PointerDown(0, {800, 450});
    ui.driver.Steps(10);
    ExpectColor(face->Tint(), Tints.pressed * 2.0f);
    // Switched off mid-press: the face shows untinted, and the press is forgotten.
    button->SetEnabled(false);
    // No step comes in between: disabling has to clear the tint at once.
    ExpectColor(face->Tint(), Color::White());
    button->SetEnabled(true);
    ui.driver.Step();
    // The pointer was never released and is still over the button, but the old press must not come
    // back.
    EXPECT_EQ(button->CurrentState(), Button::State::Normal);
}

}  // namespace
