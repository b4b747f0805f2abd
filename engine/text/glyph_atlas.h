#pragma once
// One 8-bit coverage bitmap that holds every glyph the labels draw, at every pixel size, for every
// font; its top-left corner is a solid block so flat shapes can sample "white" from the same texture
// and the whole interface batches into one draw call between texture images.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct AtlasRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class GlyphAtlas {
public:
    static constexpr int Width = 2048;
    static constexpr int InitialHeight = 256;
    // OpenGL ES 3 guarantees textures of 2048 on a side and no more.
    static constexpr int MaxHeight = 2048;
    static constexpr int WhiteBlock = 4;

    // The process-wide atlas every font rasterises into.
    static GlyphAtlas& Shared();

    GlyphAtlas();

    int Height() const { return height; }
    // Rows of Width bytes, top row first.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    std::uint8_t PixelAt(int x, int y) const { return pixels[static_cast<size_t>(y) * Width + x]; }

    // Room for a bitmap, with a pixel of padding around it so filtering never bleeds between glyphs.
    // Grows the bitmap as needed; null once it is full at MaxHeight.
    std::optional<AtlasRegion> Allocate(int width, int height);
    // Copies rows of coverage into a region returned by Allocate.
    void Write(const AtlasRegion& region, const std::uint8_t* source, int pitch);
    // Forgets every glyph (the fonts notice through Generation) and keeps the current size.
    void Clear();

    // Increments whenever placed glyphs become invalid (Clear).
    unsigned Generation() const { return generation; }
    // Rows changed since the last MarkUploaded, [first, end); none when first == end. A texture of
    // another height than the atlas needs a whole upload.
    int DirtyFirstRow() const { return dirtyFirst; }
    int DirtyEndRow() const { return dirtyEnd; }
    void MarkUploaded() { dirtyFirst = dirtyEnd = 0; }
    // Texture coordinate inside the solid block, for graphics that draw with no texture of their own.
    Vec2 WhiteUv() const;
    // Texture coordinates of a pixel position, origin at the top-left as the bitmap rows are stored.
    Vec2 Uv(float x, float y) const { return {x / Width, y / static_cast<float>(height)}; }

private:
    void Reset();
    void MarkRowsDirty(int first, int end);

    std::vector<std::uint8_t> pixels;
    int height = InitialHeight;
    // Shelf packing: glyphs of one size have one height, so shelves waste little.
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    unsigned generation = 0;
    int dirtyFirst = 0;
    int dirtyEnd = 0;
};

}  // namespace engine
