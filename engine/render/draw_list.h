#pragma once
// What one camera draws in a frame, in order: the visible renderers of its culling mask inside its view,
// one item per sub-mesh, sorted by render queue, opaque queues front to back and transparent ones back
// to front. Opaque items of an instancing material without a property block that share mesh, sub-mesh,
// material and layer are gathered into one batch for a single instanced draw. Pure bookkeeping, so it is
// tested headless; the graphics backend draws the batches.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class Renderer;
class Scene;

struct DrawItem {
    const Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;  // null for a line
    int subMesh = 0;
    const Material* material = nullptr;
    int queue = 0;
    int layer = 0;
    float depth = 0.0f;  // view-space distance of the renderer's bounds centre
};

struct DrawBatch {
    int first = 0;  // into DrawList::items
    int count = 0;
    bool instanced = false;
};

struct DrawList {
    std::vector<DrawItem> items;
    std::vector<DrawBatch> batches;
    void Clear() {
        items.clear();
        batches.clear();
    }
};

void BuildDrawList(const Scene& scene, const Camera& camera, DrawList& out);

}  // namespace engine
