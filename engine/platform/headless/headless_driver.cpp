#include "engine/platform/headless/headless_driver.h"

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace engine {

namespace {
// Runs before the runtime member is built, so the scene builder already sees the clean state.
Runtime::SceneBuilder ResetThen(Runtime::SceneBuilder builder, int width, int height) {
    Time::Reset();
    Input::Reset();
    Screen::SetSize(width, height);
    Application::ResetSettings();
    return builder;
}
}  // namespace

HeadlessDriver::HeadlessDriver(Runtime::SceneBuilder builder, int screenWidth, int screenHeight)
    : runtime(ResetThen(std::move(builder), screenWidth, screenHeight)) {}

void HeadlessDriver::Step(float seconds) {
    runtime.RunFrame(seconds);
}

void HeadlessDriver::Steps(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
}

void HeadlessDriver::TapKey(Key key) {
    Input::QueueKey(key, true);
    Input::QueueKey(key, false);
}

}  // namespace engine
