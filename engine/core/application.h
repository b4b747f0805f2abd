#pragma once
// Settings a game asks of the platform. The desktop loop honours what a desktop can (the frame rate);
// the others are kept so the game's requests are visible and testable.

namespace engine {

enum class ScreenOrientation { Any, Portrait, LandscapeLeft, LandscapeRight };

class Application {
public:
    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int fps) { targetFrameRate = fps; }
    static bool RunInBackground() { return runInBackground; }
    static void SetRunInBackground(bool run) { runInBackground = run; }
    static ScreenOrientation Orientation() { return orientation; }
    static void SetOrientation(ScreenOrientation o) { orientation = o; }
    static void ResetSettings() {
        targetFrameRate = -1;
        runInBackground = false;
        orientation = ScreenOrientation::Any;
    }

private:
    static inline int targetFrameRate = -1;  // -1: the platform's default pace
    static inline bool runInBackground = false;
    static inline ScreenOrientation orientation = ScreenOrientation::Any;
};

}  // namespace engine
