#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/screen.h"

namespace engine {

void Canvas::Awake() {
    rect = Object().GetComponent<LayoutRect>();
    if (!rect) rect = &Object().AddComponent<LayoutRect>();
}

float Canvas::ScaleFactor() const {
    // Interpolating the logarithms keeps a 2x wider and a 2x taller screen symmetric around 1.
    const double w = std::log2(static_cast<double>(Screen::Width()) / referenceResolution.x);
    const double h = std::log2(static_cast<double>(Screen::Height()) / referenceResolution.y);
    const double m = static_cast<double>(match);
    const auto scale = static_cast<float>(std::exp2(w + (h - w) * m));
    // A screen with no area (a minimised window) still lays out, at the reference size.
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

LayoutRect::Resolved Canvas::RootLayout() const {
    const float scale = ScaleFactor();
    const Vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const Vec2 size = screen / scale;
    LayoutRect::Resolved root;
    root.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    root.placement.origin = screen * 0.5f;
    root.placement.scale = Vec2(scale);
    return root;
}

}  // namespace engine
