#pragma once
// Labels take plain UTF-8 with two nestable tags: <color=#RRGGBB> (or #RRGGBBAA) ... </color> and
// <size=N> ... </size>, N in points. Anything else that looks like a tag is shown as written, so a
// typo is visible rather than silently eating text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct StyledChar {
    char32_t codepoint = 0;
    float points = 0.0f;
    Color color;
};

// With richText off every character is literal. A tag colour keeps its own red, green and blue, and
// its alpha is multiplied by the base colour's alpha so that fading a label fades its coloured runs.
//
// The parser keeps its storage from text to text (the labels share one): once it has grown to a text's
// size, parsing a text like it allocates nothing.
class RichTextParser {
public:
    // Valid until the next Parse.
    const std::vector<StyledChar>& Parse(std::string_view utf8, float basePoints, Color baseColor,
                                         bool richText = true);
    // Room for a text of this many characters, tags included, without growing.
    void Reserve(size_t characters);

private:
    bool ApplyTag(std::u32string_view body, Color baseColor);
    bool ParsePoints(std::u32string_view value);

    std::u32string codepoints;
    std::string number;  // a size tag's value, in ASCII for strtof
    std::vector<float> points;
    std::vector<Color> colors;
    std::vector<StyledChar> styled;
};

// One text parsed with storage of its own.
std::vector<StyledChar> ParseRichText(std::string_view utf8, float basePoints, Color baseColor,
                                      bool richText = true);

}  // namespace engine
