#pragma once
// Lays styled characters out in a box, in pixels: line breaks, word wrapping (Korean may break
// between syllables), alignment and overflow. Glyph positions are whole pixels so that text drawn
// at its rasterised size lands exactly on the screen's pixel grid.
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
// Middle centres the lines' full height (ascenders to descenders); Midline centres the ink of the
// glyphs actually shown, which sits visibly centred whatever the letters are.
enum class VerticalAlignment { Top, Middle, Bottom, Midline };

struct TextAlignment {
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;

    static constexpr TextAlignment TopLeft() { return {HorizontalAlignment::Left, VerticalAlignment::Top}; }
    static constexpr TextAlignment TopCenter() {
        return {HorizontalAlignment::Center, VerticalAlignment::Top};
    }
    static constexpr TextAlignment MiddleLeft() {
        return {HorizontalAlignment::Left, VerticalAlignment::Middle};
    }
    static constexpr TextAlignment Center() {
        return {HorizontalAlignment::Center, VerticalAlignment::Middle};
    }
    static constexpr TextAlignment MiddleRight() {
        return {HorizontalAlignment::Right, VerticalAlignment::Middle};
    }
    static constexpr TextAlignment MidlineLeft() {
        return {HorizontalAlignment::Left, VerticalAlignment::Midline};
    }
    static constexpr TextAlignment BottomCenter() {
        return {HorizontalAlignment::Center, VerticalAlignment::Bottom};
    }
    friend constexpr bool operator==(TextAlignment, TextAlignment) = default;
};

// What a cut line ends with when the font has it (else three full stops): a character of the layout's
// own that no label text holds, so a font cut down to the game's texts must keep it too.
inline constexpr char32_t EllipsisCharacter = U'\u2026';

enum class TextOverflow {
    Overflow,  // every line is shown, spilling out of the box
    Ellipsis,  // lines that do not fit are dropped and the last shown line ends in "…"
    Truncate   // lines that do not fit are dropped
};

struct TextLayoutSettings {
    float pixelsPerPoint = 1.0f;
    float boxWidth = 0.0f;  // pixels
    float boxHeight = 0.0f;
    TextAlignment alignment;
    bool wordWrap = true;
    TextOverflow overflow = TextOverflow::Ellipsis;
    // Also place each glyph's soft outline (PlacedGlyph::outline).
    bool outline = false;
};

struct PlacedGlyph {
    char32_t codepoint = 0;
    // Top-left of the bitmap in pixels from the box's top-left corner, y growing downward.
    float x = 0.0f;
    float y = 0.0f;
    int width = 0;
    int height = 0;
    AtlasRegion region;
    AtlasRegion outline;  // with TextLayoutSettings::outline: centred on the bitmap, larger on every side
    Color color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // the visible bitmaps; blanks such as spaces have none
    // The characters shown, an ellipsis included, line after line; Line(i) is one of them.
    std::u32string shown;
    std::vector<size_t> lineEnds;  // where each line ends in shown
    bool truncated = false;        // some of the text did not fit and is not shown
    float width = 0.0f;            // widest shown line, pixels
    float height = 0.0f;           // first line's top to last line's bottom, pixels

    size_t LineCount() const { return lineEnds.size(); }
    std::u32string_view Line(size_t i) const {
        const size_t begin = i > 0 ? lineEnds[i - 1] : 0;
        return std::u32string_view(shown).substr(begin, lineEnds[i] - begin);
    }
    // Empty again, keeping the storage.
    void Clear();
    // Room for this many characters without growing.
    void Reserve(size_t characters);
};

// Lays texts out one after another in working storage it keeps, into a layout that keeps its own: once
// both have grown to a text's size, laying out a text like it allocates nothing.
class TextLayouter {
public:
    TextLayouter();
    ~TextLayouter();
    TextLayouter(const TextLayouter&) = delete;
    TextLayouter& operator=(const TextLayouter&) = delete;

    // Replaces what out held.
    void Layout(Font& font, const std::vector<StyledChar>& text, const TextLayoutSettings& settings,
                TextLayout& out);
    // Room for a text of this many characters without growing.
    void Reserve(size_t characters);

private:
    struct Item;
    struct Line;
    class Pass;

    std::vector<Item> items;
    std::vector<Line> lines;
};

// One layout made with storage of its own.
TextLayout LayoutText(Font& font, const std::vector<StyledChar>& text, const TextLayoutSettings& settings);

}  // namespace engine
