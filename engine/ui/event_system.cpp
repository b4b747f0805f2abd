/*
 * Routes pointer events to handlers, keeping one state record per pointer id between events. Each
 * event is hit-tested against a newly collected draw order, then updates the hover chain, and a
 * press fixes the targets that later drags, the release and the click use. Targets are held as
 * handles and looked up again at each use, because handlers may change the scene in between.
 * Although several systems can be registered with the runtime, only the current one processes
 * events.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/ui/raycast.h"

namespace engine {
namespace {

// Systems in order of construction, which decides who is current: the first one that is active,
// enabled and not about to be destroyed.
std::vector<EventSystem*>& Live() {
    static std::vector<EventSystem*> systems;
    return systems;
}

bool Receives(const Component& component) {
    if (component.DestroyPending()) return false;
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component))
        return behaviour->IsActiveAndEnabled();
    // A component that isn't a Behaviour has no enabled flag here, so its object's active state
    // decides.
    return component.Object().ActiveInHierarchy();
}

template <class Handler>
bool HasHandler(const SceneObject& object) {
    return std::any_of(object.Components().begin(), object.Components().end(),
                       [](const auto& c) { return dynamic_cast<const Handler*>(c.get()) && Receives(*c); });
}

// The hit object or the nearest ancestor that handles the event.
template <class Handler>
SceneObject* FindHandler(SceneObject* hit) {
    // Disabled handlers don't count, so the search climbs past an object whose only handler is off
    // and may settle on an ancestor.
    for (SceneObject* object = hit; object;
         object = object->GetTransform().Parent() ? &object->GetTransform().Parent()->Object() : nullptr)
        if (HasHandler<Handler>(*object)) return object;
    return nullptr;
}

// Every receiving component of the object that implements the handler, in component order. Those there
// when the call starts: a handler may add components (they wait for the next event), and each is held
// while it is called, as components leave only with a destroyed object at the frame's end.
template <class Handler, class Call>
void Send(SceneObject* object, Call&& call) {
    if (!object) return;
    const size_t count = object->Components().size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Component> component = object->Components()[i];
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && Receives(*component))
            call(*handler);
    }
}

}  // namespace

class EventSystem::Router final : public FrameSystem {
public:
    explicit Router(EventSystem& system) : owner(system) {}
    void RouteEvents(Scene&) override {
        // Every system that woke with a runtime has its router registered; without this check two
        // live systems would each deliver the same click.
        if (EventSystem::Current() == &owner) owner.Process(Input::PointerEvents());
    }

private:
    EventSystem& owner;
};

EventSystem::EventSystem() : router(std::make_unique<Router>(*this)) {
    Live().push_back(this);
}

EventSystem::~EventSystem() {
    std::erase(Live(), this);
    // Covers a system destroyed without OnDestroy having run; after OnDestroy the pointer is null
    // and nothing is removed twice.
    if (runtime) runtime->RemoveSystem(*router);
}

EventSystem* EventSystem::Current() {
    for (EventSystem* system : Live())
        if (system->IsActiveAndEnabled() && !system->DestroyPending()) return system;
    return nullptr;
}

void EventSystem::Awake() {
    runtime = Runtime::Current();
    if (runtime) runtime->AddSystem(*router);
}

void EventSystem::OnDestroy() {
    if (runtime) runtime->RemoveSystem(*router);
    runtime = nullptr;
}

void EventSystem::OnDisable() {
    // Forgets presses and hovers without sending up or exit. A release arriving later finds no
    // press recorded, so it causes no click.
    pointers.clear();
}

bool EventSystem::PointerPressedInterface(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it != pointers.end() && it->second.down && it->second.pressHitInterface;
}

void EventSystem::Process(std::span<const PointerEvent> events) {
    for (const PointerEvent& event : events) Route(event);
}

SceneObject* EventSystem::HitObject(Vec2 screenPoint) {
    // Afresh for every event: a handler of the previous one may have opened or closed a panel.
    CollectDrawOrder(GetScene(), drawOrder);
    Graphic* hit = Raycast(drawOrder, screenPoint);
    return hit ? &hit->Object() : nullptr;
}

PointerEventData EventSystem::EventData(const PointerState& state, int pointerId, Vec2 delta) const {
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = state.position;
    data.pressPosition = state.pressPosition;
    data.delta = delta;
    data.pressed = state.pressed.Get();
    // The front of the chain is the deepest object, as hovered before this event; UpdateHover
    // replaces it with the new hit.
    data.hovered = state.hoverChain.empty() ? nullptr : state.hoverChain.front().Get();
    return data;
}

// Compares the hit object's ancestor line with the one stored at the last event. Moving from a
// label in a button to an icon beside that button, both under one panel, sends exit to the label
// and the button and enter to the icon; the panel is in both chains and hears nothing.
void EventSystem::UpdateHover(PointerState& state, SceneObject* hit, PointerEventData& data) {
    std::vector<SceneObject*>& chain = chainNow;
    chain.clear();
    for (SceneObject* o = hit; o;
         o = o->GetTransform().Parent() ? &o->GetTransform().Parent()->Object() : nullptr)
        chain.push_back(o);
    std::vector<SceneObject*>& previous = chainBefore;
    previous.clear();
    for (const auto& handle : state.hoverChain)
        if (SceneObject* o = handle.Get()) previous.push_back(o);
    data.hovered = hit;
    // The usual case for a pointer moving within one object: no handler is called.
    if (chain == previous) return;
    auto contains = [](const std::vector<SceneObject*>& list, SceneObject* o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    state.hoverChain.clear();
    for (SceneObject* o : chain) state.hoverChain.emplace_back(o);
    // Deepest first on both sides, up to the part the two chains share.
    for (SceneObject* o : previous)
        if (!contains(chain, o))
            Send<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    for (SceneObject* o : chain)
        if (!contains(previous, o))
            Send<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Route(const PointerEvent& event) {
    auto [it, fresh] = pointers.try_emplace(event.id);
    PointerState& state = it->second;
    // A pointer's first event has no earlier position to measure from, so its delta is zero; after
    // that, going from (10, 10) to (14, 7) gives (4, -3).
    const Vec2 delta = fresh ? Vec2(0.0f) : event.position - state.position;
    state.position = event.position;
    PointerEventData data = EventData(state, event.id, delta);
    SceneObject* hit = HitObject(event.position);

    switch (event.phase) {
        case PointerPhase::Down: {
            // Hover comes before the press, so a finger whose first event is Down enters the
            // object before pressing it.
            UpdateHover(state, hit, data);
            state.down = true;
            state.pressPosition = event.position;
            state.pressHitInterface = hit != nullptr;
            // The three targets are looked up separately and may be different objects, such as a
            // button that takes the click inside a panel that takes the drag.
            SceneObject* downTarget = FindHandler<PointerDownHandler>(hit);
            state.clickTarget = FindHandler<PointerClickHandler>(hit);
            state.dragTarget = FindHandler<DragHandler>(hit);
            // With no down handler in the line, the click target counts as pressed, so it can
            // still receive the up event.
            state.pressed = downTarget ? downTarget : state.clickTarget.Get();
            // The data was filled before the press was recorded, so its press fields are brought
            // up to date by hand.
            data.pressPosition = event.position;
            data.pressed = state.pressed.Get();
            Send<PointerDownHandler>(downTarget, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
            break;
        }
        case PointerPhase::Move:
            UpdateHover(state, hit, data);
            if (state.down)
                Send<DragHandler>(state.dragTarget.Get(), [&](DragHandler& h) { h.OnDrag(data); });
            break;
        case PointerPhase::Up: {
            if (state.down) {
                // Up is sent before click, and both still see the pressed object in the data; it
                // is cleared only for the hover update that follows.
                Send<PointerUpHandler>(state.pressed.Get(),
                                       [&](PointerUpHandler& h) { h.OnPointerUp(data); });
                SceneObject* clickTarget = state.clickTarget.Get();
                // The lookup climbs from the object under the release, so pressing a button's
                // label and releasing on its icon still clicks the button, while releasing
                // elsewhere doesn't.
                if (clickTarget && FindHandler<PointerClickHandler>(hit) == clickTarget)
                    Send<PointerClickHandler>(clickTarget,
                                              [&](PointerClickHandler& h) { h.OnPointerClick(data); });
            }
            state.down = false;
            state.pressHitInterface = false;
            state.pressed.Reset();
            state.clickTarget.Reset();
            state.dragTarget.Reset();
            data.pressed = nullptr;
            // A lifted finger is gone; the mouse stays where it is, over whatever it is over.
            if (event.id == MousePointerId) {
                UpdateHover(state, hit, data);
            } else {
                // A null hit makes the new chain empty, so every object still hovered gets its
                // exit before the record is erased. If the id is used again, it starts with a
                // fresh state.
                UpdateHover(state, nullptr, data);
                pointers.erase(event.id);
            }
            break;
        }
    }
}

}  // namespace engine
