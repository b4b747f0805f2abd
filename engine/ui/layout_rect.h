#pragma once
// The layout rectangle of an interface object. It is placed in its parent's rectangle by two anchors
// (fractions of the parent, (0, 0) bottom-left), a pivot (a fraction of itself), the pivot's position
// from the anchors' reference point, and a size added to the anchors' box, so a rectangle whose
// anchors differ stretches with its parent. Parenting, sibling order (draw order) and the local scale
// are the object's transform's; the scale applies about the pivot and is inherited by the children.
//
// Everything resolves on demand from the canvas down, with no GPU, so tests and the event system see
// exactly what is drawn.
#include <optional>

#include "engine/core/component.h"
#include "engine/ui/unit_rect.h"

namespace engine {

class Canvas;

// The mapping from a rectangle's local units (relative to its pivot) to screen pixels.
struct ScreenPlacement {
    Vec2 origin{0.0f};  // the pivot's screen position
    Vec2 scale{1.0f};   // pixels per local unit on each axis
    Vec2 ToScreen(Vec2 local) const { return origin + scale * local; }
    // Null when a scale is zero: nothing on screen maps back into a flattened rectangle.
    std::optional<Vec2> ToLocal(Vec2 screen) const;
};

class LayoutRect final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vec2 value) { anchorMin = value; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vec2 value) { anchorMax = value; }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { pivot = value; }
    // The pivot's offset from the anchors' reference point (the point the pivot marks in the anchors'
    // box): for equal anchors, from the anchor point itself.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value) { anchoredPosition = value; }
    // What the rectangle adds to its anchors' box: its whole size when both anchors are equal.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { sizeDelta = value; }
    // Edge offsets: the bottom-left corner from the minimum anchor and the top-right corner from the
    // maximum anchor. Setting one moves that edge only; both zero fill the anchors' box exactly.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    void SetOffsetMin(Vec2 value);
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1.0f) - pivot); }
    void SetOffsetMax(Vec2 value);
    // Draws after (over) its siblings.
    void SetAsLastSibling();

    // The rectangle in its own local units, relative to its pivot.
    UnitRect Rect() const;
    ScreenPlacement Placement() const;
    // The rectangle on screen, in pixels.
    UnitRect ScreenRect() const;
    // A screen point in this rectangle's local units, relative to its pivot; null when the rectangle
    // is flattened by a zero scale. An overlay canvas needs no camera for this.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const { return Placement().ToLocal(screenPoint); }
    Vec2 LocalToScreen(Vec2 localPoint) const { return Placement().ToScreen(localPoint); }
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // The canvas this rectangle belongs to: the nearest one on it or above it, or null.
    Canvas* GetCanvas() const;
    // The nearest layout rectangle above this one, or null.
    LayoutRect* ParentRect() const;

    // One step of the layout: this rectangle's local rectangle and screen placement inside its
    // parent's. The draw walk applies it top-down; Rect and Placement walk up to the canvas with it.
    struct Resolved {
        UnitRect rect;
        ScreenPlacement placement;
    };
    Resolved ResolveIn(const Resolved& parent) const;
    Resolved Resolve() const;

private:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{100.0f};
};

}  // namespace engine
