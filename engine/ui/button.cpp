/*
 * Derives the button's look and clicks from pointer ids. The pointer handlers only edit two sets
 * of ids; the state is worked out from those sets on demand, and Update compares it with the state
 * last shown to start or advance a tint fade. Clicks don't pass through the fade: they go to the
 * listeners once the button is found enabled and interactable.
 */
#include "engine/ui/button.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void ClickEvent::Invoke() const {
    // A copy: a listener may add or remove listeners.
    const auto current = listeners;
    for (const auto& listener : current)
        if (listener) listener();
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = Object().GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
    return interactable && EffectiveGroups(Object()).interactable;
}

Button::State Button::CurrentState() const {
    // Disabled outranks the pointer states, and Pressed needs the same id in both sets. If pointer
    // 1 pressed here and slid off while pointer 2 hovers, the result is Highlighted, not Pressed.
    if (!IsInteractable()) return State::Disabled;
    for (int id : pointersDown)
        if (pointersInside.count(id)) return State::Pressed;
    return pointersInside.empty() ? State::Normal : State::Highlighted;
}

Color Button::TintFor(State state) const {
    Color c = tints.normal;
    switch (state) {
        case State::Normal:
            break;
        case State::Highlighted:
            c = tints.highlighted;
            break;
        case State::Pressed:
            c = tints.pressed;
            break;
        case State::Disabled:
            c = tints.disabled;
            break;
    }
    return c * tints.colorMultiplier;
}

// The fade starts in the frame the state changes, from the tint shown then, and advances by each
// later frame's unscaled time; the first frame after enabling shows its state at once.
void Button::Update() {
    const State state = CurrentState();
    if (!transitionStarted) {
        transitionStarted = true;
        shownState = state;
        // With both ends equal, the blend below has nothing to fade between.
        fadeFrom = fadeTo = TintFor(state);
        fadeElapsed = 0.0f;
    } else if (state != shownState) {
        shownState = state;
        // Starting from the tint on screen lets a fade interrupted halfway turn around without a
        // jump.
        fadeFrom = targetGraphic ? targetGraphic->Tint() : fadeTo;
        fadeTo = TintFor(state);
        fadeElapsed = 0.0f;
    } else {
        fadeElapsed += Time::UnscaledDeltaTime();
    }
    if (Graphic* graphic = targetGraphic.Get()) {
        // A duration of zero or less skips the division and goes to the end tint; with 0.1 s, 0.05
        // s elapsed gives t = 0.5.
        const float t = tints.fadeDuration > 0.0f ? fadeElapsed / tints.fadeDuration : 1.0f;
        graphic->SetTint(LerpColor(fadeFrom, fadeTo, t));
    }
}

void Button::OnDisable() {
    // A disabled button receives no up or exit from the event system, so ids kept here would still
    // count as held or hovering after it is enabled again.
    pointersDown.clear();
    pointersInside.clear();
    transitionStarted = false;
    if (Graphic* graphic = targetGraphic.Get()) graphic->SetTint(Color::White());
}

void Button::OnPointerDown(const PointerEventData& event) {
    pointersDown.insert(event.pointerId);
}

void Button::OnPointerUp(const PointerEventData& event) {
    pointersDown.erase(event.pointerId);
}

void Button::OnPointerEnter(const PointerEventData& event) {
    pointersInside.insert(event.pointerId);
}

void Button::OnPointerExit(const PointerEventData& event) {
    pointersInside.erase(event.pointerId);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace engine
