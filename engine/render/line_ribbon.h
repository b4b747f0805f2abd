#pragma once
// The triangles of a line renderer as seen by one camera: a strip whose sides lie across both the line and
// the view direction, with round caps when asked. Pure arithmetic, so it is tested without a GPU.
#include <cstdint>
#include <vector>

#include "engine/render/line_renderer.h"

namespace engine {

struct RibbonVertex {
    Vec3 position;
    Color color;
    Vec2 uv;  // u along the line 0..1, v across 0..1
};

// Every line of a batch appends to one ribbon, which the renderer keeps from frame to frame: cleared,
// not freed, so building it allocates nothing once it has grown.
struct Ribbon {
    std::vector<RibbonVertex> vertices;
    std::vector<std::uint32_t> indices;
    // Working space of the line being added.
    std::vector<Vec3> points;
    std::vector<float> along;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

struct RibbonView {
    Vec3 eye{0.0f};
    Vec3 forward{0.0f, 0.0f, 1.0f};
    bool orthographic = false;  // orthographic views look along forward everywhere
};

// Appends the line's ribbon to out; lines of fewer than two points add nothing.
void AppendRibbon(const LineRenderer& line, const RibbonView& view, Ribbon& out);

}  // namespace engine
