/*
 * Drives one scene from building to teardown: the first frame builds it, and each frame advances
 * time and input, walks the scene's phases and hands control to the registered systems. Systems
 * are held as raw pointers and not owned, so one must be removed before it dies. A reload request
 * only sets a flag, which is acted on after the frame's destroys.
 */
#include "engine/core/runtime.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

Runtime::Runtime(SceneBuilder sceneBuilder) : builder(std::move(sceneBuilder)) {
    current = this;
    scene = std::make_unique<Scene>();
}

Runtime::~Runtime() {
    for (FrameSystem* system : systems) system->SceneClearing(*scene);
    // Done before current is cleared, so destroy callbacks can still find the runtime.
    scene.reset();
    if (current == this) current = nullptr;
}

void Runtime::Build() {
    if (builder) builder(*scene);
    ++scenesBuilt;
    built = true;
}

void Runtime::ReloadNow() {
    for (FrameSystem* system : systems) system->SceneClearing(*scene);
    scene->Clear();
    // Cleared after the teardown, so destroy callbacks still see the reload as pending, and before
    // the build, so a request from the builder is kept for the next frame.
    reloadPending = false;
    Build();
}

void Runtime::RunFrame(float unscaledDeltaSeconds) {
    if (!built) Build();
    Time::Advance(unscaledDeltaSeconds);
    Input::BeginFrame();
    // By index: a handler may create a component that registers a new system mid-walk.
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->RouteEvents(*scene);
    scene->StartPending();
    scene->UpdateBehaviours();
    scene->LateUpdateBehaviours();
    scene->ProcessDestroys();
    if (reloadPending) ReloadNow();
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->Render(*scene);
}

void Runtime::ApplicationPause(bool paused) {
    if (!reloadPending) scene->SendApplicationPause(paused);
}

void Runtime::ApplicationQuit() {
    if (!reloadPending) scene->SendApplicationQuit();
}

void Runtime::AddSystem(FrameSystem& system) {
    if (std::find(systems.begin(), systems.end(), &system) == systems.end()) systems.push_back(&system);
}

void Runtime::RemoveSystem(FrameSystem& system) {
    std::erase(systems, &system);
}

namespace SceneManager {
void ReloadActiveScene() {
    if (Runtime* runtime = Runtime::Current()) runtime->RequestSceneReload();
}
bool ReloadPending() {
    return Runtime::Current() && Runtime::Current()->ReloadPending();
}
}  // namespace SceneManager

}  // namespace engine
