/*
 * Folds canvas groups into one effect by multiplying alphas and and-ing the flags, either one
 * object at a time during a top-down walk or for a whole ancestor line at once.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace engine {

void CanvasGroup::SetAlpha(float value) {
    alpha = Clamp01(value);
}

GroupEffect CombineGroups(const GroupEffect& parent, const SceneObject& object) {
    GroupEffect effect = parent;
    for (const auto& component : object.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (!group || !group->Enabled() || group->DestroyPending()) continue;
        effect.alpha *= group->Alpha();
        effect.interactable = effect.interactable && group->Interactable();
        effect.blocksRaycasts = effect.blocksRaycasts && group->BlocksRaycasts();
    }
    return effect;
}

GroupEffect EffectiveGroups(const SceneObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    return CombineGroups(parent ? EffectiveGroups(parent->Object()) : GroupEffect{}, object);
}

}  // namespace engine
