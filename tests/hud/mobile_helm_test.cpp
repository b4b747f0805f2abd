/*
 * Drives an on-screen stick through a headless UI scene and checks the steering it reports and
 * where its knob sits. Pointer and key events are queued first, a driver step delivers them, and
 * the result is then read from the helm and the knob. One finger owns the stick from its press
 * until its release or a reset, and most tests probe that ownership. Input state is global, so it
 * is cleared after each test and between table rows that leave keys or fingers down.
 */
#include "hud/mobile_helm.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/ui_scene_fixture.h"
#include "hud/naval_graphic.h"

using namespace engine;
using namespace engine::testing;
using Korvane::MobileHelm;
using Korvane::NavalGraphic;
using Korvane::NavalShape;

namespace {

// The battle screen's stick on a 1600 x 900 screen: a 210-unit disc centred at (150, 145) that takes
// hits, an 82-unit knob on it that does not, radius 65.
constexpr Vec2 Centre{150, 145};

// The pointers are declared before ui because members initialise in declaration order: the scene
// builder fills them in, and null initialisers running after it would wipe them out.
class MobileHelmTest : public ::testing::Test {
protected:
    MobileHelm* helm = nullptr;
    LayoutRect* knob = nullptr;
    UiScene ui{[this](Scene& scene, Transform& canvas) {
        LayoutRect& disc = MakeAnchoredRect(scene, "Helm", canvas, {0, 0}, Centre, {210, 210});
        auto& face = disc.Object().AddComponent<NavalGraphic>();
        face.shape = NavalShape::Disc;
        knob = &MakeAnchoredRect(scene, "Handle", disc.GetTransform(), {0.5f, 0.5f}, {0, 0}, {82, 82});
        auto& knobFace = knob->Object().AddComponent<NavalGraphic>();
        knobFace.shape = NavalShape::Disc;
        // The knob covers the middle of the disc, so if it took hits, a press there would land on
        // it and not on the disc that carries the helm.
        knobFace.SetRaycastTarget(false);
        helm = &disc.Object().AddComponent<MobileHelm>();
        helm->handle = knob;
        helm->radius = 65.0f;
    }};
    HeadlessDriver& d = ui.driver;

    void TearDown() override { Input::Reset(); }

