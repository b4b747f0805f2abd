/*
 * Wires components to their object and keeps the active state of a hierarchy in step. Attaching
 * has a fixed order: owner, list, scene registration, then Awake at once, even on an inactive
 * object. A change of the active flag, enabled flag or parent compares the new running state with
 * wasActiveAndEnabled, and only the step from running to stopped sends a callback.
 */
#include "engine/core/scene_object.h"

#include "engine/core/scene.h"

namespace engine {

SceneObject::SceneObject(Scene& owner, std::string objectName) : scene(&owner), name(std::move(objectName)) {}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    Component& added = *component;
    added.owner = this;
    // Matches the object's mark, so lookups and frame walks skip the late arrival.
    if (destroyPending) added.destroyPending = true;
    components.push_back(std::move(component));
    if (auto* transformComponent = dynamic_cast<Transform*>(&added)) transform = transformComponent;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&added)) scene->Register(*behaviour);
    added.Awake();
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActivation();
}

void SceneObject::RefreshActivation() {
    const Transform* parent = transform->Parent();
    // Reads the parent's stored result, so parents must be refreshed before children. A child with
    // activeSelf true under an inactive parent gets false, and true again once the parent is
    // active.
    activeInHierarchy = activeSelf && (!parent || parent->Object().activeInHierarchy);
    for (const auto& component : components) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (!behaviour) continue;
        const bool running = behaviour->IsActiveAndEnabled();
        if (behaviour->wasActiveAndEnabled && !running) {
            behaviour->wasActiveAndEnabled = false;
            behaviour->OnDisable();
        } else {
            behaviour->wasActiveAndEnabled = running;
        }
    }
    for (Transform* child : transform->Children()) child->Object().RefreshActivation();
}

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

Scene& Component::GetScene() const {
    return owner->GetScene();
}

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    const bool running = IsActiveAndEnabled();
    if (wasActiveAndEnabled && !running) {
        wasActiveAndEnabled = false;
        OnDisable();
    } else {
        wasActiveAndEnabled = running;
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && Object().ActiveInHierarchy();
}

}  // namespace engine
