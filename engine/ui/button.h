#pragma once
// A button: tints its target graphic by state (normal, highlighted, pressed, disabled), fading between
// tints in unscaled time so it keeps responding while the game is paused, and raises its click event
// when a pointer that pressed it is released over it.
#include <functional>
#include <set>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

struct ColorTints {
    Color normal = Color::White();
    Color highlighted = Color::FromBytes(245, 245, 245);
    Color pressed = Color::FromBytes(200, 200, 200);
    Color disabled = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // seconds of unscaled time
};

// Listeners run in the order they were added.
class ClickEvent {
public:
    void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    void Invoke() const;

private:
    std::vector<std::function<void()>> listeners;
};

class Button final : public Behaviour,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerClickHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    Graphic* TargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic = graphic; }
    const ColorTints& Tints() const { return tints; }
    void SetTints(const ColorTints& value) { tints = value; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Interactable itself and under no canvas group that turns interaction off.
    bool IsInteractable() const;
    ClickEvent& OnClick() { return onClick; }
    // The state as of this frame's events.
    State CurrentState() const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    Color TintFor(State state) const;

    Handle<Graphic> targetGraphic;
    ColorTints tints;
    bool interactable = true;
    ClickEvent onClick;
    std::set<int> pointersDown;    // pressed this button and not yet released
    std::set<int> pointersInside;  // currently over it
    bool transitionStarted = false;
    State shownState = State::Normal;
    Color fadeFrom;
    Color fadeTo;
    float fadeElapsed = 0.0f;
};

}  // namespace engine
