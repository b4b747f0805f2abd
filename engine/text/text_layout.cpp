/*
 * Turns styled characters into glyphs placed in a box. A Pass works on the layouter's item and
 * line buffers: it measures each character into an item, cuts the items into lines as index
 * ranges, stacks the lines, drops or shortens what does not fit, then emits glyphs. The steps must
 * run in this order, since overflow needs the line tops and alignment needs the final widths and
 * ink. Lines refer to items by index, so the items stay unchanged once built.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace engine {
namespace {

// A line may be half a pixel taller or wider than its box: rounding must not cost a line.
constexpr float FitTolerance = 0.5f;

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\u3000';
}

// Korean (like Chinese and Japanese) may break between any two syllables.
bool IsWide(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF);
}

bool NoBreakBefore(char32_t c) {
    constexpr std::u32string_view closing =
        U".,!?:;)]}%'\"\u2026\u00B7\u2014\u3001\u3002\u300D\u300F\u300B\u3009";
    return closing.find(c) != std::u32string_view::npos;
}

bool NoBreakAfter(char32_t c) {
    constexpr std::u32string_view opening = U"([{\u300C\u300E\u300A\u3008";
    return opening.find(c) != std::u32string_view::npos;
}

bool BreakBefore(char32_t previous, char32_t current) {
    // No break comes before a space, so spaces stay at the end of the line they follow, where they
    // are trimmed. After a space a break is allowed before any other character; the punctuation
    // rules matter just where a wide character is on either side.
    if (IsSpace(current)) return false;
    if (IsSpace(previous)) return true;
    return (IsWide(previous) || IsWide(current)) && !NoBreakBefore(current) && !NoBreakAfter(previous);
}

}  // namespace

struct TextLayouter::Item {
    char32_t codepoint;
    int pixelSize;
    Color color;
    float kern;  // to the previous character, when it is on the same line
    Glyph glyph;
};

// A line is a run of the text's items, [begin, end), followed by `marks` copies of an ellipsis mark
// when it was cut short.
struct TextLayouter::Line {
    size_t begin = 0;
    size_t end = 0;
    int marks = 0;
    Item mark{};
    FontMetrics metrics;
    float top = 0.0f;  // pixels below the first line's top

    bool Empty() const { return begin == end && marks == 0; }
    // Must not be called on an empty line: with no marks it reads the item before end.
    const Item& Back(const std::vector<Item>& items) const { return marks > 0 ? mark : items[end - 1]; }
    void PopBack() {
        if (marks > 0)
            --marks;
        else
            --end;
    }
};

class TextLayouter::Pass {
public:
    Pass(TextLayouter& storage, Font& f, const TextLayoutSettings& s)
        : font(f), settings(s), items(storage.items), lines(storage.lines) {}

    void Run(const std::vector<StyledChar>& text, TextLayout& layout) {
        layout.Clear();
        items.clear();
        lines.clear();
        BuildItems(text);
        if (items.empty()) return;
        BreakLines();
        PlaceLinesVertically();
        ApplyOverflow(layout);
        Emit(layout);
    }

private:
    void BuildItems(const std::vector<StyledChar>& text) {
        items.reserve(text.size());
        for (const StyledChar& c : text) {
            char32_t cp = c.codepoint == U'\t' ? U' ' : c.codepoint;
            // Other control characters vanish here, so a carriage return before a newline adds
            // nothing. Newlines stay as items: they end lines and carry the size an empty line
            // takes its height from.
            if (cp != U'\n' && (cp < 0x20 || cp == 0x7F)) continue;
            const int size = GlyphPixelSize(c.points * settings.pixelsPerPoint);
            Item item{cp, size, c.color, 0.0f, {}};
            if (cp != U'\n') {
                item.glyph = GlyphFor(cp, size);
                // Kerning is looked up just for neighbours of one pixel size and never across a
                // newline. It is stored here for the whole text; whether it applies is decided
                // later, once the line starts are known.
                if (!items.empty() && items.back().codepoint != U'\n' && items.back().pixelSize == size)
                    item.kern = font.Kerning(items.back().codepoint, cp, size);
            }
            items.push_back(item);
        }
    }

    const Glyph& GlyphFor(char32_t codepoint, int pixelSize) {
        return settings.outline ? font.GetOutlinedGlyph(codepoint, pixelSize)
                                : font.GetGlyph(codepoint, pixelSize);
    }

    // A line's first character has no kerning: the pair it would kern with is on the line before.
    float Width(const Line& line) const {
        float width = 0.0f;
        for (size_t i = line.begin; i < line.end; ++i)
            width += (i > line.begin ? items[i].kern : 0.0f) + items[i].glyph.advance;
        return width + static_cast<float>(line.marks) * line.mark.glyph.advance;
    }

    void TrimTrailingSpaces(Line& line) const {
        while (!line.Empty() && IsSpace(line.Back(items).codepoint)) line.PopBack();
    }

    // Greedy breaking: a line ends at a newline, or before the character that would pass the box's
    // width, at the last break opportunity (or right there when a word alone is wider than the box).
    void BreakLines() {
        const size_t n = items.size();
        size_t begin = 0;
        bool wrapped = false;
        for (;;) {
            if (wrapped)
                while (begin < n && IsSpace(items[begin].codepoint)) ++begin;
            float pen = 0.0f;
            size_t opportunity = 0;
            size_t breakAt = n + 1;
            size_t j = begin;
            for (; j < n && items[j].codepoint != U'\n'; ++j) {
                const float next = pen + (j > begin ? items[j].kern : 0.0f) + items[j].glyph.advance;
                if (j > begin && BreakBefore(items[j - 1].codepoint, items[j].codepoint)) opportunity = j;
                // Spaces may run past the edge, as they are trimmed later, and a line's first
                // character is taken whatever its width, so each round moves on. With a box of 100
                // and advances of 10, "hello world" passes 100.5 at its last letter; the last
                // opportunity is index 6, so the line is "hello" and the next starts at "world".
                if (settings.wordWrap && j > begin && !IsSpace(items[j].codepoint) &&
                    next > settings.boxWidth + FitTolerance) {
                    breakAt = opportunity > begin ? opportunity : j;
                    break;
                }
                pen = next;
            }
            if (breakAt <= n) {
                AddLine(begin, breakAt, breakAt);
                begin = breakAt;
                wrapped = true;
                continue;
            }
            AddLine(begin, j, j);
            // A newline at the very end of the text leaves begin at the item count, and one more
            // round adds the empty last line.
            if (j >= n) break;
            begin = j + 1;
            wrapped = false;
        }
    }

    // An empty line takes its height from the style where it stands.
    void AddLine(size_t begin, size_t end, size_t styleAt) {
        Line line;
        line.begin = begin;
        line.end = end;
        const auto grow = [&](int pixelSize) {
            const FontMetrics m = font.Metrics(pixelSize);
            line.metrics.ascender = std::max(line.metrics.ascender, m.ascender);
            line.metrics.descender = std::max(line.metrics.descender, m.descender);
            line.metrics.lineHeight = std::max(line.metrics.lineHeight, m.lineHeight);
        };
        // Sizes are taken before trimming, so a line of spaces alone keeps the height of its
        // spaces. Metrics are asked for just where the size changes along the run.
        for (size_t i = begin; i < end; ++i)
            if (i == begin || items[i].pixelSize != items[i - 1].pixelSize) grow(items[i].pixelSize);
        // After a final newline styleAt is one past the last item, so it is clamped to that
        // newline's item.
        if (begin == end) grow(items[std::min(styleAt, items.size() - 1)].pixelSize);
        TrimTrailingSpaces(line);
        lines.push_back(line);
    }

    void PlaceLinesVertically() {
        float top = 0.0f;
        for (Line& line : lines) {
            line.top = top;
            top += line.metrics.lineHeight;
        }
    }

    static float Bottom(const Line& line) {
        // The descender, not the line height, ends a line, so the gap under the last line needs no
        // room. With ascender 16, descender 4 and line height 24, two lines end at 44 and fit a
        // box of 44.
        return line.top + line.metrics.ascender + line.metrics.descender;
    }

    void ApplyOverflow(TextLayout& layout) {
        if (settings.overflow == TextOverflow::Overflow) return;
        const bool ellipsis = settings.overflow == TextOverflow::Ellipsis;
        // The first line always shows: a box too small for one line still says something.
        size_t fitting = 1;
        while (fitting < lines.size() && Bottom(lines[fitting]) <= settings.boxHeight + FitTolerance)
            ++fitting;
        if (fitting < lines.size()) {
            lines.resize(fitting);
            layout.truncated = true;
            if (ellipsis) EndWithEllipsis(lines.back());
        }
        // Width is checked after the height cut, and also when wrapping is on: a single character
        // can be wider than the box, and so can the ellipsis just added.
        for (Line& line : lines) {
            if (Width(line) <= settings.boxWidth + FitTolerance) continue;
            layout.truncated = true;
            if (ellipsis) {
                EndWithEllipsis(line);
            } else {
                while (!line.Empty() && Width(line) > settings.boxWidth + FitTolerance) line.PopBack();
            }
        }
    }

    // Drops characters from the end until the line and an ellipsis in its last style fit the width.
    void EndWithEllipsis(Line& line) {
        // The style is read before trimming and copied into the new mark before line.mark is
        // replaced, since it may refer to that very mark. An empty line has no last character, so
        // the first item of the text gives the style.
        const Item& style = !line.Empty() ? line.Back(items) : items.front();
        const bool hasEllipsis = font.HasGlyph(EllipsisCharacter);
        Item mark{hasEllipsis ? EllipsisCharacter : U'.', style.pixelSize, style.color, 0.0f, {}};
        mark.glyph = GlyphFor(mark.codepoint, style.pixelSize);
        const int marks = hasEllipsis ? 1 : 3;
        const float markWidth = mark.glyph.advance * static_cast<float>(marks);
        TrimTrailingSpaces(line);
        // In a box of 50 with advances of 10 and a mark of 12, three characters stay: 42 fits, 52
        // does not. The loop ends at an empty line at the latest, so the mark is placed even when
        // it is too wide alone.
        while (!line.Empty() && Width(line) + markWidth > settings.boxWidth + FitTolerance) {
            line.PopBack();
            TrimTrailingSpaces(line);
        }
        // A line cut twice (its mark alone wider than the box) has lost its first mark by now.
        line.marks = marks;
        line.mark = mark;
    }

    float VerticalOffset(float blockHeight, float inkTop, float inkBottom) const {
        switch (settings.alignment.vertical) {
            case VerticalAlignment::Top:
                return 0.0f;
            case VerticalAlignment::Middle:
                return std::round((settings.boxHeight - blockHeight) * 0.5f);
            case VerticalAlignment::Bottom:
                return std::round(settings.boxHeight - blockHeight);
            case VerticalAlignment::Midline:
                // With no ink the two extremes are still crossed and nothing moves. Ink from 6 to
                // 18 in a box of 40 gives 20 - 12 = 8, which puts it at 14 to 26.
                return inkBottom < inkTop
                           ? 0.0f
                           : std::round(settings.boxHeight * 0.5f - (inkTop + inkBottom) * 0.5f);
        }
        return 0.0f;
    }

    float HorizontalOffset(float lineWidth) const {
        switch (settings.alignment.horizontal) {
            case HorizontalAlignment::Left:
                return 0.0f;
            case HorizontalAlignment::Center:
                return std::round((settings.boxWidth - lineWidth) * 0.5f);
            case HorizontalAlignment::Right:
                return std::round(settings.boxWidth - lineWidth);
        }
        return 0.0f;
    }

    void Emit(TextLayout& layout) {
        float inkTop = std::numeric_limits<float>::max();
        float inkBottom = std::numeric_limits<float>::lowest();
        for (const Line& line : lines) {
            const float width = Width(line);
            const float x0 = HorizontalOffset(width);
            const float baseline = line.top + line.metrics.ascender;
            float pen = 0.0f;
            const auto place = [&](const Item& item, float kern) {
                pen += kern;
                // Blanks go into shown but give no glyph, so an index into one is not an index
                // into the other.
                layout.shown.push_back(item.codepoint);
                const Glyph& g = item.glyph;
                if (g.width > 0 && g.height > 0) {
                    const float y = baseline - static_cast<float>(g.top);
                    layout.glyphs.push_back({item.codepoint, x0 + pen + static_cast<float>(g.left), y,
                                             g.width, g.height, g.region,
                                             settings.outline ? g.outline : AtlasRegion{}, item.color});
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y + static_cast<float>(g.height));
                }
                pen += g.advance;
            };
            for (size_t i = line.begin; i < line.end; ++i)
                place(items[i], i > line.begin ? items[i].kern : 0.0f);
            for (int i = 0; i < line.marks; ++i) place(line.mark, 0.0f);
            layout.lineEnds.push_back(layout.shown.size());
            layout.width = std::max(layout.width, width);
        }
        layout.height = Bottom(lines.back());
        // The offset has to wait until all lines are placed, because Midline centres on the ink
        // found above; until here y is measured from the first line's top.
        const float dy = VerticalOffset(layout.height, inkTop, inkBottom);
        for (PlacedGlyph& glyph : layout.glyphs) glyph.y += dy;
    }

    Font& font;
    const TextLayoutSettings& settings;
    std::vector<Item>& items;
    std::vector<Line>& lines;
};

void TextLayout::Clear() {
    glyphs.clear();
    shown.clear();
    lineEnds.clear();
    truncated = false;
    width = 0.0f;
    height = 0.0f;
}

void TextLayout::Reserve(size_t characters) {
    glyphs.reserve(characters);
    shown.reserve(characters);
    lineEnds.reserve(characters);
}

// Defined here, where Item and Line are complete: vectors of them cannot be destroyed with only
// the header's forward declarations.
TextLayouter::TextLayouter() = default;
TextLayouter::~TextLayouter() = default;

void TextLayouter::Layout(Font& font, const std::vector<StyledChar>& text, const TextLayoutSettings& settings,
                          TextLayout& out) {
    Pass(*this, font, settings).Run(text, out);
}

void TextLayouter::Reserve(size_t characters) {
    items.reserve(characters);
    // A text of n newlines makes n + 1 lines, the most that a text of that length can.
    lines.reserve(characters + 1);
}

TextLayout LayoutText(Font& font, const std::vector<StyledChar>& text, const TextLayoutSettings& settings) {
    TextLayout layout;
    TextLayouter().Layout(font, text, settings, layout);
    return layout;
}

}  // namespace engine
