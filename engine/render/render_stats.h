#pragma once
// What drawing a frame cost: draw calls and triangles, for benchmarks and tests. The scene renderer starts
// the count at the beginning of its frame; anything drawing after it (the interface) adds to it.
namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int instancedDraws = 0;

    // The counts of the frame being drawn, or of the last one once it is done.
    static RenderStats& Frame() {
        static RenderStats frame;
        return frame;
    }
    void Count(int triangleCount, bool instanced = false) {
        ++drawCalls;
        triangles += triangleCount;
        if (instanced) ++instancedDraws;
    }
};

}  // namespace engine
