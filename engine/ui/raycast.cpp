/*
 * Walks the draw order from last drawn to first and returns the first graphic that accepts the
 * point.
 */
#include "engine/ui/raycast.h"

namespace engine {

Graphic* Raycast(const std::vector<DrawnGraphic>& drawOrder, Vec2 screenPoint) {
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
        if (!it->graphic->RaycastTarget() || !it->groups.blocksRaycasts) continue;
        // A zero scale gives no local point, so the graphic is passed over and the search goes on
        // beneath it.
        const auto local = it->layout.placement.ToLocal(screenPoint);
        if (local && it->layout.rect.Contains(*local) && it->graphic->HitTest(*local)) return it->graphic;
    }
    return nullptr;
}

Graphic* Raycast(const Scene& scene, Vec2 screenPoint) {
    std::vector<DrawnGraphic> drawOrder;
    CollectDrawOrder(scene, drawOrder);
    return Raycast(drawOrder, screenPoint);
}

}  // namespace engine
