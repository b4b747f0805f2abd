#pragma once
// The browser platform: a WebGL2 context on the page's canvas, the frame loop on the browser's
// animation frames at the game's target rate, the page's keyboard, mouse and touches as the engine's
// keys and pointers, and the canvas's size and safe area as the screen's.
#include <string>

#include "engine/core/runtime.h"

namespace engine {

class SceneRenderer;

struct BrowserOptions {
    // The canvas, as a CSS selector.
    std::string canvas = "#canvas";
    // The renderer registered with the runtime; its frame is shown on the canvas after each step.
    SceneRenderer* renderer = nullptr;
    // 0: run on; otherwise stop after this many frames, ending as a quit (the canvas keeps the last).
    int maxFrames = 0;
    // Above 0: every frame is this long, whatever the clock says, as on the headless driver, so a run
    // repeats exactly; 0: frames take the time that passed.
    float fixedFrameSeconds = 0.0f;
};

// Makes the context and starts the loop, then returns: the browser runs the frames from then on, so
// the runtime and the renderer must outlive the call. False, after one error line, without WebGL2.
bool RunInBrowser(Runtime& runtime, const BrowserOptions& options);

// Frames the loop has stepped so far.
int BrowserFramesRun();

}  // namespace engine
