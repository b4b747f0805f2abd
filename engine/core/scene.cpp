/*
 * Keeps the objects and a flat list of their behaviours, and walks that list for start, update and
 * late update. Destroying only marks a subtree and queues its root; ProcessDestroys later runs the
 * callbacks and drops the ownership. Callbacks may add or remove behaviours during a walk, so the
 * list is walked by index, grows at its end and gets null slots instead of shrinking under the
 * walk.
 */
#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

namespace {
// Restored by the destructor, so a scene made while another is current hands the role back.
Scene* previousCurrent = nullptr;
}

Scene::Scene() {
    previousCurrent = current;
    current = this;
}

Scene::~Scene() {
    Clear();
    if (current == this) current = previousCurrent;
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    std::shared_ptr<SceneObject> object(new SceneObject(*this, std::move(name)));
    SceneObject& ref = *object;
    objects.push_back(std::move(object));
    ref.Attach(std::make_shared<Transform>());
    // Keeps the fresh local values and takes over the parent's active state, so a child of an
    // inactive parent is inactive before any behaviour is added.
    if (parent) ref.transform->SetParent(parent, false);
    return ref;
}

void Scene::Register(Behaviour& behaviour) {
    // Records the state without a callback; OnDisable is later sent only if this flag is true.
    behaviour.wasActiveAndEnabled = behaviour.IsActiveAndEnabled();
    behaviours.push_back(&behaviour);
}

SceneObject* Scene::Find(std::string_view name) const {
    for (const auto& object : objects)
        if (!object->destroyPending && object->name == name) return object.get();
    return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects)
        if (!object->destroyPending && object->activeInHierarchy && object->tag == tag) return object.get();
    return nullptr;
}

void Scene::MarkForDestroy(SceneObject& object) {
    object.destroyPending = true;
    for (const auto& component : object.components) component->destroyPending = true;
    // Children are marked but not queued: DestroyNow reaches them through the root.
    for (Transform* child : object.transform->Children()) MarkForDestroy(child->Object());
}

void Scene::Destroy(SceneObject& object) {
    if (object.destroyPending) return;
    MarkForDestroy(object);
    pendingObjects.push_back(object.weak_from_this());
}

void Scene::Destroy(Component& component) {
    // An object cannot do without its transform, so destroying that takes the whole object.
    if (&component == component.owner->transform) {
        Destroy(*component.owner);
        return;
    }
    if (component.destroyPending) return;
    component.destroyPending = true;
    pendingComponents.push_back(component.weak_from_this());
}

template <class F>
void Scene::ForEachLiveBehaviour(F&& f) {
    // Behaviours added by a callback join at the end of the list and are reached in the same pass,
    // so a component added during Start starts before the first Update, as if it had been there.
    for (size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour && !behaviour->DestroyPending() && behaviour->IsActiveAndEnabled()) f(*behaviour);
    }
}

void Scene::StartPending() {
    ForEachLiveBehaviour([](Behaviour& b) {
        if (b.started) return;
        // Set before the call, so a nested pass would not start it twice.
        b.started = true;
        b.Start();
    });
}

void Scene::UpdateBehaviours() {
    // Behaviours added during this pass wait for the next frame's start.
    const size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours[i];
        if (b && b->started && !b->DestroyPending() && b->IsActiveAndEnabled()) b->Update();
    }
}

void Scene::LateUpdateBehaviours() {
    const size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        // A behaviour added during Update is inside this count but not started: with 3 behaviours
        // and one added, count is 4 and the fourth is skipped until its start next frame.
        Behaviour* b = behaviours[i];
        if (b && b->started && !b->DestroyPending() && b->IsActiveAndEnabled()) b->LateUpdate();
    }
}

void Scene::SendApplicationPause(bool paused) {
    ForEachLiveBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Scene::SendApplicationQuit() {
    ForEachLiveBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
}

void Scene::RemoveComponentNow(Component& component) {
    SceneObject& object = *component.owner;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        if (behaviour->wasActiveAndEnabled) {
            // Cleared first, so disabling it again inside the callback sends no second OnDisable.
            behaviour->wasActiveAndEnabled = false;
            behaviour->OnDisable();
        }
        // Nulled, not erased, so the other entries keep their indices.
        std::replace(behaviours.begin(), behaviours.end(), behaviour, static_cast<Behaviour*>(nullptr));
    }
    component.OnDestroy();
    auto& list = object.components;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; }),
               list.end());
}

void Scene::DestroyNow(SceneObject& object) {
    // The object's running behaviours are all disabled before its first OnDestroy.
    for (const auto& component : object.components) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            behaviour && behaviour->wasActiveAndEnabled) {
            behaviour->wasActiveAndEnabled = false;
            behaviour->OnDisable();
        }
    }
    for (const auto& component : object.components) component->OnDestroy();
    // Children go with their parent; copy the list, as a child's callbacks may reparent others.
    const std::vector<Transform*> children = object.transform->Children();
    for (Transform* child : children) DestroyNow(child->Object());
}

void Scene::ProcessDestroys() {
    while (!pendingObjects.empty() || !pendingComponents.empty()) {
        // Moved out, so a component destroy requested by a callback lands in a fresh list and
        // waits for the next round.
        auto components = std::move(pendingComponents);
        pendingComponents.clear();
        for (auto& weak : components)
            if (auto component = weak.lock();
                component && component->owner && !component->owner->destroyPending)
                RemoveComponentNow(*component);

        // Taken after the component callbacks, so an object destroyed by one of them goes in this
        // same round.
        auto roots = std::move(pendingObjects);
        pendingObjects.clear();
        std::vector<std::shared_ptr<SceneObject>> doomed;
        for (auto& weak : roots) {
            auto object = weak.lock();
            if (!object) continue;
            DestroyNow(*object);
            // Detached at once: when a child was destroyed before its parent, both are queued, and
            // the parent's DestroyNow must not visit the child again.
            object->transform->DetachFromParent();
            doomed.push_back(std::move(object));
        }
        if (doomed.empty()) continue;
        // Sweep once: every object marked above (children included) leaves the scene together.
        std::erase_if(behaviours, [](Behaviour* b) { return b && b->Object().destroyPending; });
        std::erase_if(objects, [](const auto& o) { return o->destroyPending; });
    }
    std::erase(behaviours, nullptr);
}

void Scene::Clear() {
    // A destroy callback that calls Clear again returns here.
    if (clearing) return;
    clearing = true;
    for (const auto& object : objects)
        if (!object->transform->Parent()) Destroy(*object);
    ProcessDestroys();
    // Objects made by destroy callbacks during the clear are dropped without further callbacks.
    behaviours.clear();
    objects.clear();
    clearing = false;
}

}  // namespace engine
