#pragma once
// The press feel every HUD button shares: it shrinks to 94% while held and springs back on release or
// when the finger slides off. It runs on unscaled time so the buttons still answer while the battle
// is paused.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_handlers.h"

namespace Korvane {

class NavalButtonFeel final : public engine::Behaviour,
                              public engine::PointerDownHandler,
                              public engine::PointerUpHandler,
                              public engine::PointerExitHandler {
public:
    static constexpr float HeldScale = 0.94f;
    static constexpr float Response = 22.0f;  // share of the way to the target per second

    // Only a press on a usable button holds; becoming unusable mid-press does not let go.
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    // Sliding off lets go for good: sliding back on does not hold again until a new press.
    void OnPointerExit(const engine::PointerEventData& event) override;

protected:
    void Awake() override;
    void Update() override;
    // A button hidden mid-press shows again at full size.
    void OnDisable() override;

private:
    bool held = false;
    engine::Handle<engine::Button> button;
};

}  // namespace Korvane
