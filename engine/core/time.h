#pragma once
// Frame time for everything that runs in a frame. The platform (window or headless driver) advances it
// once per frame; tests inject the frame time through the headless driver.

namespace engine {

class Time {
public:
    // Seconds of the last frame, multiplied by the time scale.
    static float DeltaTime() { return deltaTime; }
    static float UnscaledDeltaTime() { return unscaledDeltaTime; }
    // Seconds since the runtime started, scaled and unscaled.
    static float TimeSinceStart() { return timeSinceStart; }
    static float UnscaledTimeSinceStart() { return unscaledTimeSinceStart; }
    static long FrameCount() { return frameCount; }
    static float TimeScale() { return timeScale; }
    static void SetTimeScale(float scale) { timeScale = scale < 0.0f ? 0.0f : scale; }

    // Platform side.
    static void Advance(float unscaledSeconds);
    static void Reset();

private:
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float timeSinceStart = 0.0f;
    static inline float unscaledTimeSinceStart = 0.0f;
    static inline float timeScale = 1.0f;
    static inline long frameCount = 0;
};

}  // namespace engine
