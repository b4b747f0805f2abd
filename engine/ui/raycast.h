#pragma once
// Hit testing: which graphic a screen point lands on. Only active, enabled hit-test targets under
// groups that block raycasts take part; the top-most in draw order wins, and its own HitTest has the
// last word for shapes that are not their whole rectangle.
#include <vector>

#include "engine/ui/draw_order.h"

namespace engine {

// The top-most graphic hit at the screen point, or null.
Graphic* Raycast(const std::vector<DrawnGraphic>& drawOrder, Vec2 screenPoint);
Graphic* Raycast(const Scene& scene, Vec2 screenPoint);

}  // namespace engine
