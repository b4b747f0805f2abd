#pragma once
// Runs the registered scene with no window, GPU or sound device: every frame is stepped by hand with an
// injected frame time, keys and pointers. Game tests and benchmarks run on it.
#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace engine {

class HeadlessDriver {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    // Resets time, input and the screen so every driver starts from the same state.
    explicit HeadlessDriver(Runtime::SceneBuilder builder, int screenWidth = 1600, int screenHeight = 900);

    // One frame of the given length; the first builds the scene.
    void Step(float seconds = FrameSeconds);
    void Steps(int frames, float seconds = FrameSeconds);

    void HoldKey(Key key, bool held = true) { Input::QueueKey(key, held); }
    // Down and up again before the next frame: pressed in it, not held after.
    void TapKey(Key key);
    void PointerDown(int id, Vec2 pixels) { Input::QueuePointer({PointerPhase::Down, id, pixels}); }
    void PointerMove(int id, Vec2 pixels) { Input::QueuePointer({PointerPhase::Move, id, pixels}); }
    void PointerUp(int id, Vec2 pixels) { Input::QueuePointer({PointerPhase::Up, id, pixels}); }

    void ApplicationPause(bool paused) { runtime.ApplicationPause(paused); }
    void ApplicationQuit() { runtime.ApplicationQuit(); }

    Runtime& GetRuntime() { return runtime; }
    Scene& GetScene() { return runtime.ActiveScene(); }

private:
    Runtime runtime;
};

}  // namespace engine
