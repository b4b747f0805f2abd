#pragma once
// What the last frame cost the GPU: draw calls and triangles, for benchmarks and tests.
namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int instancedBatches = 0;
};

}  // namespace engine
