#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() {
    // Room for the tallest it grows to, so that a glyph first shown in the middle of a battle does not
    // grow it through the heap; the rows not yet used are never touched.
    pixels.reserve(static_cast<size_t>(Width) * MaxHeight);
    pixels.assign(static_cast<size_t>(Width) * height, 0);
    Reset();
}

void GlyphAtlas::Reset() {
    std::fill(pixels.begin(), pixels.end(), std::uint8_t{0});
    for (int y = 0; y < WhiteBlock; ++y)
        std::fill_n(pixels.begin() + static_cast<long>(y) * Width, WhiteBlock, std::uint8_t{255});
    shelfX = WhiteBlock + 1;
    shelfY = 0;
    shelfHeight = WhiteBlock;
    MarkRowsDirty(0, height);
}

void GlyphAtlas::MarkRowsDirty(int first, int end) {
    dirtyFirst = dirtyFirst == dirtyEnd ? first : std::min(dirtyFirst, first);
    dirtyEnd = std::max(dirtyEnd, end);
}

void GlyphAtlas::Clear() {
    Reset();
    ++generation;
}

Vec2 GlyphAtlas::WhiteUv() const {
    return Uv(WhiteBlock * 0.5f, WhiteBlock * 0.5f);
}

std::optional<AtlasRegion> GlyphAtlas::Allocate(int w, int h) {
    const int paddedW = w + 1;
    const int paddedH = h + 1;
    if (w < 0 || h < 0 || paddedW > Width || paddedH > MaxHeight) return std::nullopt;
    if (shelfX + paddedW > Width) {
        shelfY += shelfHeight;
        shelfX = 0;
        shelfHeight = 0;
    }
    if (shelfY + paddedH > height) {
        if (shelfY + paddedH > MaxHeight) return std::nullopt;
        while (shelfY + paddedH > height) height *= 2;
        // Rows are stored top first, so growing keeps every placed glyph where it was.
        pixels.resize(static_cast<size_t>(Width) * height, 0);
        MarkRowsDirty(0, height);
    }
    const AtlasRegion region{shelfX, shelfY, w, h};
    shelfX += paddedW;
    shelfHeight = std::max(shelfHeight, paddedH);
    return region;
}

void GlyphAtlas::Write(const AtlasRegion& region, const std::uint8_t* source, int pitch) {
    for (int row = 0; row < region.height; ++row)
        std::memcpy(&pixels[static_cast<size_t>(region.y + row) * Width + region.x], source + row * pitch,
                    static_cast<size_t>(region.width));
    MarkRowsDirty(region.y, region.y + region.height);
}

}  // namespace engine
