#pragma once
// A text label: UTF-8 with <color> and <size> tags, laid out in its rectangle and drawn from the
// glyph atlas at its on-screen pixel size, so it stays sharp at every canvas scale. Not a hit-test
// target unless asked. Without a font (a font file that failed to load) it draws nothing.
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

class TextLabel final : public Graphic {
public:
    TextLabel();

    const std::shared_ptr<Font>& GetFont() const { return font; }
    void SetFont(std::shared_ptr<Font> value);
    const std::string& Text() const { return text; }
    // Compared before it is copied, into the label's own storage: setting the text a label already
    // shows costs no allocation and no layout.
    void SetText(std::string_view value);
    // In points: interface units, before the canvas scale.
    float FontSize() const { return fontSize; }
    void SetFontSize(float points);
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value);
    bool WordWrap() const { return wordWrap; }
    void SetWordWrap(bool value);
    TextOverflow Overflow() const { return overflow; }
    void SetOverflow(TextOverflow value);
    bool RichText() const { return richText; }
    void SetRichText(bool value);
    // A soft halo of this colour under every glyph, for text with no panel behind it; it fades with
    // each glyph's own alpha. Clear (the default) draws none. It is part of the label's mesh, so it
    // costs no draw call of its own.
    Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(Color value);

    // Room for a text of this many characters (as many quads as the outline needs), made now: in the
    // label's own text, layout and mesh and in the working storage every label lays out with. A label first
    // shown in the middle of a battle (a toast, a loot label) then takes nothing from the heap; a label
    // otherwise grows on its first text, with room for a few more characters. Set the outline first.
    void ReserveCharacters(size_t characters);

    // The layout as last drawn (brought up to date first), in screen pixels.
    const TextLayout& Layout();

    GraphicTexture TextureKind() const override { return GraphicTexture::Atlas; }
    bool SnapToPixels() const override { return true; }

protected:
    void OnPopulateMesh(VertexList& mesh) override;
    bool MeshOutdated(const LayoutRect::Resolved& layout) const override;

private:
    template <class T>
    void Assign(T& field, T value);
    size_t QuadsPerCharacter() const;

    std::shared_ptr<Font> font;
    std::string text;
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::TopLeft();
    bool wordWrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool richText = true;
    Color outlineColor = Color::Clear();
    // Kept from rebuild to rebuild, as the mesh is: a new text no longer than the ones before, or a few
    // characters longer, allocates nothing.
    TextLayout layout;
    // What the mesh was made for, beyond the rectangle: a new pixel scale needs glyphs of another
    // size, a new atlas generation or height needs new texture coordinates.
    Vec2 builtScale{0.0f};
    unsigned builtGeneration = 0;
    int builtAtlasHeight = 0;
};

}  // namespace engine
