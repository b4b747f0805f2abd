/*
 * Advances the shared clock by one frame, keeping scaled and unscaled time apart.
 */
#include "engine/core/time.h"

namespace engine {

void Time::Advance(float unscaledSeconds) {
    if (unscaledSeconds < 0.0f) unscaledSeconds = 0.0f;
    unscaledDeltaTime = unscaledSeconds;
    // With a scale of 0.5, a 0.02 second frame counts as 0.01.
    deltaTime = unscaledSeconds * timeScale;
    unscaledTimeSinceStart += unscaledDeltaTime;
    timeSinceStart += deltaTime;
    ++frameCount;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = timeSinceStart = unscaledTimeSinceStart = 0.0f;
    timeScale = 1.0f;
    frameCount = 0;
}

}  // namespace engine
