#pragma once
// A font asset: a TrueType face read through FreeType, whose glyphs are rasterised on first use at the
// exact pixel size a label shows them, into the shared glyph atlas.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/glyph_atlas.h"
#include "engine/text/glyph_outline.h"

struct FT_FaceRec_;

namespace engine {

struct Glyph {
    float advance = 0.0f;  // pixels to the next pen position
    int left = 0;          // bitmap's left edge from the pen
    int top = 0;           // bitmap's top edge above the baseline
    int width = 0;
    int height = 0;
    AtlasRegion region;  // where the bitmap is in the atlas; empty for blank glyphs
    // Its soft outline (glyph_outline.h), centred on the bitmap and larger on every side; empty until
    // an outlined label first asks for it.
    AtlasRegion outline;
};

struct FontMetrics {
    float ascender = 0.0f;    // pixels above the baseline
    float descender = 0.0f;   // pixels below the baseline (positive)
    float lineHeight = 0.0f;  // baseline to baseline
};

class Font {
public:
    // Pixel sizes are clamped to this range: a zero-sized label shows nothing, a huge one must not
    // fill the atlas with a single glyph.
    static constexpr int MinPixelSize = 1;
    static constexpr int MaxPixelSize = 256;

    // Null, after one error line naming the file, when it is missing, larger than the pack's font cap,
    // not a font FreeType reads, or damaged: FreeType reads glyphs lazily, so each one the font maps is
    // loaded here once, and printable ASCII and the ellipsis, which any label may need, must be there.
    static std::shared_ptr<Font> Load(const std::string& path);
    static std::shared_ptr<Font> FromMemory(std::vector<unsigned char> bytes, const std::string& name);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name; }
    bool HasGlyph(char32_t codepoint) const;
    FontMetrics Metrics(int pixelSize);
    // The glyph at the pixel size, rasterised into the atlas the first time it is asked for. A code
    // point the font lacks gives the font's missing-glyph box. Valid until the next glyph is cached.
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
    // The same glyph with its soft outline in the atlas too, made from its coverage the first time.
    const Glyph& GetOutlinedGlyph(char32_t codepoint, int pixelSize);
    // Extra advance between two characters at the pixel size (negative pulls them together).
    float Kerning(char32_t left, char32_t right, int pixelSize);
    GlyphAtlas& Atlas() const { return atlas; }

private:
    Font(FT_FaceRec_* face, std::vector<unsigned char> bytes, std::string name, GlyphAtlas& atlas);
    void SelectSize(int pixelSize);
    Glyph& Cached(char32_t codepoint, int pixelSize);
    Glyph Rasterise(char32_t codepoint);
    // Room in the atlas, starting it over first when it is full.
    std::optional<AtlasRegion> Place(int width, int height);
    void StartOver();

    FT_FaceRec_* face;
    std::vector<unsigned char> bytes;  // FreeType reads a memory face in place
    std::string name;
    GlyphAtlas& atlas;
    int selectedSize = 0;
    unsigned atlasGeneration;
    // Sorted by key (pixel size << 32 | code point) in storage made at the start for more glyphs than a
    // battle shows, so that a text first shown mid-battle caches its glyphs without the heap.
    std::vector<std::pair<std::uint64_t, Glyph>> glyphs;
    SoftOutliner outliner;
};

// Clamps and rounds a requested size in pixels to one the font rasterises.
int GlyphPixelSize(float pixels);

}  // namespace engine
