#pragma once
// A named object of the scene: active flag, layer, tag, a transform and components found by type.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value < 0 ? 0 : (value > 31 ? 31 : value); }
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Deactivating sends OnDisable to every behaviour below that was running.
    void SetActive(bool value);
    bool DestroyPending() const { return destroyPending; }

    Transform& GetTransform() const { return *transform; }
    Scene& GetScene() const { return *scene; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // The first component of the type on this object, or null.
    template <class T>
    T* GetComponent() const;
    // The first component of the type on this object or below it, depth-first in child order. Inactive
    // objects are searched only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same into found, emptied first: a caller that keeps the vector finds them without the heap.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const;
    const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

private:
    friend class Scene;
    friend class Transform;
    SceneObject(Scene& owner, std::string objectName);
    void Attach(std::shared_ptr<Component> component);
    void RefreshActivation();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    Scene* scene;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyPending = false;
    Transform* transform = nullptr;
    std::vector<std::shared_ptr<Component>> components;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->DestroyPending())
            return match;
    return nullptr;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy) return;
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->DestroyPending()) {
            found.push_back(match);
            if (firstOnly) return;
        }
    }
    for (Transform* child : transform->Children()) {
        child->Object().CollectInChildren(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty()) return;
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& found, bool includeInactive) const {
    found.clear();
    CollectInChildren(found, includeInactive, false);
}

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace engine