    // Reads the current state without stepping, so a caller can check an effect that must be
    // immediate. The knob's tolerance is wider because its position is in units, up to 65, while
    // steering stays within 1.
    void ExpectStick(Vec2 steering, Vec2 knobAt) {
        EXPECT_NEAR(helm->Steering().x, steering.x, 1e-5f);
        EXPECT_NEAR(helm->Steering().y, steering.y, 1e-5f);
        EXPECT_NEAR(knob->AnchoredPosition().x, knobAt.x, 1e-4f);
        EXPECT_NEAR(knob->AnchoredPosition().y, knobAt.y, 1e-4f);
    }
};

TEST_F(MobileHelmTest, APressTakesTheStickAndTheKnobJumpsUnderTheFinger) {
    struct Case {
        const char* name;
        Vec2 offset;  // from the disc's centre, units
        Vec2 steering;
        Vec2 knob;
    };
    // Steering is the offset divided by the radius of 65, cut to length 1: (39, 52) is 65 long and
    // gives (0.6, 0.8). At (0, -100) the finger is still on the disc, whose own radius is 105, but
    // steering stops at -1 and the knob at -65.
    const Case cases[] = {
        {"the exact centre", {0, 0}, {0, 0}, {0, 0}},
        {"inside the rim", {39, 52}, {0.6f, 0.8f}, {39, 52}},
        {"at the radius", {65, 0}, {1, 0}, {65, 0}},
        {"beyond the radius, inside the disc", {0, -100}, {0, -1}, {0, -65}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d.PointerDown(0, Centre + c.offset);
        d.Step();
        ExpectStick(c.steering, c.knob);
        // Held: the same finger steers on.
        d.PointerMove(0, Centre + Vec2(-65, 0));
        d.Step();
        ExpectStick({-1, 0}, {-65, 0});
        // Letting go here leaves the stick free, so the next row starts with a fresh press.
        d.PointerUp(0, Centre);
        d.Step();
        ExpectStick({0, 0}, {0, 0});
    }
}

TEST_F(MobileHelmTest, APressInsideTheSquareButOutsideTheCircleDoesNotTakeTheStick) {
    d.PointerDown(0, Centre + Vec2(100, 100));  // 141 units out: the disc's corner
    d.Step();
    // The finger slides onto the disc while still down; only a press that starts on the disc may
    // take the stick.
    d.PointerMove(0, Centre + Vec2(30, 0));
    d.Step();
    ExpectStick({0, 0}, {0, 0});
}

TEST_F(MobileHelmTest, TheHoldingFingerSteersOffTheDiscAndOnlyItsReleaseLetsGo) {
    struct Event {
        const char* name;
        PointerPhase phase;
        int finger;
        Vec2 offset;
        Vec2 steering;  // after the event
    };
    // The rows form one sequence and rely on their order: each starts with the fingers and
    // steering the row before left behind. An offset of 26 gives 26 / 65 = 0.4.
    const Event events[] = {
        {"first finger presses", PointerPhase::Down, 0, {26, 0}, {0.4f, 0}},
        {"second finger presses the disc too", PointerPhase::Down, 1, {-26, 0}, {0.4f, 0}},
        {"second finger drags", PointerPhase::Move, 1, {0, 26}, {0.4f, 0}},
        {"second finger lifts", PointerPhase::Up, 1, {0, 26}, {0.4f, 0}},
        {"first finger slides far off the disc", PointerPhase::Move, 0, {0, 500}, {0, 1}},
        {"first finger lifts", PointerPhase::Up, 0, {0, 500}, {0, 0}},
        {"the mouse is a finger like any other", PointerPhase::Down, MousePointerId, {0, -26}, {0, -0.4f}},
        {"and lets go the same way", PointerPhase::Up, MousePointerId, {0, -26}, {0, 0}},
    };
    for (const Event& e : events) {
        SCOPED_TRACE(e.name);
        Input::QueuePointer({e.phase, e.finger, Centre + e.offset});
        d.Step();
        // The knob follows the steering times the radius, so the finger 500 units away still
        // leaves it at 65.
        ExpectStick(e.steering, e.steering * 65.0f);
    }
}

TEST_F(MobileHelmTest, ResetStickReleasesUntilTheFingerPressesAgain) {
    d.PointerDown(0, Centre + Vec2(30, 0));
    d.Step();
    helm->ResetStick();
    // Checked before any step: the reset itself must centre the knob and clear the steering.
    ExpectStick({0, 0}, {0, 0});
    d.PointerMove(0, Centre + Vec2(0, 30));
    d.Step();
    ExpectStick({0, 0}, {0, 0});
    // The release and the new press arrive in one step and must be handled in that order for the
    // finger to take the stick again; 13 / 65 = 0.2.
    d.PointerUp(0, Centre);
    d.PointerDown(0, Centre + Vec2(0, 13));
    d.Step();
    ExpectStick({0, 0.2f}, {0, 13});
}

TEST_F(MobileHelmTest, DisablingOrHidingTheStickReleasesIt) {
    const std::function<void(bool)> switches[] = {
        [this](bool on) { helm->SetEnabled(on); },
        [this](bool on) { helm->Object().SetActive(on); },
    };
    for (const auto& turn : switches) {
        d.PointerDown(0, Centre + Vec2(30, 0));
        d.Step();
        turn(false);
        // No step in between, so the release has to happen inside the switch-off call.
        ExpectStick({0, 0}, {0, 0});
        turn(true);
        // The finger was down all along, yet its move must not regain the stick after switching
        // back on. The release that follows frees the finger for the next round's press.
        d.PointerMove(0, Centre + Vec2(0, 30));
        d.PointerUp(0, Centre);
        d.Step();
        ExpectStick({0, 0}, {0, 0});
    }
}

TEST_F(MobileHelmTest, ResetWithTheKnobGoneStillClearsTheStick) {
    d.PointerDown(0, Centre + Vec2(30, 0));
    d.Step();
    d.GetScene().Destroy(knob->Object());
    d.Step();
    helm->ResetStick();
    // ExpectStick would read the destroyed knob, so only the steering is compared.
    EXPECT_EQ(helm->Steering(), Vec2(0.0f));
}

TEST_F(MobileHelmTest, ReadAddsTheHeldKeysAndKeepsWithinTheUnitCircle) {
    struct Case {
        const char* name;
        Vec2 stickAt;  // offset of a held press; zero: the stick is free
        std::vector<Key> keys;
        bool allowKeyboard;
        Vec2 expected;
    };
    // Keys add a unit step per direction to the stick, and only a sum longer than 1 is shortened.
    // With W, (0.6, 0.8) becomes (0.6, 1.8), whose length is 1.897367. In the row with D and the
    // right arrow, -0.6 + 1 = 0.4; counting both keys would give 1.4, cut to 1.
    const Case cases[] = {
        {"stick alone", {39, 52}, {}, true, {0.6f, 0.8f}},
        {"stick and W add, then shorten", {39, 52}, {Key::W}, true, {0.6f / 1.897367f, 1.8f / 1.897367f}},
        {"keys ignored when not allowed", {39, 52}, {Key::W}, false, {0.6f, 0.8f}},
        {"opposite keys cancel", {}, {Key::D, Key::A}, true, {0, 0}},
        {"a diagonal of two keys", {}, {Key::D, Key::W}, true, {0.70710677f, 0.70710677f}},
        {"arrows steer like letters", {}, {Key::Left, Key::Down}, true, {-0.70710677f, -0.70710677f}},
        {"a key and its arrow count once", {-39, 0}, {Key::D, Key::Right}, true, {0.4f, 0}},
        {"S with the up arrow cancel", {}, {Key::S, Key::Up}, true, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stickAt != Vec2(0.0f)) d.PointerDown(0, Centre + c.stickAt);
        for (Key key : c.keys) d.HoldKey(key);
        d.Step();
        const Vec2 v = helm->Read(c.allowKeyboard);
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f);
        // Held keys and fingers live in Input while the steering lives in the helm, so both are
        // cleared before the next row.
        Input::Reset();
        helm->ResetStick();
    }
}

TEST_F(MobileHelmTest, DashAndSkillKeysCountOnlyInTheFrameTheyGoDown) {
    struct Case {
        Key key;
        bool (*pressed)();
    };
    const Case cases[] = {{Key::Space, &MobileHelm::DashPressed}, {Key::E, &MobileHelm::SkillPressed}};
    for (const Case& c : cases) {
        d.HoldKey(c.key);
        d.Step();
        EXPECT_TRUE(c.pressed());
        d.Step();  // still held
        EXPECT_FALSE(c.pressed());
        // The key is still held from above, so it must go up first for the tap to be a new press.
        d.HoldKey(c.key, false);
        d.TapKey(c.key);  // down and up between two frames still counts once
        d.Step();
        EXPECT_TRUE(c.pressed());
        d.Step();
        EXPECT_FALSE(c.pressed());
    }
    EXPECT_FALSE(MobileHelm::SkillPressed() || MobileHelm::DashPressed());
}

}  // namespace
