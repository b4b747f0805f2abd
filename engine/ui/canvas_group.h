#pragma once
// A canvas group fades and disables a whole branch of the interface: its alpha multiplies every
// graphic at or below it, and interactable and hit-blocking are off if any group above turns them off.
#include "engine/core/component.h"

namespace engine {

class SceneObject;

class CanvasGroup final : public Behaviour {
public:
    float Alpha() const { return alpha; }
    // Clamped to 0..1.
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Off: nothing at or below takes part in hit tests, so touches fall through to what is beneath.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// What the enabled groups on an object and above it amount to.
struct GroupEffect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// The parent's effect combined with the groups on this object only (the draw walk goes top-down).
GroupEffect CombineGroups(const GroupEffect& parent, const SceneObject& object);
// The effect on an object from all the groups at or above it.
GroupEffect EffectiveGroups(const SceneObject& object);

}  // namespace engine
