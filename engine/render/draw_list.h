#pragma once
// What one camera draws in a frame, in order: the visible renderers of its culling mask inside its view,
// one item per sub-mesh, sorted by render queue, opaque queues front to back and transparent ones back
// to front. Items are then gathered into batches, each one draw call:
// - meshes of an instancing material that share mesh, sub-mesh, material, layer and queue, whose
//   renderers have no property block or one that sets only the instance colour: anywhere among the
//   opaque items (depth keeps what is in front); among transparent ones only where the move changes no
//   pixel (past additive items when additive themselves, else past items covering other pixels);
// - opaque meshes of one material, layer and queue that would each draw alone, when small: moved into
//   world space and joined into one mesh (a vertex stage must place vertices through
//   engine_ModelMatrix(), which is the identity for them). Materials that instance join with others that
//   differ from them only in the instance colour, and renderers whose block only tints join too: the
//   colour goes with each mesh's vertices, read through engine_InstanceColor as an instance's is;
// - every line of one material (or of materials alike in everything), layer and queue, built into one
//   buffer.
// A batch stands at the place of its first member. Pure bookkeeping, so it is tested headless, and it
// keeps its buffers between frames, so a list of the same size allocates nothing.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class Renderer;
class Scene;

// The colour an instanced draw carries per instance: the renderer's property block's value, else the
// material's. A block that sets nothing else does not stop its renderer from joining a batch.
inline constexpr std::string_view InstanceColorProperty = "_BaseColor";

struct ScreenArea {
    Vec2 low{0.0f};
    Vec2 high{0.0f};
    bool Overlaps(const ScreenArea& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
    ScreenArea Union(const ScreenArea& other) const {
        return {glm::min(low, other.low), glm::max(high, other.high)};
    }
};

struct DrawItem {
    const Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;  // null for a line
    int subMesh = 0;
    const Material* material = nullptr;
    int queue = 0;
    int layer = 0;
    float depth = 0.0f;  // view-space distance of the renderer's bounds centre
    int found = 0;       // the order it was found in, which settles ties
    ScreenArea area;     // of transparent items: the part of the screen their bounds cover
};

enum class DrawKind {
    Single,     // one mesh item
    Instanced,  // one mesh, many renderers
    Merged,     // different meshes of one material, moved into world space and joined into one
    Lines,      // lines of one material, built into one ribbon buffer
};

// Meshes of at most this many vertices may be merged: moving them costs the CPU every frame.
inline constexpr size_t MergedMeshVertexLimit = 4096;

struct DrawBatch {
    int first = 0;  // into DrawList::items
    int count = 0;
    DrawKind kind = DrawKind::Single;
};

struct DrawList {
    std::vector<DrawItem> items;  // batch after batch, each batch's members in sorted order
    std::vector<DrawBatch> batches;

    // Working space of BuildDrawList, kept so that its capacity carries over to the next frame.
    struct Member {
        // mesh, sub-mesh, material, layer, queue, and the transparent group's number or the merged mark
        std::array<std::uintptr_t, 6> key;
        int sorted;
    };
    std::vector<DrawItem> sorted;
    std::vector<Member> members;
    std::vector<int> groupAt;  // per sorted item: where in members the group it leads starts, or < 0
    struct Passed {  // a transparent mesh draw, as later items would pass it on their way to their group
        std::array<std::uintptr_t, 6> key;
        ScreenArea area;  // the box round all its members'
        bool additive;
        bool joinable;
        int lastArea;  // into passedAreas: its last member's
    };
    std::vector<Passed> passed;
    struct PassedArea {
        ScreenArea area;  // one member's
        int previous;     // the member's before it in its group, or -1
    };
    std::vector<PassedArea> passedAreas;
    std::vector<const Material*> looks;  // the materials that stand for those merged with them
    std::vector<std::pair<const Material*, const Material*>>
        lineLooks;  // a line material, the one it draws as

    void Clear() {
        items.clear();
        batches.clear();
    }
};

void BuildDrawList(const Scene& scene, const Camera& camera, DrawList& out);

}  // namespace engine
