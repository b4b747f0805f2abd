#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/pack_file.h"
#include "engine/core/log.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) Log::Error("cannot start FreeType: fonts will draw nothing");
        return created;
    }();
    return library;
}

float FromFixed(FT_Pos value) {
    return static_cast<float>(value) / 64.0f;
}

// A battle's whole interface, every read-out, card and workshop line at each of their sizes, shows a
// few hundred glyphs.
constexpr size_t ReservedGlyphs = 2048;

// Characters a font rightly draws as nothing: spaces, invisible marks and Hangul's filler letters.
bool IsBlank(FT_ULong c) {
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x115F || c == 0x1160 ||
           (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) ||
           c == 0x3000 || c == 0x3164 || c == 0xFEFF || c == 0xFFA0;
}

std::string CodePoint(FT_ULong c) {
    return fmt::format("U+{:04X}", c);
}

// FreeType reads a face lazily, so a font cut short or damaged past the tables it checks on opening
// would only fail when a glyph is first drawn, mid-battle. So every character the font maps is loaded
// once here (outlines only, unscaled: a few milliseconds for a whole Hangul font) and must have an
// outline unless it is blank, and the characters any label may need, printable ASCII for numbers and
// tags and the ellipsis of a cut line, must be there. Empty when the font is sound.
std::string FindDamage(FT_Face face) {
    for (FT_ULong c = 0x20; c <= 0x7E; ++c)
        if (FT_Get_Char_Index(face, c) == 0) return "it has no glyph for " + CodePoint(c);
    if (FT_Get_Char_Index(face, EllipsisCharacter) == 0)
        return "it has no glyph for " + CodePoint(EllipsisCharacter);
    FT_UInt index = 0;
    for (FT_ULong c = FT_Get_First_Char(face, &index); index != 0; c = FT_Get_Next_Char(face, c, &index)) {
        const bool loaded =
            FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
        if (!loaded || (!IsBlank(c) && face->glyph->outline.n_contours <= 0))
            return "its glyph for " + CodePoint(c) + " is damaged";
    }
    return {};
}

}  // namespace

int GlyphPixelSize(float pixels) {
    if (!(pixels > 0.0f)) return Font::MinPixelSize;
    return std::clamp(static_cast<int>(std::lround(pixels)), Font::MinPixelSize, Font::MaxPixelSize);
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::string reason;
    std::optional<std::vector<unsigned char>> bytes = ReadRegularFile(path, PackFileCaps::Font, reason);
    if (!bytes) {
        Log::Error("cannot read the font " + path + ": it " + reason);
        return nullptr;
    }
    return FromMemory(std::move(*bytes), path);
}

std::shared_ptr<Font> Font::FromMemory(std::vector<unsigned char> bytes, const std::string& name) {
    FT_Library library = Library();
    FT_Face face = nullptr;
    if (!library || bytes.empty() ||
        FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
        Log::Error("cannot read the font " + name + ": not a font file FreeType understands");
        return nullptr;
    }
    const std::string fault = !FT_IS_SCALABLE(face) ? "it has no scalable outlines" : FindDamage(face);
    if (!fault.empty()) {
        FT_Done_Face(face);
        Log::Error("cannot read the font " + name + ": " + fault);
        return nullptr;
    }
    return std::shared_ptr<Font>(new Font(face, std::move(bytes), name, GlyphAtlas::Shared()));
}

Font::Font(FT_FaceRec_* ftFace, std::vector<unsigned char> data, std::string fontName, GlyphAtlas& glyphAtlas)
    : face(ftFace),
      bytes(std::move(data)),
      name(std::move(fontName)),
      atlas(glyphAtlas),
      atlasGeneration(glyphAtlas.Generation()) {
    glyphs.reserve(ReservedGlyphs);
}

Font::~Font() {
    FT_Done_Face(face);
}

bool Font::HasGlyph(char32_t codepoint) const {
    return FT_Get_Char_Index(face, codepoint) != 0;
}

