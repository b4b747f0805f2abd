/*
 * Pointer events only raise or clear one flag; Update eases the transform from its current scale
 * towards the size that flag asks for, so a release halfway through the shrink turns back from
 * where it stands.
 */
#include "hud/naval_button_feel.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace Korvane {

void NavalButtonFeel::Awake() {
    button = GetComponent<engine::Button>();
}

void NavalButtonFeel::OnPointerDown(const engine::PointerEventData&) {
    const engine::Button* b = button.Get();
    if (b && b->IsInteractable()) held = true;
}

void NavalButtonFeel::OnPointerUp(const engine::PointerEventData&) {
    held = false;
}

void NavalButtonFeel::OnPointerExit(const engine::PointerEventData&) {
    held = false;
}

void NavalButtonFeel::Update() {
    // The clamp makes a frame longer than 1/22 second land on the target instead of overshooting
    // it; one of 1/44 second covers half the gap.
    const float t = std::clamp(engine::Time::UnscaledDeltaTime() * Response, 0.0f, 1.0f);
    const float target = held ? HeldScale : 1.0f;
    engine::Transform& transform = GetTransform();
    const engine::Vec3 scale = transform.LocalScale();
    const engine::Vec3 next = scale + (engine::Vec3(target) - scale) * t;
    // A button at rest leaves its branch of the interface untouched.
    if (next != scale) transform.SetLocalScale(next);
}

void NavalButtonFeel::OnDisable() {
    held = false;
    GetTransform().SetLocalScale(engine::Vec3(1.0f));
}

}  // namespace Korvane
