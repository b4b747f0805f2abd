#pragma once
// A canvas draws its interface tree as an overlay over the whole screen, after the 3D cameras. It
// scales from a reference resolution: with match m between width (0) and height (1), one interface
// unit is (W / refW)^(1 - m) * (H / refH)^m pixels, so the default m = 0.5 weighs width and height
// equally. The canvas's own rectangle always covers the screen.
#include "engine/core/component.h"
#include "engine/ui/layout_rect.h"

namespace engine {

// The layer interface objects live on.
inline constexpr int InterfaceLayer = 5;

class Canvas final : public Behaviour {
public:
    Vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vec2 value) { referenceResolution = value; }
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value) { match = value; }
    // Canvases draw in ascending order (later on top); equal orders keep their creation order.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    // Screen pixels per interface unit for the current screen size.
    float ScaleFactor() const;
    LayoutRect& Rect() const { return *rect; }
    // The canvas's rectangle: the whole screen in interface units, pivot at its centre.
    LayoutRect::Resolved RootLayout() const;

protected:
    void Awake() override;

private:
    Vec2 referenceResolution{1600.0f, 900.0f};
    float match = 0.5f;
    int sortingOrder = 0;
    LayoutRect* rect = nullptr;
};

}  // namespace engine
