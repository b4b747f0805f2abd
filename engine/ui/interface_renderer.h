#pragma once
// The frame system that draws every canvas as a screen overlay with OpenGL ES 3, over what the 3D
// cameras left in the frame: register it with the runtime after the scene renderer. Each frame it
// rebuilds the batch (only dirty meshes are remade) and draws it in the batch's few calls. Without a
// current GL context (headless) it draws nothing and builds nothing.
#include <memory>

#include "engine/core/runtime.h"
#include "engine/ui/canvas_batch.h"

namespace engine {

class InterfaceRenderer final : public FrameSystem {
public:
    InterfaceRenderer();
    ~InterfaceRenderer() override;
    InterfaceRenderer(const InterfaceRenderer&) = delete;
    InterfaceRenderer& operator=(const InterfaceRenderer&) = delete;

    void Render(Scene& scene) override;

    // What the last frame drew.
    const CanvasBatch& LastBatch() const { return batch; }

private:
    struct Gpu;
    std::unique_ptr<Gpu> gpu;
    CanvasBatch batch;
};

}  // namespace engine
