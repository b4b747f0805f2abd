#include "engine/ui/canvas_batch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

std::uint8_t Scaled(std::uint8_t channel, float factor) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(channel) * factor + 0.5f, 0.0f, 255.0f));
}

// Whether any vertex shows at all: a faded text's or shape's own colours may have gone to alpha 0.
bool AnyVisible(const VertexList& mesh) {
    return std::any_of(mesh.Vertices().begin(), mesh.Vertices().end(),
                       [](const UiVertex& v) { return v.color[3] != 0; });
}

}  // namespace

void CanvasBatch::ReserveForEveryGraphic(const Scene& scene) {
    reservedForObjects = scene.Objects().size();
    size_t graphics = 0;
    size_t vertexCount = 0;
    size_t indexCount = 0;
    for (const auto& object : scene.Objects())
        for (const auto& component : object->Components())
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
                ++graphics;
                vertexCount += graphic->BuiltMesh().VertexCapacity();
                indexCount += graphic->BuiltMesh().IndexCapacity();
            }
    vertices.reserve(vertexCount);
    indices.reserve(indexCount);
    calls.reserve(graphics);  // at most one a graphic
}

void CanvasBatch::Build(const Scene& scene) {
    if (scene.Objects().size() != reservedForObjects) ReserveForEveryGraphic(scene);
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const unsigned generation = atlas.Generation();
        CollectDrawOrder(scene, drawOrder);
        vertices.clear();
        indices.clear();
        calls.clear();
        currentKey = nullptr;
        for (DrawnGraphic& drawn : drawOrder) Append(drawn);
        // A label that filled the atlas started it over; the labels before it now point at glyphs
        // that are gone, so build once more with the atlas as it is now.
        if (atlas.Generation() == generation) break;
    }
}

// What shows nothing costs the most where it covers much, so it is left out of the stream: graphics
// faded to nothing by their tint, their groups or their own colours.
void CanvasBatch::Append(DrawnGraphic& drawn) {
    Graphic& graphic = *drawn.graphic;
    const Color tint = graphic.Tint();
    const float alpha = drawn.groups.alpha;
    if (alpha <= 0.0f || tint.a <= 0.0f) return;
    const GraphicTexture kind = graphic.TextureKind();
    const void* key = kind == GraphicTexture::Own ? graphic.TextureKey() : nullptr;
    if (kind == GraphicTexture::Own && !key) return;
    const VertexList& mesh = graphic.MeshFor(drawn.layout);
    if (mesh.Indices().empty() || !AnyVisible(mesh)) return;

    if (calls.empty() || key != currentKey) {
        calls.push_back({kind == GraphicTexture::Own ? &graphic : nullptr,
                         static_cast<std::uint32_t>(indices.size()), 0});
        currentKey = key;
    }
    ScreenPlacement placement = drawn.layout.placement;
    if (graphic.SnapToPixels()) placement.origin = glm::round(placement.origin);
    const float factors[4] = {tint.r, tint.g, tint.b, tint.a * alpha};
    const bool plain = factors[0] == 1.0f && factors[1] == 1.0f && factors[2] == 1.0f && factors[3] == 1.0f;
    const Vec2 white = GlyphAtlas::Shared().WhiteUv();

    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const UiVertex& v : mesh.Vertices()) {
        UiVertex out = v;
        out.position = placement.ToScreen(v.position);
        if (kind == GraphicTexture::Flat) out.uv = white;
        if (!plain)
            for (int c = 0; c < 4; ++c)
                out.color[static_cast<size_t>(c)] = Scaled(v.color[static_cast<size_t>(c)], factors[c]);
        vertices.push_back(out);
    }
    for (std::uint32_t index : mesh.Indices()) indices.push_back(base + index);
    calls.back().indexCount += static_cast<std::uint32_t>(mesh.Indices().size());
}

}  // namespace engine
