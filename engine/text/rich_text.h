#pragma once
// Labels take plain UTF-8 with two nestable tags: <color=#RRGGBB> (or #RRGGBBAA) ... </color> and
// <size=N> ... </size>, N in points. Anything else that looks like a tag is shown as written, so a
// typo is visible rather than silently eating text.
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
std::vector<StyledChar> ParseRichText(std::string_view utf8, float basePoints, Color baseColor,
                                      bool richText = true);

}  // namespace engine
