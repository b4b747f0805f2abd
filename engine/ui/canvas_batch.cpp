#include "engine/ui/canvas_batch.h"

#include <algorithm>
#include <cmath>

#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

std::uint8_t Scaled(std::uint8_t channel, float factor) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(channel) * factor + 0.5f, 0.0f, 255.0f));
}

}  // namespace

void CanvasBatch::Build(const Scene& scene) {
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

void CanvasBatch::Append(DrawnGraphic& drawn) {
    Graphic& graphic = *drawn.graphic;
    const float alpha = drawn.groups.alpha;
    if (alpha <= 0.0f) return;
    const GraphicTexture kind = graphic.TextureKind();
    const void* key = kind == GraphicTexture::Own ? graphic.TextureKey() : nullptr;
    if (kind == GraphicTexture::Own && !key) return;
    const VertexList& mesh = graphic.MeshFor(drawn.layout);
    if (mesh.Indices().empty()) return;

    if (calls.empty() || key != currentKey) {
        calls.push_back({kind == GraphicTexture::Own ? &graphic : nullptr,
                         static_cast<std::uint32_t>(indices.size()), 0});
        currentKey = key;
    }
    ScreenPlacement placement = drawn.layout.placement;
    if (graphic.SnapToPixels()) placement.origin = glm::round(placement.origin);
    const Color tint = graphic.Tint();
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
