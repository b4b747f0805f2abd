/*
 * Turns anchors, pivot, offsets and scale into a local rectangle and a screen placement. Resolve
 * recurses up through the parent rectangles and applies ResolveIn on the way back down; the
 * rectangle and placement queries read its result. Nothing is cached, so each query repeats that
 * walk and sees the current values.
 */
#include "engine/ui/layout_rect.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

std::optional<Vec2> ScreenPlacement::ToLocal(Vec2 screen) const {
    if (scale.x == 0.0f || scale.y == 0.0f) return std::nullopt;
    return (screen - origin) / scale;
}

// Keeps OffsetMax fixed: the size gives up the shift and the pivot moves by its share of it. From
// size 100, pivot 0.5 and position 0, setting -30 shifts by 20, giving size 80 and position 10, so
// the edges sit at -30 and 50.
void LayoutRect::SetOffsetMin(Vec2 value) {
    const Vec2 shift = value - OffsetMin();
    sizeDelta -= shift;
    anchoredPosition += shift * (Vec2(1.0f) - pivot);
}

void LayoutRect::SetOffsetMax(Vec2 value) {
    const Vec2 shift = value - OffsetMax();
    sizeDelta += shift;
    anchoredPosition += shift * pivot;
}

void LayoutRect::SetAsLastSibling() {
    GetTransform().SetAsLastSibling();
}

LayoutRect* LayoutRect::ParentRect() const {
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (auto* rect = t->Object().GetComponent<LayoutRect>()) return rect;
    return nullptr;
}

Canvas* LayoutRect::GetCanvas() const {
    for (const LayoutRect* r = this; r; r = r->ParentRect())
        if (auto* canvas = r->Object().GetComponent<Canvas>()) return canvas;
    return nullptr;
}

LayoutRect::Resolved LayoutRect::ResolveIn(const Resolved& parent) const {
    if (const auto* canvas = Object().GetComponent<Canvas>()) return canvas->RootLayout();
    const Vec2 parentMin = parent.rect.Min();
    const Vec2 parentSize = parent.rect.Size();
    // In a parent spanning -100 to 100, anchors 0 and 1 with a sizeDelta of -20 give size 180;
    // with pivot 0.5 and position 0 the rectangle runs from -90 to 90.
    const Vec2 boxMin = parentMin + parentSize * anchorMin;
    const Vec2 boxMax = parentMin + parentSize * anchorMax;
    const Vec2 size = boxMax - boxMin + sizeDelta;
    const Vec2 pivotInParent = boxMin + (boxMax - boxMin) * pivot + anchoredPosition;
    const Vec3 localScale = GetTransform().LocalScale();
    Resolved resolved;
    resolved.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // Only the parent's placement positions the pivot, so a rectangle's own scale never moves it.
    resolved.placement.origin = parent.placement.ToScreen(pivotInParent);
    resolved.placement.scale = parent.placement.scale * Vec2(localScale.x, localScale.y);
    return resolved;
}

LayoutRect::Resolved LayoutRect::Resolve() const {
    // A rectangle outside any canvas is laid out in an empty parent at the screen's origin.
    const LayoutRect* parent = ParentRect();
    return ResolveIn(parent ? parent->Resolve() : Resolved{});
}

UnitRect LayoutRect::Rect() const {
    return Resolve().rect;
}

ScreenPlacement LayoutRect::Placement() const {
    return Resolve().placement;
}

UnitRect LayoutRect::ScreenRect() const {
    const Resolved r = Resolve();
    const Vec2 a = r.placement.ToScreen(r.rect.Min());
    const Vec2 b = r.placement.ToScreen(r.rect.Max());
    // A negative scale swaps the corners; sorting them keeps width and height from going negative.
    const Vec2 lo = glm::min(a, b);
    const Vec2 hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool LayoutRect::ContainsScreenPoint(Vec2 screenPoint) const {
    const Resolved r = Resolve();
    const auto local = r.placement.ToLocal(screenPoint);
    return local && r.rect.Contains(*local);
}

}  // namespace engine