void Font::SelectSize(int pixelSize) {
    if (pixelSize == selectedSize) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    selectedSize = pixelSize;
}

FontMetrics Font::Metrics(int pixelSize) {
    SelectSize(std::clamp(pixelSize, MinPixelSize, MaxPixelSize));
    const FT_Size_Metrics& m = face->size->metrics;
    return {FromFixed(m.ascender), -FromFixed(m.descender), FromFixed(m.height)};
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    if (!FT_HAS_KERNING(face)) return 0.0f;
    SelectSize(std::clamp(pixelSize, MinPixelSize, MaxPixelSize));
    FT_Vector delta{0, 0};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT,
                   &delta);
    return FromFixed(delta.x);
}

Glyph Font::Rasterise(char32_t codepoint) {
    Glyph glyph;
    // Light hinting keeps the shapes true to the design and only snaps heights, which reads best for
    // Hangul at small sizes.
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return glyph;
    const FT_GlyphSlot slot = face->glyph;
    glyph.advance = std::round(FromFixed(slot->advance.x));
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(slot->bitmap.width);
    glyph.height = static_cast<int>(slot->bitmap.rows);
    if (glyph.width == 0 || glyph.height == 0) return glyph;
    const auto region = Place(glyph.width, glyph.height);
    if (!region) return glyph;
    glyph.region = *region;
    atlas.Write(glyph.region, slot->bitmap.buffer, slot->bitmap.pitch);
    return glyph;
}

// Full: start over. Labels laid out with the old glyphs notice the new generation and redo their
// layout, so only glyphs in use come back.
void Font::StartOver() {
    atlas.Clear();
    glyphs.clear();
    atlasGeneration = atlas.Generation();
}

std::optional<AtlasRegion> Font::Place(int width, int height) {
    if (auto region = atlas.Allocate(width, height)) return region;
    StartOver();
    return atlas.Allocate(width, height);
}

Glyph& Font::Cached(char32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    if (atlasGeneration != atlas.Generation()) {
        glyphs.clear();
        atlasGeneration = atlas.Generation();
    }
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    const auto place = [&] {
        return std::lower_bound(glyphs.begin(), glyphs.end(), key,
                                [](const auto& entry, std::uint64_t k) { return entry.first < k; });
    };
    if (auto at = place(); at != glyphs.end() && at->first == key) return at->second;
    SelectSize(pixelSize);
    const Glyph glyph = Rasterise(codepoint);
    // Looked for again: rasterising may have started the atlas over, which empties the table.
    return glyphs.insert(place(), {key, glyph})->second;
}

const Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
    return Cached(codepoint, pixelSize);
}

const Glyph& Font::GetOutlinedGlyph(char32_t codepoint, int pixelSize) {
    Glyph* glyph = &Cached(codepoint, pixelSize);
    if (glyph->region.width == 0 || glyph->outline.width > 0) return *glyph;
    const OutlineShape shape = OutlineShape::ForPixelSize(std::clamp(pixelSize, MinPixelSize, MaxPixelSize));
    const int margin = shape.Margin();
    const unsigned generation = atlas.Generation();
    const auto region = Place(glyph->width + 2 * margin, glyph->height + 2 * margin);
    // When the atlas had to start over for the outline, the glyph's own coverage went with it: it is
    // rasterised again, after the outline's room, into the fresh atlas.
    if (atlas.Generation() != generation) glyph = &Cached(codepoint, pixelSize);
    if (!region || glyph->region.width == 0) return *glyph;
    const std::uint8_t* coverage = atlas.Pixels().data() +
                                   static_cast<size_t>(glyph->region.y) * GlyphAtlas::Width +
                                   static_cast<size_t>(glyph->region.x);
    const std::vector<std::uint8_t>& halo =
        outliner.Outline(coverage, glyph->width, glyph->height, GlyphAtlas::Width, shape);
    glyph->outline = *region;
    atlas.Write(glyph->outline, halo.data(), glyph->outline.width);
    return *glyph;
}

}  // namespace engine
