#pragma once
// Turns the frame's pointer events (the mouse and every finger) into handler calls on interface
// objects. A press goes to the object of the top-most graphic hit (a hit with no handler still stops
// there: what lies beneath never sees it); handlers are looked up from the hit object upward. Up and
// drag go to the pressed object wherever the pointer is; click follows a release over the object
// that was pressed; enter and exit follow the object under each pointer. No keyboard navigation.
//
// The first event system of the scene registers itself with the runtime and routes events in the
// frame's interface phase, before any behaviour updates.
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class EventSystem final : public Behaviour {
public:
    EventSystem();
    ~EventSystem() override;

    // The scene's first live event system, or null.
    static EventSystem* Current();

    // Routes one frame's pointer events; the runtime calls it with Input::PointerEvents().
    void Process(std::span<const PointerEvent> events);
    // Whether the pointer is down and its press landed on the interface.
    bool PointerPressedInterface(int pointerId) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    struct PointerState {
        bool down = false;
        Vec2 position{0.0f};
        Vec2 pressPosition{0.0f};
        bool pressHitInterface = false;
        std::vector<Handle<SceneObject>> hoverChain;  // the hovered object and its ancestors, deepest first
        Handle<SceneObject> pressed;
        Handle<SceneObject> clickTarget;
        Handle<SceneObject> dragTarget;
    };
    class Router;

    void Route(const PointerEvent& event);
    SceneObject* HitObject(Vec2 screenPoint);
    void UpdateHover(PointerState& state, SceneObject* hit, PointerEventData& data);
    PointerEventData EventData(const PointerState& state, int pointerId, Vec2 delta) const;

    std::unique_ptr<Router> router;
    Runtime* runtime = nullptr;
    std::map<int, PointerState> pointers;
    std::vector<DrawnGraphic> drawOrder;
    // UpdateHover's lists, kept so that a finger moving on the stick allocates nothing.
    std::vector<SceneObject*> chainNow, chainBefore;
};

}  // namespace engine
