#pragma once
// Keeps one frame in flight: after a frame is handed over, waits for the one before it to be drawn.
// A software rasteriser works behind the game thread and keeps every waiting frame's buffers; unchecked, a
// battle that outruns it piles up hundreds of megabytes of queued frames. One frame in flight bounds that,
// and the game still prepares the next frame while the last one is drawn.
#include "engine/render/gles/gl_api.h"

namespace engine::gles {

class FrameFence {
public:
    FrameFence() = default;
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;
    ~FrameFence() { Release(); }

    // Call once the frame's commands are handed over (after the swap). Waits at most a second, so a
    // stuck driver does not stop the game.
    void FrameHandedOver() {
        if (inFlight) {
            glClientWaitSync(inFlight, GL_SYNC_FLUSH_COMMANDS_BIT, FrameWaitNanoseconds);
            glDeleteSync(inFlight);
        }
        inFlight = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
    // Before the context goes.
    void Release() {
        if (inFlight) glDeleteSync(inFlight);
        inFlight = nullptr;
    }

private:
    static constexpr GLuint64 FrameWaitNanoseconds = 1'000'000'000;
    GLsync inFlight = nullptr;
};

}  // namespace engine::gles
