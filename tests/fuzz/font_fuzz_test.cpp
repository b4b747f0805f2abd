// The pack's font, damaged a few hundred fixed ways: refused at load, or sound enough that every one
// of its characters draws, measures and kerns without reading out of bounds later.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/text/font.h"
#include "mutations.h"

using namespace engine;
using namespace engine::testing;

TEST(FontFuzz, DamagedFontsAreRefusedOrDrawEveryCharacter) {
    const Bytes original = BuiltPackFile("fonts/KorvaneGothic.ttf");
    ASSERT_FALSE(original.empty());
    // Latin, digits, punctuation and Hangul the pack's font holds, and one it does not.
    const std::u32string characters = U"Az09!?…해전함대 \u4E00";
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        Mutator mutator(seed);
        Bytes damaged = mutator.Damage(original);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + mutator.Said());
        LogCapture log;
        const std::shared_ptr<Font> font = Font::FromMemory(std::move(damaged), "KorvaneGothic.ttf");
        if (!font) {
            EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
            continue;
        }
        // What a label asks of a font; the sanitizer build sees any read out of bounds here.
        for (int size : {12, 48}) {
            font->Metrics(size);
            for (char32_t c : characters) {
                font->GetOutlinedGlyph(c, size);
                font->Kerning(c, U'A', size);
            }
        }
    }
}
