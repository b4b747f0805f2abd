/*
 * Feeds tagged strings to ParseRichText and broken byte sequences to DecodeUtf8, and compares the
 * results with tables. The parser gives one styled character per code point, which is awkward to
 * write out, so Runs first folds neighbours of equal size and colour into short strings. A failing
 * case then shows the text, size and colour of each run side by side.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/text/utf8.h"

using namespace engine;

namespace {

// Runs of equal style as "text@points#RRGGBBAA".
std::vector<std::string> Runs(const std::vector<StyledChar>& chars) {
    std::vector<std::string> runs;
    std::u32string text;
    for (size_t i = 0; i < chars.size(); ++i) {
        text.push_back(chars[i].codepoint);
        const bool last = i + 1 == chars.size();
        // A run ends at the last character or where the next one differs in size or colour. In "5
        // / 20" at 24 followed by "단계" at 18, the zero closes the first run. Empty input never
        // enters the loop and gives no runs.
        if (last || chars[i + 1].points != chars[i].points || !(chars[i + 1].color == chars[i].color)) {
            const auto b = chars[i].color.ToBytes();
            // %g writes at most 13 characters, so the longest style takes 24 bytes with its
            // terminator.
            char style[32];
            std::snprintf(style, sizeof style, "@%g#%02X%02X%02X%02X", static_cast<double>(chars[i].points),
                          b[0], b[1], b[2], b[3]);
            runs.push_back(EncodeUtf8(text) + style);
            text.clear();
        }
    }
    return runs;
}

using R = std::vector<std::string>;

TEST(RichText, TagsNestAndEverythingElseIsText) {
    struct Case {
        const char* input;
        R expected;
    };
    // Every row is parsed at 24 points in white, so text outside a valid tag ends in @24#FFFFFFFF.
    // A six-digit colour comes out with alpha FF.
    const Case cases[] = {
        {"선체 7", {"선체 7@24#FFFFFFFF"}},
        {"용포\n<size=20>19초</size>", {"용포\n@24#FFFFFFFF", "19초@20#FFFFFFFF"}},
        {"<color=#FFE1A0>5 / 20<size=18>단계</size></color>\n효과",
         {"5 / 20@24#FFE1A0FF", "단계@18#FFE1A0FF", "\n효과@24#FFFFFFFF"}},
        {"<size=30><color=#78F0D8>a<size=12.5>b</size>c</color>d</size>e",
         {"a@30#78F0D8FF", "b@12.5#78F0D8FF", "c@30#78F0D8FF", "d@30#FFFFFFFF", "e@24#FFFFFFFF"}},
        {"<color=#FF000080>half</color>", {"half@24#FF000080"}},
        // Not ours or malformed: shown as written.
        {"a < b", {"a < b@24#FFFFFFFF"}},
        {"<size=abc>x", {"<size=abc>x@24#FFFFFFFF"}},
        {"<size=-3>x", {"<size=-3>x@24#FFFFFFFF"}},
        {"<size=2e1>x", {"x@20#FFFFFFFF"}},
        {"<size= 20>x", {"<size= 20>x@24#FFFFFFFF"}},
        {"<size=+20>x", {"<size=+20>x@24#FFFFFFFF"}},
        {"<size=0x14>x", {"<size=0x14>x@24#FFFFFFFF"}},
        {"<size=inf>x", {"<size=inf>x@24#FFFFFFFF"}},
        {"<size=.>x", {"<size=.>x@24#FFFFFFFF"}},
        {"<color=#FFF>x", {"<color=#FFF>x@24#FFFFFFFF"}},
        {"<b>bold</b>", {"<b>bold</b>@24#FFFFFFFF"}},
        {"<size=20", {"<size=20@24#FFFFFFFF"}},
        // A closing tag with nothing open is dropped.
        {"</color>x</size>", {"x@24#FFFFFFFF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Runs(ParseRichText(c.input, 24.0f, Color::White())), c.expected);
    }
}

TEST(RichText, TagColoursFadeWithTheLabelAndPlainModeKeepsTagsAsText) {
    // The label's alpha multiplies the tag's: FF times 0.5 is 127.5, rounded to 128, which is 80
    // in hex.
    EXPECT_EQ(Runs(ParseRichText("a<color=#FF0000>b", 10.0f, Color(1, 1, 1, 0.5f))),
              (R{"a@10#FFFFFF80", "b@10#FF000080"}));
    EXPECT_EQ(Runs(ParseRichText("<size=5>a</size>", 10.0f, Color::White(), false)),
              (R{"<size=5>a</size>@10#FFFFFFFF"}));
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // The split literals keep the hex escape from taking the following "a" as another digit. A cut
    // or invalid sequence gives one replacement character as a whole, so the two bytes EA B2
    // become one U+FFFD and not two.
    const Case cases[] = {
        {"격파 · 경과—…", U"격파 · 경과—…"},
        {"\xFF"
         "a",
         U"\uFFFDa"},  // not a lead byte
        {"\x80"
         "a",
         U"\uFFFDa"},             // stray continuation
        {"\xEA\xB2", U"\uFFFD"},  // truncated at the end
        {"\xEA\xB2"
         "a",
         U"\uFFFDa"},                 // truncated before a character
        {"\xC0\xAF", U"\uFFFD"},      // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD"},  // a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
        // The expected text must also survive encoding and decoding again, replacement characters
        // included.
        EXPECT_EQ(DecodeUtf8(EncodeUtf8(c.expected)), c.expected);
    }
}

}  // namespace
