#pragma once
// Which of the browser's animation frames step the game. The display sets their rate (60, 90, 120,
// 144 Hz); the game asks for its own (Application::TargetFrameRate): a frame that comes too soon is
// skipped, and none ever steps twice. Plain arithmetic, so it is tested without a browser.
namespace engine {

class FramePacer {
public:
    // Whether the animation frame at `now` (seconds) steps; targetFps <= 0 steps every frame.
    bool ShouldStep(double now, int targetFps) {
        if (targetFps <= 0) return true;
        const double interval = 1.0 / targetFps;
        // Frames of a display at the target rate arrive a little early or late; a frame within a fifth
        // of an interval of the step's time still steps.
        if (due > 0.0 && now < due - interval * 0.2) return false;
        // The next step is due one interval after this one was due, so a 90 Hz display's uneven frames
        // still average the target; after a stall (a hidden page, a long frame) the count restarts.
        due = (due > 0.0 && now - due < interval) ? due + interval : now + interval;
        return true;
    }

private:
    double due = 0.0;
};

}  // namespace engine
