#pragma once
// The frame system that draws the 3D cameras with OpenGL ES 3. Register it with the runtime before the
// interface's frame system, so the interface draws over the cameras. Its Render draws into a 4× multisampled
// frame of the screen's size and leaves that frame bound, with the viewport over the whole screen, for the
// systems after it; the platform then presents the frame or reads it back. Without a current GL context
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

    // Copies the finished frame to the window's framebuffer, scaled to its drawable size.
    void PresentToWindow(int windowWidth, int windowHeight);
    // The finished frame's pixels, opaque as the window shows them (empty before the first frame or
    // without a context).
    Image ReadFrame();

    const RenderStats& LastFrame() const { return RenderStats::Frame(); }

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
