#include "engine/ui/draw_order.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/small_sort.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

void Visit(const SceneObject& object, const LayoutRect::Resolved& parentLayout,
           const GroupEffect& parentGroups, std::vector<DrawnGraphic>& out) {
    if (!object.ActiveSelf() || object.DestroyPending()) return;
    const auto* rect = object.GetComponent<LayoutRect>();
    const LayoutRect::Resolved layout = rect ? rect->ResolveIn(parentLayout) : parentLayout;
    const GroupEffect groups = CombineGroups(parentGroups, object);
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->Enabled() && !graphic->DestroyPending())
            out.push_back({graphic, layout, groups});
    }
    for (const Transform* child : object.GetTransform().Children())
        Visit(child->Object(), layout, groups, out);
}

bool UnderAnotherCanvas(const Canvas& canvas) {
    for (const Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent())
        if (t->Object().GetComponent<Canvas>()) return true;
    return false;
}

}  // namespace

void CollectDrawOrder(const Scene& scene, std::vector<DrawnGraphic>& out) {
    out.clear();
    // Room for a graphic on every object there is: a panel first shown in the middle of a battle (an
    // intro, the tactic cards) does not grow the list.
    out.reserve(scene.Objects().size());
    // Kept from call to call: the interface is walked for every pointer event and every drawn frame.
    static std::vector<Canvas*> canvases;
    scene.FindComponents(canvases);
    std::erase_if(canvases, [](const Canvas* c) { return !c->Enabled() || UnderAnotherCanvas(*c); });
    // By sorting order, keeping the scene's order among equals.
    StableSortByKey(std::span(canvases), [](const Canvas* c) { return c->SortingOrder(); });
    for (const Canvas* canvas : canvases) {
        const SceneObject& root = canvas->Object();
        const Transform* above = root.GetTransform().Parent();
        Visit(root, canvas->RootLayout(), above ? EffectiveGroups(above->Object()) : GroupEffect{}, out);
    }
}

}  // namespace engine
