#include "engine/text/glyph_outline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/nanum_font_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

TEST(SoftOutline, OneInkPixelGrowsIntoASolidCoreThatFadesToNothingAtItsReach) {
    const OutlineShape shape{1.5f, 3.5f};
    const int m = shape.Margin();
    ASSERT_EQ(m, 4);
    const std::uint8_t ink = 255;
    const std::vector<std::uint8_t> halo = SoftOutline(&ink, 1, 1, 1, shape);
    const int side = 1 + 2 * m;
    ASSERT_EQ(halo.size(), static_cast<size_t>(side * side));
    const auto at = [&](int dx, int dy) { return static_cast<int>(halo[(m + dy) * side + m + dx]); };
    for (int dy = -m; dy <= m; ++dy)
        for (int dx = -m; dx <= m; ++dx) {
            SCOPED_TRACE(::testing::Message() << dx << ", " << dy);
            const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            if (d <= shape.solid) {
                EXPECT_EQ(at(dx, dy), 255);
            } else if (d >= shape.reach) {
                EXPECT_EQ(at(dx, dy), 0);
            }
            // Round: the same at every quarter turn and mirror image.
            EXPECT_EQ(at(dx, dy), at(-dy, dx));
            EXPECT_EQ(at(dx, dy), at(dy, dx));
        }
    // The ramp between falls steadily, and half-covered ink makes a halo half as strong.
    EXPECT_GT(at(2, 0), at(3, 0));
    EXPECT_GT(at(3, 0), 0);
    const std::uint8_t half = 128;
    EXPECT_EQ(SoftOutline(&half, 1, 1, 1, shape)[(m + 0) * side + m + 2], (at(2, 0) * 128 + 127) / 255);
}

// The reach follows the text's size within bounds, so outlines of small text still show and those of
// the largest never cost much of the atlas.
TEST(SoftOutline, ReachGrowsWithTheTextWithinBounds) {
    int previous = 0;
    for (int size = Font::MinPixelSize; size <= Font::MaxPixelSize; ++size) {
        SCOPED_TRACE(size);
        const OutlineShape shape = OutlineShape::ForPixelSize(size);
        EXPECT_GE(shape.Margin(), previous);
        EXPECT_GE(shape.Margin(), 2);
        EXPECT_LE(shape.Margin(), 8);
        EXPECT_GE(shape.solid, 1.0f);
        EXPECT_LT(shape.solid, shape.reach);
        previous = shape.Margin();
    }
    EXPECT_GT(OutlineShape::ForPixelSize(32).reach, OutlineShape::ForPixelSize(17).reach);
}

int Coverage(const GlyphAtlas& atlas, const AtlasRegion& region, int x, int y) {
    return atlas.PixelAt(region.x + x, region.y + y);
}

// Every pixel of the outline is at least the glyph's ink under it: drawn beneath, it frames each stroke.
void ExpectOutlineFramesTheGlyph(const GlyphAtlas& atlas, const Glyph& glyph) {
    ASSERT_GT(glyph.region.width, 0);
    const int m = (glyph.outline.width - glyph.width) / 2;
    ASSERT_GT(m, 0);
    EXPECT_EQ(glyph.outline.width, glyph.width + 2 * m);
    EXPECT_EQ(glyph.outline.height, glyph.height + 2 * m);
    int inked = 0;
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) {
            const int ink = Coverage(atlas, glyph.region, x, y);
            inked += ink > 200;
            ASSERT_GE(Coverage(atlas, glyph.outline, x + m, y + m), ink) << x << ", " << y;
        }
    EXPECT_GT(inked, 0);
    // The rim of the outline's bitmap is past its reach: nothing bleeds from a neighbour in the atlas.
    for (int x = 0; x < glyph.outline.width; ++x) EXPECT_EQ(Coverage(atlas, glyph.outline, x, 0), 0);
}

TEST(OutlinedGlyphs, AreMadeOnceFromTheGlyphsCoverageBesideItInTheAtlas) {
    const std::shared_ptr<Font> font = NanumGothic();
    ASSERT_NE(font, nullptr);
    const GlyphAtlas& atlas = font->Atlas();
    const Glyph plain = font->GetGlyph(U'격', 23);
    EXPECT_EQ(plain.outline.width, 0);  // labels without an outline never pay for one
    const Glyph outlined = font->GetOutlinedGlyph(U'격', 23);
    EXPECT_EQ(outlined.region.x, plain.region.x);
    EXPECT_EQ(outlined.region.y, plain.region.y);
    ExpectOutlineFramesTheGlyph(atlas, outlined);
    const int height = atlas.Height();
    EXPECT_EQ(font->GetOutlinedGlyph(U'격', 23).outline.x, outlined.outline.x);
    EXPECT_EQ(font->GetGlyph(U'격', 23).outline.x, outlined.outline.x);
    EXPECT_EQ(atlas.Height(), height);
    // A blank has nothing to outline.
    EXPECT_EQ(font->GetOutlinedGlyph(U' ', 23).outline.width, 0);
}

// The outline needs room the full atlas lacks: it starts over, and the glyph's coverage, gone with
// the old atlas, comes back so the outline is still made from it.
TEST(OutlinedGlyphs, AnAtlasThatStartsOverForTheOutlineGetsTheGlyphBack) {
    const std::shared_ptr<Font> font = NanumGothic();
    ASSERT_NE(font, nullptr);
    GlyphAtlas& atlas = font->Atlas();
    font->GetGlyph(U'파', 40);
    for (int rows = 64; rows >= 1; rows /= 2)
        while (atlas.Allocate(GlyphAtlas::Width - 1, rows)) {
        }
    ASSERT_EQ(atlas.Height(), GlyphAtlas::MaxHeight);
    const unsigned generation = atlas.Generation();
    const Glyph& outlined = font->GetOutlinedGlyph(U'파', 40);
    EXPECT_NE(atlas.Generation(), generation);
    ExpectOutlineFramesTheGlyph(atlas, outlined);
}

}  // namespace
