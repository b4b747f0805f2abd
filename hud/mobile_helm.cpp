#include "hud/mobile_helm.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/input/input.h"

namespace Korvane {

using engine::Input;
using engine::Key;
using engine::Vec2;

namespace {

// Longer than 1 is brought back to the unit circle; exactly 1 passes untouched.
Vec2 WithinUnitCircle(Vec2 v) {
    const float lengthSquared = v.x * v.x + v.y * v.y;
    return lengthSquared > 1.0f ? v / std::sqrt(lengthSquared) : v;
}

float KeyAxis(Key positive, Key positiveArrow, Key negative, Key negativeArrow) {
    const float up = Input::KeyHeld(positive) || Input::KeyHeld(positiveArrow) ? 1.0f : 0.0f;
    const float down = Input::KeyHeld(negative) || Input::KeyHeld(negativeArrow) ? 1.0f : 0.0f;
    return up - down;
}

}  // namespace

Vec2 MobileHelm::Read(bool allowKeyboard) const {
    if (!allowKeyboard) return steering;
    Vec2 v = steering;
    v.x += KeyAxis(Key::D, Key::Right, Key::A, Key::Left);
    v.y += KeyAxis(Key::W, Key::Up, Key::S, Key::Down);
    return WithinUnitCircle(v);
}

void MobileHelm::ResetStick() {
    finger = NoPointer;
    steering = Vec2(0.0f);
    if (engine::LayoutRect* knob = handle.Get()) knob->SetAnchoredPosition(Vec2(0.0f));
}

bool MobileHelm::DashPressed() {
    return Input::KeyPressed(Key::Space);
}

bool MobileHelm::SkillPressed() {
    return Input::KeyPressed(Key::E);
}

// A second finger never takes the stick from the first.
void MobileHelm::OnPointerDown(const engine::PointerEventData& event) {
    if (finger != NoPointer) return;
    finger = event.pointerId;
    OnDrag(event);  // the knob jumps under the finger at once
}

// Drags of the holding finger keep steering after it has slid off the disc; outside the rim the knob
// stays on the rim in the finger's direction.
void MobileHelm::OnDrag(const engine::PointerEventData& event) {
    if (event.pointerId != finger) return;
    const engine::LayoutRect* disc = Object().GetComponent<engine::LayoutRect>();
    if (!disc) return;
    const auto local = disc->ScreenToLocal(event.position);
    if (!local) return;
    steering = WithinUnitCircle(*local / radius);
    if (engine::LayoutRect* knob = handle.Get()) knob->SetAnchoredPosition(steering * radius);
}

void MobileHelm::OnPointerUp(const engine::PointerEventData& event) {
    if (event.pointerId == finger) ResetStick();
}

}  // namespace Korvane
