#include "engine/ui/text_label.h"

#include <cmath>

namespace engine {
namespace {

// The working storage of every label's layout: labels lay out one at a time and each keeps only what
// came of it, so this grows once, to the longest text any label shows.
struct LayoutScratch {
    RichTextParser parser;
    TextLayouter layouter;

    void Reserve(size_t characters) {
        parser.Reserve(characters);
        layouter.Reserve(characters);
    }
};

LayoutScratch& Scratch() {
    static LayoutScratch scratch;
    return scratch;
}

// What a label keeps grows with room for a few more characters than its text: a read-out whose number
// gains a digit (or a few) lays out into the storage it has.
constexpr size_t Headroom = 8;

}  // namespace

TextLabel::TextLabel() {
    SetRaycastTarget(false);
}

template <class T>
void TextLabel::Assign(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    SetVerticesDirty();
}

void TextLabel::SetFont(std::shared_ptr<Font> value) {
    Assign(font, std::move(value));
}
void TextLabel::SetText(std::string_view value) {
    if (text == value) return;
    text.assign(value);
    SetVerticesDirty();
}
void TextLabel::SetFontSize(float points) {
    Assign(fontSize, points);
}
void TextLabel::SetAlignment(TextAlignment value) {
    Assign(alignment, value);
}
void TextLabel::SetWordWrap(bool value) {
    Assign(wordWrap, value);
}
void TextLabel::SetOverflow(TextOverflow value) {
    Assign(overflow, value);
}
void TextLabel::SetRichText(bool value) {
    Assign(richText, value);
}
void TextLabel::SetOutlineColor(Color value) {
    Assign(outlineColor, value);
}

void TextLabel::ReserveCharacters(size_t characters) {
    constexpr size_t LongestUtf8 = 4;
    text.reserve(LongestUtf8 * characters);
    Scratch().Reserve(characters);
    layout.Reserve(characters);
    ReserveQuads(QuadsPerCharacter() * characters);
}

size_t TextLabel::QuadsPerCharacter() const {
    return outlineColor.a > 0.0f ? 2 : 1;
}

const TextLayout& TextLabel::Layout() {
    Vertices();
    return layout;
}

bool TextLabel::MeshOutdated(const LayoutRect::Resolved& resolved) const {
    if (!font) return false;
    const GlyphAtlas& atlas = font->Atlas();
    return resolved.placement.scale != builtScale || atlas.Generation() != builtGeneration ||
           atlas.Height() != builtAtlasHeight;
}

void TextLabel::OnPopulateMesh(VertexList& mesh) {
    const LayoutRect::Resolved& resolved = BuiltLayout();
    builtScale = resolved.placement.scale;
    layout.Clear();
    if (!font || text.empty()) return;
    GlyphAtlas& atlas = font->Atlas();
    // Glyphs are rasterised for the vertical scale; a squashed label squashes its glyphs.
    const Vec2 scale = glm::abs(resolved.placement.scale);
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    const UnitRect r = resolved.rect;
    TextLayoutSettings settings;
    settings.pixelsPerPoint = scale.y;
    settings.boxWidth = r.width * scale.x;
    settings.boxHeight = r.height * scale.y;
    settings.alignment = alignment;
    settings.wordWrap = wordWrap;
    settings.overflow = overflow;
    settings.outline = QuadsPerCharacter() > 1;
    LayoutScratch& scratch = Scratch();
    const std::vector<StyledChar>& styled = scratch.parser.Parse(text, fontSize, GetColor(), richText);
    // Grown only for a text that does not fit, and then with room for a few more characters.
    if (layout.glyphs.capacity() < styled.size() || mesh.QuadCapacity() < QuadsPerCharacter() * styled.size())
        ReserveCharacters(styled.size() + Headroom);
    const unsigned generation = atlas.Generation();
    scratch.layouter.Layout(*font, styled, settings, layout);
    // The atlas filled up and started over during the layout: the first glyphs are gone, lay out again.
    if (atlas.Generation() != generation) scratch.layouter.Layout(*font, styled, settings, layout);
    builtGeneration = atlas.Generation();
    builtAtlasHeight = atlas.Height();

    // The box's top-left corner on whole pixels from the pivot; the batch puts the pivot on a whole
    // pixel, so every glyph lands on the pixel grid.
    const Vec2 corner(std::round(r.x * scale.x), std::round((r.y + r.height) * scale.y));
    // A bitmap whose top-left is `inset` pixels up and left of the glyph's.
    const auto addQuad = [&](const PlacedGlyph& g, const AtlasRegion& region, float inset, Color color) {
        const float left = corner.x + g.x - inset;
        const float top = corner.y - g.y + inset;
        const float x0 = left / scale.x;
        const float x1 = (left + static_cast<float>(region.width)) / scale.x;
        const float y0 = top / scale.y;
        const float y1 = (top - static_cast<float>(region.height)) / scale.y;
        const Vec2 uv0 = atlas.Uv(static_cast<float>(region.x), static_cast<float>(region.y));
        const Vec2 uv1 = atlas.Uv(static_cast<float>(region.x + region.width),
                                  static_cast<float>(region.y + region.height));
        const auto c = color.ToBytes();
        mesh.AddQuad({{x0, y1}, c, {uv0.x, uv1.y}}, {{x1, y1}, c, {uv1.x, uv1.y}},
                     {{x1, y0}, c, {uv1.x, uv0.y}}, {{x0, y0}, c, {uv0.x, uv0.y}});
    };
    // Every outline first, so no glyph's halo covers its neighbour's ink.
    if (settings.outline)
        for (const PlacedGlyph& g : layout.glyphs) {
            if (g.outline.width == 0) continue;
            const float inset = static_cast<float>(g.outline.width - g.width) * 0.5f;
            addQuad(g, g.outline, inset, outlineColor.WithAlpha(outlineColor.a * g.color.a));
        }
    for (const PlacedGlyph& g : layout.glyphs) addQuad(g, g.region, 0.0f, g.color);
}

}  // namespace engine
