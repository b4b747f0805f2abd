#pragma once
// The steering stick: one finger on the helm disc moves the knob and gives the ship its heading, and
// on a desktop the mouse is that finger. The keyboard's steering keys add to it in Read. There is no
// dead zone and no smoothing here: the controller applies its own threshold to what it reads.
#include <climits>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_handlers.h"

namespace Korvane {

class MobileHelm final : public engine::Behaviour,
                         public engine::PointerDownHandler,
                         public engine::DragHandler,
                         public engine::PointerUpHandler {
public:
    // Set by the creator right after adding the component.
    engine::Handle<engine::LayoutRect> handle;  // the knob, a child anchored at the disc's centre
    float radius = 72.0f;                       // full deflection, interface units

    // The stick alone: x right, y up, length at most 1.
    engine::Vec2 Steering() const { return steering; }
    // This frame's steering: the stick, plus the held WASD or arrow keys when allowed, no longer than 1.
    engine::Vec2 Read(bool allowKeyboard) const;
    // Lets go: no finger holds the stick, it points nowhere and the knob is back in the middle.
    void ResetStick();

    // True only in the frame the key went down.
    static bool DashPressed();
    static bool SkillPressed();

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

protected:
    void OnDisable() override { ResetStick(); }

private:
    // Below every id the platform hands out, the mouse's included.
    static constexpr int NoPointer = INT_MIN;

    engine::Vec2 steering{0.0f};
    int finger = NoPointer;
};

}  // namespace Korvane
