#pragma once
// Keyboard state and pointers (the mouse and each finger), fed by the platform between frames and read
// by the game and the interface during a frame.
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Up,
    Down,
    Left,
    Right,
    Space,
    Escape,
    Enter,
    Count
};

enum class PointerPhase { Down, Move, Up };

// Pointer ids: the mouse is MousePointerId, fingers count up from 0.
inline constexpr int MousePointerId = -1;

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int id = 0;
    Vec2 position{0.0f};  // pixels, origin bottom-left
};

struct Pointer {
    int id = 0;
    Vec2 position{0.0f};
};

class Input {
public:
    static bool KeyHeld(Key key);
    // Went down since the previous frame (also when it went up again before this frame).
    static bool KeyPressed(Key key);
    // This frame's pointer events, in the order they happened.
    static std::span<const PointerEvent> PointerEvents();
    // Pointers currently down.
    static const std::vector<Pointer>& PointersDown();

    // Platform side: queue what happened since the last frame, then BeginFrame publishes it.
    static void QueueKey(Key key, bool down);
    static void QueuePointer(PointerEvent event);
    static void BeginFrame();
    // Releases every key and pointer (focus lost, scene reset in tests).
    static void Reset();
};

}  // namespace engine
