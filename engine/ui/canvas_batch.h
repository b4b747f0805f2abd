#pragma once
// The interface of a scene as one vertex stream in screen pixels and the fewest draw calls the
// textures allow: flat graphics and text share the glyph atlas, so only a graphic with a texture of
// its own starts a new call. No GPU here; the overlay renderer uploads what this builds.
#include <cstdint>
#include <vector>

#include "engine/ui/draw_order.h"

namespace engine {

class Scene;

struct UiDrawCall {
    // Null: the glyph atlas. Otherwise the graphic whose own texture (TextureKey) the call draws.
    const Graphic* textureSource = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class CanvasBatch {
public:
    // Rebuilds meshes that are dirty, then the whole stream.
    void Build(const Scene& scene);

    const std::vector<UiVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<UiDrawCall>& DrawCalls() const { return calls; }

private:
    void Append(DrawnGraphic& drawn);
    // Room in the stream for every graphic of the scene, shown or not, as much as its mesh has room
    // for (the meshes' vertices and indices apart, as shapes are not all quads): a panel first shown in the
    // middle of a battle then does not grow it. Made again whenever the scene's objects change.
    void ReserveForEveryGraphic(const Scene& scene);

    std::vector<DrawnGraphic> drawOrder;
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCall> calls;
    const void* currentKey = nullptr;
    size_t reservedForObjects = 0;
};

}  // namespace engine
