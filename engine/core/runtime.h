#pragma once
// Runs frames of the one scene in the engine's fixed order:
//   events and input -> interface pointer events -> start and update of every enabled behaviour in
//   creation order -> late update -> deferred destroys and a pending scene reload -> render.
// The platform (window or headless driver) calls RunFrame; subsystems that need a phase of their own
// (the interface's event routing, the renderer) register as frame systems.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // After input is published, before any behaviour runs: where pointer events reach the interface.
    virtual void RouteEvents(Scene&) {}
    // After destroys and a reload: draw the frame.
    virtual void Render(Scene&) {}
    // Just before the scene's objects are all destroyed for a reload or shutdown.
    virtual void SceneClearing(Scene&) {}
};

class Runtime {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit Runtime(SceneBuilder builder);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current() { return current; }

    // Builds the scene on the first call; later frames run it.
    void RunFrame(float unscaledDeltaSeconds);
    Scene& ActiveScene() { return *scene; }

    // Asked for during a frame, the reload happens at its end: every object is destroyed with its
    // callbacks and the builder runs again. From the request on, the old scene gets no application
    // pause or quit callbacks, so nothing of it can overwrite what the caller of the reload saved.
    void RequestSceneReload() { reloadPending = true; }
    bool ReloadPending() const { return reloadPending; }
    int ScenesBuilt() const { return scenesBuilt; }

    // Platform events, delivered to the behaviours of the scene unless a reload is pending.
    void ApplicationPause(bool paused);
    void ApplicationQuit();

    void AddSystem(FrameSystem& system);
    void RemoveSystem(FrameSystem& system);

private:
    void Build();
    void ReloadNow();

    static inline Runtime* current = nullptr;
    SceneBuilder builder;
    std::unique_ptr<Scene> scene;
    std::vector<FrameSystem*> systems;
    bool built = false;
    bool reloadPending = false;
    int scenesBuilt = 0;
};

// The game's view of scene loading.
namespace SceneManager {
// Reloads the active scene at the end of this frame.
void ReloadActiveScene();
// True from a reload request until the new scene is built.
bool ReloadPending();
}  // namespace SceneManager

}  // namespace engine
