/*
 * Gathers what the platform queues into one shared state and hands it to readers a frame at a
 * time. Presses and pointer events wait until BeginFrame publishes them, while the held flags
 * change at once. The span and the pointer list refer into that state, so a later BeginFrame or
 * Reset changes what they show.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {
constexpr size_t KeyCount = static_cast<size_t>(Key::Count);

struct State {
    std::array<bool, KeyCount> held{};
    std::array<bool, KeyCount> pressed{};
    std::array<bool, KeyCount> queuedPress{};
    std::vector<PointerEvent> queuedEvents;
    std::vector<PointerEvent> frameEvents;
    std::vector<Pointer> down;
};

State& Get() {
    static State state;
    return state;
}

size_t Index(Key key) {
    return static_cast<size_t>(key);
}
}  // namespace

bool Input::KeyHeld(Key key) {
    return key != Key::Count && Get().held[Index(key)];
}

bool Input::KeyPressed(Key key) {
    return key != Key::Count && Get().pressed[Index(key)];
}

std::span<const PointerEvent> Input::PointerEvents() {
    return Get().frameEvents;
}

const std::vector<Pointer>& Input::PointersDown() {
    return Get().down;
}

void Input::QueueKey(Key key, bool down) {
    if (key == Key::Count) return;
    State& s = Get();
    // The press is latched apart from held: down then up before BeginFrame leaves held false yet
    // still gives one frame of pressed. A repeated down adds no press.
    if (down && !s.held[Index(key)]) s.queuedPress[Index(key)] = true;
    s.held[Index(key)] = down;
}

void Input::QueuePointer(PointerEvent event) {
    Get().queuedEvents.push_back(event);
}

void Input::BeginFrame() {
    State& s = Get();
    s.pressed = s.queuedPress;
    s.queuedPress.fill(false);
    s.frameEvents.swap(s.queuedEvents);
    s.queuedEvents.clear();
    // A Move for an id that is not down leaves the list alone, and a second Down just updates the
    // position.
    for (const PointerEvent& e : s.frameEvents) {
        auto it = std::find_if(s.down.begin(), s.down.end(), [&](const Pointer& p) { return p.id == e.id; });
        if (e.phase == PointerPhase::Up) {
            if (it != s.down.end()) s.down.erase(it);
        } else if (it != s.down.end()) {
            it->position = e.position;
        } else if (e.phase == PointerPhase::Down) {
            s.down.push_back({e.id, e.position});
        }
    }
}

void Input::Reset() {
    Get() = State{};
}

}  // namespace engine
