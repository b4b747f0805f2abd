/*
 * Checks how a text label turns text into glyph quads, on headless scenes whose labels share one
 * set-up. The size tests compare laid-out glyphs and batched vertices with the font's glyph for
 * the on-screen pixel size, and count rebuilds to see when a layout is reused. The halo test reads
 * the label's own mesh as quads; the last two cover pointer hits and a font that did not load.
 * Where a test keeps a pointer to its label, the scene's builder lambda sets it, so the UiScene
 * must be built before the label is used.
 */
#include "engine/ui/text_label.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/text/glyph_outline.h"
#include "engine/text/nanum_font_fixture.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/raycast.h"
#include "ui_scene_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

TextLabel& AddLabel(Scene& scene, Transform& canvas, std::shared_ptr<Font> font, const char* text) {
    auto& label = MakeAnchoredRect(scene, "Label", canvas, {0.5f, 0.5f}, {0, 0}, {300, 60})
                      .Object()
                      .AddComponent<TextLabel>();
    label.SetFont(std::move(font));
    label.SetText(text);
    label.SetFontSize(25);
    label.SetAlignment(TextAlignment::Center());
    label.SetOverflow(TextOverflow::Ellipsis);
    return label;
}

// Glyphs are rasterised at the size they are shown, one texel to one screen pixel, on every screen.
TEST(TextLabelSharpness, GlyphsAreRasterisedAtTheirOnScreenPixelSize) {
    struct Case {
        int width;
        int height;
        float pixelsPerPoint;
    };
    // All three screens are 16:9, so only the scale differs: 1200 / 1600 gives 0.75, and the
    // 25-point label asks for 25, 50 and 18.75 pixels before GlyphPixelSize.
    const Case cases[] = {{1600, 900, 1.0f}, {3200, 1800, 2.0f}, {1200, 675, 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        TextLabel* label = nullptr;
        UiScene ui(
            [&](Scene& scene, Transform& canvas) { label = &AddLabel(scene, canvas, NanumGothic(), "항"); },
            c.width, c.height);
        const Glyph& expected = NanumGothic()->GetGlyph(U'항', GlyphPixelSize(25.0f * c.pixelsPerPoint));
        const TextLayout& layout = label->Layout();
        ASSERT_EQ(layout.glyphs.size(), 1u);
        EXPECT_EQ(layout.glyphs[0].height, expected.height);
        CanvasBatch batch;
        batch.Build(ui.driver.GetScene());
        ASSERT_EQ(batch.Vertices().size(), 4u);
        // Vertices 0 and 2 are opposite corners of the one quad, so their difference is its size
        // on screen.
        const Vec2 size = batch.Vertices()[2].position - batch.Vertices()[0].position;
        EXPECT_NEAR(size.x, static_cast<float>(expected.width), 1e-3f);
        EXPECT_NEAR(size.y, static_cast<float>(expected.height), 1e-3f);
    }
}

TEST(TextLabelSharpness, AScaledParentReLaysOutTheText) {
    TextLabel* label = nullptr;
    UiScene ui(
        [&](Scene& scene, Transform& canvas) { label = &AddLabel(scene, canvas, NanumGothic(), "1234 냥"); });
    const int small = label->Layout().glyphs[0].height;
    // Read after the first Layout() call, so that the initial build is not counted as a rebuild
    // caused by the scale.
    const int before = label->RebuildCount();
    // 25 points become 27.25 on screen, enough for a taller glyph; a much smaller change could
    // land on the same pixel size.
    label->GetTransform().SetLocalScale(Vec3(1.09f));
    EXPECT_GT(label->Layout().glyphs[0].height, small);
    EXPECT_EQ(label->RebuildCount(), before + 1);
    // Unchanged text, size and scale: no new layout.
    label->SetText("1234 냥");
    label->Layout();
    EXPECT_EQ(label->RebuildCount(), before + 1);
}

// Quads of a label's mesh: the four corners in order around each.
struct Quad {
    Vec2 min;
    Vec2 max;
    std::array<std::uint8_t, 4> color;
};

// Vertices 0 and 2 of each group of four give the box, and min/max makes it independent of which
// corner comes first. The colour is taken from the first vertex alone.
std::vector<Quad> Quads(const VertexList& mesh) {
    std::vector<Quad> quads;
    for (size_t i = 0; i + 3 < mesh.Vertices().size(); i += 4) {
        const UiVertex& a = mesh.Vertices()[i];
        const UiVertex& c = mesh.Vertices()[i + 2];
        quads.push_back({glm::min(a.position, c.position), glm::max(a.position, c.position), a.color});
    }
    return quads;
}

// Every glyph's halo comes first, so none covers a neighbour's ink, centred under its glyph and
// fading with it: a loot label at half alpha has a halo at half strength.
TEST(TextLabelOutline, HalosComeFirstCentredUnderTheirGlyphsAndFadeWithThem) {
    TextLabel* label = nullptr;
    UiScene ui([&](Scene& scene, Transform& canvas) {
        label = &AddLabel(scene, canvas, NanumGothic(), "+37 격파");
        label->SetColor({0.88f, 0.71f, 0.39f, 0.5f});
        label->SetOutlineColor({0.0f, 0.02f, 0.03f, 0.8f});
    });
    const size_t glyphs = label->Layout().glyphs.size();
    // Six characters but five glyphs: the space adds none to the layout.
    ASSERT_EQ(glyphs, 5u);
    const std::vector<Quad> quads = Quads(label->Vertices());
    ASSERT_EQ(quads.size(), 2 * glyphs);
    const int margin = OutlineShape::ForPixelSize(25).Margin();
    for (size_t i = 0; i < glyphs; ++i) {
        SCOPED_TRACE(i);
        const Quad& halo = quads[i];
        const Quad& glyph = quads[glyphs + i];
        EXPECT_EQ(halo.min, glyph.min - Vec2(static_cast<float>(margin)));
        EXPECT_EQ(halo.max, glyph.max + Vec2(static_cast<float>(margin)));
        // The halo's alpha is its own times the label's: 0.8 * 0.5 * 255 = 102. Green is 0.02 *
        // 255 = 5.1, stored as 5, and blue 0.03 * 255 = 7.65, stored as 8.
        EXPECT_EQ(halo.color, (std::array<std::uint8_t, 4>{0, 5, 8, 102}));
        EXPECT_EQ(glyph.color[3], 128);
    }
    // Cleared, the label draws its glyphs alone again.
    label->SetOutlineColor(Color::Clear());
    EXPECT_EQ(Quads(label->Vertices()).size(), glyphs);
}

TEST(TextLabelDefaults, NotAHitTestTarget) {
    UiScene ui(
        [&](Scene& scene, Transform& canvas) { AddLabel(scene, canvas, NanumGothic(), "전투로 돌아가기"); });
    // The centre of the 1600 by 900 screen, where the label is anchored, so a null result cannot
    // come from missing it.
    EXPECT_EQ(Raycast(ui.driver.GetScene(), {800, 450}), nullptr);
}

TEST(TextLabelWithoutFont, AFontThatFailedToLoadGivesOneErrorAndLabelsThatDrawNothing) {
    // Capturing starts before the load, because the one expected error may come from there.
    LogCapture log;
    std::shared_ptr<Font> missing = Font::Load("/nonexistent/font.ttf");
    UiScene ui([&](Scene& scene, Transform& canvas) {
        AddLabel(scene, canvas, missing, "선체 내구도");
        AddLabel(scene, canvas, missing, "<size=40>격파</size>");
    });
    // Several frames are run so that an error repeated per frame or per label would raise the
    // count above one.
    ui.driver.Steps(3);
    CanvasBatch batch;
    batch.Build(ui.driver.GetScene());
    EXPECT_TRUE(batch.Vertices().empty());
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
