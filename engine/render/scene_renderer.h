#pragma once
// The frame system that draws the 3D cameras with OpenGL ES 3. Register it with the runtime before the
// interface's frame system, so the interface draws over the cameras. Its Render draws the frame, at the
// screen's size, and leaves it bound, with the viewport over the whole screen, for the systems after it;
// the platform then presents the frame or reads it back. With multisampling (4× by default) the frame is
// a target of its own that PresentToWindow resolves into the window; without, it is drawn straight into
// the window's framebuffer, which the platform keeps at the screen's size. Without a current GL context
// (headless) it draws nothing.
#include <memory>

#include "engine/core/runtime.h"
#include "engine/render/image.h"
#include "engine/render/render_stats.h"

namespace engine {

class SceneRenderer : public FrameSystem {
public:
    // samples: the frame's multisampling (1 for none); lowered to what the GPU offers.
    explicit SceneRenderer(int samples = 4);
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Render(Scene& scene) override;
    // Changes the frame's multisampling from the next frame on.
    void SetSamples(int samples);

    // Copies a multisampled frame to the window's framebuffer, scaled to its drawable size; a frame drawn
    // into the window is there already.
    void PresentToWindow(int windowWidth, int windowHeight);
    // The finished frame's pixels, opaque as the window shows them (empty before the first frame or
    // without a context). A frame drawn into the window must be read before the window shows it, as
    // swapping leaves the window's framebuffer undefined.
    Image ReadFrame();

    const RenderStats& LastFrame() const { return RenderStats::Frame(); }

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
