#pragma once
// What a component implements to hear pointers. A component derives from the handlers it wants next to
// its component base, e.g. `class Stick : public Behaviour, public PointerDownHandler, public
// DragHandler`; the event system calls every enabled component on the receiving object that
// implements the handler.
#include "engine/core/math.h"

namespace engine {

class SceneObject;

struct PointerEventData {
    int pointerId = 0;               // MousePointerId, or the finger's id
    Vec2 position{0.0f};             // screen pixels, origin bottom-left
    Vec2 pressPosition{0.0f};        // where the pointer went down
    Vec2 delta{0.0f};                // movement since the pointer's previous event
    SceneObject* pressed = nullptr;  // the object that received the press, if any
    SceneObject* hovered = nullptr;  // the object under the pointer now, if any
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Sent to the object that received the press, wherever the pointer is released.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// Sent on release when the pointer is over the object it pressed.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

// Every move of a pressed pointer, sent to the object it pressed even after it leaves it.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

}  // namespace engine
