#pragma once
// The scene owns every object. Everything else holds handles. Destroys are deferred to the end of the
// frame so that a frame's code never sees an object vanish under it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the runtime is running; set while one exists.
    static Scene* Current() { return current; }

    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Takes effect at the end of the frame: children go with their parent, destroy callbacks run.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    // The first object with the name, in creation order (inactive ones too, as objects are often looked
    // up to be switched on).
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    // The first component of the type on an active object, in creation order.
    template <class T>
    T* FindComponent() const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;
    // The same into found (emptied first), reusing its storage.
    template <class T>
    void FindComponents(std::vector<T*>& found, bool includeInactive = false) const;
    const std::vector<std::shared_ptr<SceneObject>>& Objects() const { return objects; }
    int ObjectCount() const { return static_cast<int>(objects.size()); }

    // The frame phases, called by the runtime in this order.
    void StartPending();
    void UpdateBehaviours();
    void LateUpdateBehaviours();
    void ProcessDestroys();
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    // Destroys every object with its callbacks, as a reload or shutdown does.
    void Clear();

private:
    friend class SceneObject;
    friend class Behaviour;
    void Register(Behaviour& behaviour);
    void MarkForDestroy(SceneObject& object);
    void DestroyNow(SceneObject& object);
    void RemoveComponentNow(Component& component);
    template <class F>
    void ForEachLiveBehaviour(F&& f);

    static inline Scene* current = nullptr;
    std::vector<std::shared_ptr<SceneObject>> objects;
    // Creation order; entries are null once removed and compacted at the end of the frame.
    std::vector<Behaviour*> behaviours;
    std::vector<std::weak_ptr<SceneObject>> pendingObjects;
    std::vector<std::weak_ptr<Component>> pendingComponents;
    bool clearing = false;
};

template <class T>
T* Scene::FindComponent() const {
    for (const auto& object : objects) {
        if (!object->ActiveInHierarchy() || object->DestroyPending()) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
    std::vector<T*> found;
    FindComponents(found, includeInactive);
    return found;
}

template <class T>
void Scene::FindComponents(std::vector<T*>& found, bool includeInactive) const {
    found.clear();
    for (const auto& object : objects) {
        if ((!includeInactive && !object->ActiveInHierarchy()) || object->DestroyPending()) continue;
        for (const auto& component : object->Components())
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->DestroyPending())
                found.push_back(match);
    }
}

}  // namespace engine
