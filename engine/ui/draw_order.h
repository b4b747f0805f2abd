#pragma once
// The interface in draw order: every enabled canvas (by sorting order), walked depth-first in
// sibling order, each active and enabled graphic with its resolved layout and group effect. Drawing
// goes through it front to back's reverse, hit testing from its end, so both always agree on what is
// on top.
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

class Scene;

struct DrawnGraphic {
    Graphic* graphic = nullptr;
    LayoutRect::Resolved layout;
    GroupEffect groups;
};

// Fills out (cleared first) back to front.
void CollectDrawOrder(const Scene& scene, std::vector<DrawnGraphic>& out);

}  // namespace engine
