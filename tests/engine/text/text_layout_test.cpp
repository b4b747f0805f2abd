/*
 * Lays out short Korean and Latin texts with LayoutText and checks where lines break, how text
 * that doesn't fit is cut, and where glyphs land. Expected widths and heights come from the font
 * itself, through Measure and Metrics, so no pixel sizes of a particular font are written here.
 * The fixture's settings carry over from one Layout call to the next within a test, while the font
 * and its atlas are shared by all tests in the process.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/nanum_font_fixture.h"
#include "engine/text/utf8.h"

using namespace engine;
using namespace engine::testing;

namespace {

using L = std::vector<std::string>;

// A blank line gives an empty string, so the tests can count it.
L Lines(const TextLayout& layout) {
    L lines;
    for (size_t i = 0; i < layout.LineCount(); ++i) lines.push_back(EncodeUtf8(layout.Line(i)));
    return lines;
}

class TextLayoutTest : public ::testing::Test {
protected:
    // The other methods dereference the font, so a failed load has to stop the test here.
    void SetUp() override { ASSERT_NE(font, nullptr); }

    // Only the box is set here; overflow, wrapping and alignment stay as the test last left them
    // in settings.
    TextLayout Layout(const char* text, float width, float height, float points = 20.0f) {
        settings.boxWidth = width;
        settings.boxHeight = height;
        return LayoutText(*font, ParseRichText(text, points, Color::White()), settings);
    }
    // Width of the text on one unwrapped line.
    float Measure(const char* text, float points = 20.0f) {
        // Settings of its own, so that measuring doesn't change the box or the modes the test has
        // chosen.
        TextLayoutSettings line;
        line.wordWrap = false;
        line.overflow = TextOverflow::Overflow;
        return LayoutText(*font, ParseRichText(text, points, Color::White()), line).width;
    }
    float LineHeight(int pixels) { return font->Metrics(pixels).lineHeight; }

    std::shared_ptr<Font> font = NanumGothic();
    TextLayoutSettings settings;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenKoreanSyllables) {
    struct Case {
        const char* text;
        const char* fitsOnFirstLine;  // the box is exactly this wide
        L expected;
    };
    // In the second row the box is one letter too narrow for "alpha beta", so the whole word moves
    // down, and as "beta gamma" doesn't fit either, each word gets its own line. In the row with
    // "격파하라…" the four syllables fill the box; the ellipsis may not start a line, so it takes 라
    // down with it.
    const Case cases[] = {
        {"alpha beta gamma", "alpha beta", {"alpha beta", "gamma"}},
        {"alpha beta gamma", "alpha bet", {"alpha", "beta", "gamma"}},
        // Korean may break inside a word, between any two syllables.
        {"이번출항의전술을고르십시오", "이번출항의", {"이번출항의", "전술을고르", "십시오"}},
        // ...but never in front of closing punctuation, which goes down with its syllable.
        {"격파하라… 좋다", "격파하라", {"격파하", "라… 좋", "다"}},
        // A word wider than the box alone breaks where it must.
        {"abcdefgh", "abcd", {"abcd", "efgh"}},
        {"줄 하나\n\n둘째 줄", "줄 하나 둘째 줄", {"줄 하나", "", "둘째 줄"}},
    };
    settings.overflow = TextOverflow::Overflow;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const float width = Measure(c.fitsOnFirstLine);
        const TextLayout layout = Layout(c.text, width, 1000.0f);
        EXPECT_EQ(Lines(layout), c.expected);
        // The half pixel allows for rounding in the summed widths.
        EXPECT_LE(layout.width, width + 0.5f);
        EXPECT_FALSE(layout.truncated);
    }
}

TEST_F(TextLayoutTest, ABoxTooSmallEndsItsLastLineWithAnEllipsis) {
    settings.overflow = TextOverflow::Ellipsis;
    const float lineHeight = LineHeight(20);
    const FontMetrics m = font->Metrics(20);
    // Two lines need one full line step plus the ascender and descender of the last line, with no
    // gap below it. At this height a third line no longer fits.
    const float twoLines = lineHeight + m.ascender + m.descender;
    const float width = Measure("이번 출항의 전술");
    struct Case {
        const char* name;
        const char* text;
        float height;
        bool wrap;
        L expected;
    };
    // The ellipsis has to fit in the box too. The width is exactly that of "이번 출항의 전술", so when a
    // line of that length must end in an ellipsis, 술 gives way to it.
    const Case cases[] = {
        {"fits", "이번 출항의 전술", lineHeight, true, {"이번 출항의 전술"}},
        {"second line cut",
         "이번 출항의 전술을 고르십시오 전투는 잠시 멈춥니다",
         twoLines,
         true,
         {"이번 출항의 전술", "을 고르십시오…"}},
        {"no room for a line: the first still shows",
         "이번 출항의 전술을 고르십시오",
         5.0f,
         true,
         {"이번 출항의 전…"}},
        {"unwrapped and too wide", "이번 출항의 전술을 고르십시오", lineHeight, false, {"이번 출항의 전…"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.wordWrap = c.wrap;
        const TextLayout layout = Layout(c.text, width, c.height);
        EXPECT_EQ(Lines(layout), c.expected);
        // None of the inputs holds an ellipsis, so one at the end of the expected text means that
        // something was cut.
        EXPECT_EQ(layout.truncated, c.expected.back().ends_with("…"));
        EXPECT_LE(layout.width, width + 0.5f);
    }
    // Truncation drops the rest without a mark.
    settings.overflow = TextOverflow::Truncate;
    // The last row of the table turned wrapping off, and settings keeps it.
    settings.wordWrap = true;
    EXPECT_EQ(Lines(Layout("이번 출항의 전술을 고르십시오", width, lineHeight)), (L{"이번 출항의 전술"}));
}

TEST_F(TextLayoutTest, RichRunsKeepTheirColourAndSizeAndLinesGrowWithTheirLargestText) {
    settings.overflow = TextOverflow::Overflow;
    settings.alignment = TextAlignment::TopLeft();
    const TextLayout layout = Layout("<color=#FFE1A0>가</color>나\n<size=40>다</size>라", 1000.0f, 1000.0f);
    // The line break places no glyph, so the four syllables are glyphs 0 to 3.
    ASSERT_EQ(layout.glyphs.size(), 4u);
    const PlacedGlyph &ga = layout.glyphs[0], &na = layout.glyphs[1], &da = layout.glyphs[2],
                      &ra = layout.glyphs[3];
    EXPECT_EQ(ga.color, Color::FromBytes(0xFF, 0xE1, 0xA0));
    EXPECT_EQ(na.color, Color::White());
    // 다 at 40 pixels is compared with 라 at 20. They are different shapes, so twice the height
    // holds only roughly.
    EXPECT_NEAR(static_cast<float>(da.height), 2.0f * static_cast<float>(ra.height), 3.0f);
    // Second line's baseline sits one 20-pixel line below the first, plus the 40-pixel ascender.
    const float secondBaseline = LineHeight(20) + font->Metrics(40).ascender;
    // A placed glyph's y is the top of its bitmap, and top is how far that lies above the
    // baseline, so their sum is the baseline.
    EXPECT_FLOAT_EQ(ra.y + static_cast<float>(font->GetGlyph(U'라', 20).top), secondBaseline);
    EXPECT_FLOAT_EQ(layout.height, LineHeight(20) + font->Metrics(40).ascender + font->Metrics(40).descender);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
    settings.overflow = TextOverflow::Overflow;
    const float w = Measure("격파 12");
    const FontMetrics m = font->Metrics(20);
    const float blockHeight = m.ascender + m.descender;
    struct Case {
        TextAlignment alignment;
        float left;      // pen start of the line
        float baseline;  // of the line, from the box top
    };
    // Offsets are rounded to whole pixels before the ascender is added. A text 61 wide, for
    // example, would start at round(239 / 2) = 120 when centred.
    const Case cases[] = {
        {TextAlignment::TopLeft(), 0.0f, m.ascender},
        {TextAlignment::Center(), std::round((300.0f - w) / 2),
         std::round((100.0f - blockHeight) / 2) + m.ascender},
        {TextAlignment::MiddleRight(), std::round(300.0f - w),
         std::round((100.0f - blockHeight) / 2) + m.ascender},
        {TextAlignment::BottomCenter(), std::round((300.0f - w) / 2),
         std::round(100.0f - blockHeight) + m.ascender},
    };
    for (const Case& c : cases) {
        settings.alignment = c.alignment;
        const TextLayout layout = Layout("격파 12", 300.0f, 100.0f);
        const Glyph& first = font->GetGlyph(U'격', 20);
        ASSERT_FALSE(layout.glyphs.empty());
        // The bitmap starts left pixels from the pen, so taking that off gives the pen position
        // again.
        EXPECT_FLOAT_EQ(layout.glyphs[0].x - static_cast<float>(first.left), c.left);
        EXPECT_FLOAT_EQ(layout.glyphs[0].y + static_cast<float>(first.top), c.baseline);
    }
    // Midline: the ink itself is centred, whatever the ascender and descender leave around it.
    settings.alignment = TextAlignment::MidlineLeft();
    const TextLayout layout = Layout("격파 12", 300.0f, 100.0f);
    float top = 1e9f, bottom = -1e9f;
    for (const PlacedGlyph& g : layout.glyphs) {
        top = std::min(top, g.y);
        bottom = std::max(bottom, g.y + static_cast<float>(g.height));
        EXPECT_EQ(g.x, std::round(g.x));
        EXPECT_EQ(g.y, std::round(g.y));
    }
    // Glyphs stay on whole pixels, so ink of odd height can't be centred exactly: 17 rows from 41
    // to 58 have their middle at 49.5.
    EXPECT_NEAR((top + bottom) / 2, 50.0f, 0.5f);
}

TEST_F(TextLayoutTest, KoreanAndPunctuationGlyphsAreRasterisedIntoTheAtlas) {
    // 가 and 힣 are the first and last of the precomposed Hangul syllables; the escapes are the
    // middle dot, the em dash and the ellipsis.
    const char32_t needed[] = {U'가', U'힣', U'항', U'해', U'A', U'z', U'7', U'\u00B7', U'\u2014', U'\u2026'};
    for (char32_t c : needed) EXPECT_TRUE(font->HasGlyph(c)) << static_cast<unsigned>(c);
    const TextLayout layout = Layout("가힣 항해 Az7 · — …", 1000.0f, 100.0f, 23.0f);
    // Spaces place no glyph: 2 + 2 + 3 syllables and letters, then 3 marks.
    ASSERT_EQ(layout.glyphs.size(), 10u);
    const GlyphAtlas& atlas = font->Atlas();
    for (const PlacedGlyph& g : layout.glyphs) {
        SCOPED_TRACE(static_cast<unsigned>(g.codepoint));
        ASSERT_GT(g.region.width, 0);
        int covered = 0;
        for (int y = 0; y < g.region.height; ++y)
            for (int x = 0; x < g.region.width; ++x)
                covered += atlas.PixelAt(g.region.x + x, g.region.y + y) > 128;
        EXPECT_GT(covered, 0);
        // One atlas pixel is drawn as one layout pixel, without scaling.
        EXPECT_EQ(g.width, g.region.width);
    }
    // The same glyph at the same size is rasterised once.
    EXPECT_EQ(layout.glyphs[2].region.x, Layout("항", 100.0f, 100.0f, 23.0f).glyphs[0].region.x);
}

TEST_F(TextLayoutTest, EmptyTextHasNoLines) {
    const TextLayout layout = Layout("", 100.0f, 100.0f);
    EXPECT_EQ(layout.LineCount(), 0u);
    EXPECT_TRUE(layout.glyphs.empty());
    // Tags with nothing between them leave no characters, which must look the same as empty text.
    EXPECT_EQ(Lines(Layout("<size=30></size>", 100.0f, 100.0f)), L{});
}

}  // namespace
