#pragma once
// Components live on scene objects; behaviours are the components the frame loop calls.
#include <memory>

namespace engine {

class SceneObject;
class Transform;
class Scene;

class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *owner; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    // True once a destroy of this component or its object was asked for; it is removed at the end of
    // the frame.
    bool DestroyPending() const { return destroyPending; }

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;
    // Called once, right after the component is added, with its object set.
    virtual void Awake() {}
    // Called once, at the end of the frame in which the component or its object was destroyed, or when
    // the scene is cleared.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* owner = nullptr;
    bool destroyPending = false;
};

class Behaviour : public Component {
public:
    bool Enabled() const { return enabled; }
    // Disabling an active behaviour calls OnDisable; a disabled behaviour gets no frame calls.
    void SetEnabled(bool value);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

protected:
    // Once, before the behaviour's first frame (the scene starts, or the frame after it was added).
    virtual void Start() {}
    virtual void Update() {}
    // After every behaviour's Update of the frame.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class SceneObject;
    bool enabled = true;
    bool started = false;
    bool wasActiveAndEnabled = false;  // to send OnDisable exactly on the falling edge
};

}  // namespace engine
