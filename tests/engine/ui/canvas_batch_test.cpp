/*
 * Builds a CanvasBatch from small scenes and checks the draw calls, vertices and indices it holds.
 * A batch walks the graphics in scene order, joins neighbours that can share a texture into one
 * call, and applies placement, tint and group alpha to each graphic's mesh. Graphics keep their
 * meshes between builds, so the tests also count how often a change makes one of them rebuild.
 * Every Built is a new batch, so nothing it holds comes from an earlier build.
 */
#include "engine/ui/canvas_batch.h"

#include <gtest/gtest.h>

#include "engine/text/nanum_font_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/flat_image.h"
#include "engine/ui/text_label.h"
#include "ui_scene_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

// A graphic with a texture of its own; the texture is told apart by its address.
class Swatch final : public Graphic {
public:
    // Only the address is kept, so the integer must outlive the swatch; a temporary would leave a
    // dangling key.
    explicit Swatch(const int& texture) : key(&texture) {}
    GraphicTexture TextureKind() const override { return GraphicTexture::Own; }
    const void* TextureKey() const override { return key; }

private:
    const int* key;
};

// Its address stands for the texture; the value is never read.
const int PortraitTexture = 1;

// The graphic is 100 x 100 units, placed from its parent's centre. Further arguments go to the
// component's constructor, as with the texture of a Swatch.
template <class T, class... Args>
T& Add(Scene& scene, const char* name, Transform& parent, Vec2 position, Args&&... args) {
    return MakeAnchoredRect(scene, name, parent, {0.5f, 0.5f}, position, {100, 100})
        .Object()
        .AddComponent<T>(std::forward<Args>(args)...);
}

struct Built {
    CanvasBatch batch;
    explicit Built(const Scene& scene) { batch.Build(scene); }
    size_t Calls() const { return batch.DrawCalls().size(); }
};

TEST(CanvasBatching, FlatShapesAndTextShareOneCallUntilATextureOfTheirOwn) {
    Swatch* texturedA = nullptr;
    Swatch* texturedB = nullptr;
    UiScene ui([&](Scene& scene, Transform& canvas) {
        Add<FlatImage>(scene, "panel", canvas, {0, 0});
        Add<TextLabel>(scene, "label", canvas, {0, 0}).SetText("항해");
        scene.Find("label")->GetComponent<TextLabel>()->SetFont(NanumGothic());
        Add<FlatImage>(scene, "rim", canvas, {0, 0});
        texturedA = &Add<Swatch>(scene, "portrait", canvas, {0, 0}, PortraitTexture);
        texturedB = &Add<Swatch>(scene, "portrait frame", canvas, {0, 0}, PortraitTexture);
        Add<FlatImage>(scene, "caption plate", canvas, {0, 0});
    });
    Built built(ui.driver.GetScene());
    // Panel, label and rim make the first call, the two swatches the second. The caption plate
    // could share the first call's texture but is drawn after the swatches, so joining it to that
    // call would put it beneath them.
    ASSERT_EQ(built.Calls(), 3u);
    const auto& calls = built.batch.DrawCalls();
    EXPECT_EQ(calls[0].textureSource, nullptr);
    // A call names the first graphic of its run as the source of the texture.
    EXPECT_EQ(calls[1].textureSource, texturedA);  // both swatches share one texture: one call
    EXPECT_EQ(calls[2].textureSource, nullptr);
    // The calls together cover the index buffer, with nothing left over or drawn twice.
    EXPECT_EQ(calls[0].indexCount + calls[1].indexCount + calls[2].indexCount, built.batch.Indices().size());
}

TEST(CanvasBatching, VerticesAreScreenPixelsTintedAndFadedByTheGroupsAbove) {
    FlatImage* image = nullptr;
    CanvasGroup* outer = nullptr;
    UiScene ui(
        [&](Scene& scene, Transform& canvas) {
            LayoutRect& panel = MakeRect(scene, "panel", canvas, {0, 0}, {1, 1});
            outer = &panel.Object().AddComponent<CanvasGroup>();
            outer->SetAlpha(0.5f);
            LayoutRect& inner = MakeRect(scene, "inner", panel.GetTransform(), {0, 0}, {1, 1});
            inner.Object().AddComponent<CanvasGroup>().SetAlpha(0.5f);
            image = &Add<FlatImage>(scene, "image", inner.GetTransform(), {100, 0});
            image->SetColor({1.0f, 0.5f, 0.0f, 0.8f});
        },
        3200, 1800);  // two pixels per unit
    image->SetTint({0.5f, 1.0f, 1.0f, 1.0f});
    Built built(ui.driver.GetScene());
    ASSERT_EQ(built.batch.Vertices().size(), 4u);
    const UiVertex& corner = built.batch.Vertices()[0];
    EXPECT_EQ(corner.position, Vec2(1700, 800));  // centre (1800, 900), 200 pixels across
    EXPECT_EQ(built.batch.Vertices()[2].position, Vec2(1900, 1000));
    // 255 * 0.5 tint, 128 stays, alpha 204 * 0.25 from the two groups.
    EXPECT_EQ(corner.color, (std::array<std::uint8_t, 4>{128, 128, 0, 51}));
    // Group alphas multiply, so zero on the outer group hides the image whatever the inner group's
    // 0.5 says.
    outer->SetAlpha(0.0f);
    EXPECT_TRUE(Built(ui.driver.GetScene()).batch.Vertices().empty());
}

TEST(CanvasBatching, WhatShowsNothingAddsNothingToDraw) {
    UiScene ui([&](Scene& scene, Transform& canvas) {
        Add<FlatImage>(scene, "shown", canvas, {0, 0});
        Add<FlatImage>(scene, "tinted away", canvas, {0, 0}).SetTint({1, 1, 1, 0});
        Add<FlatImage>(scene, "clear colour", canvas, {0, 0}).SetColor(Color::Clear());
        auto& faded = Add<TextLabel>(scene, "faded caption", canvas, {0, 0});
        // The label has a font and text, so its clear colour alone is what keeps it out of the
        // batch.
        faded.SetFont(NanumGothic());
        faded.SetText("출항");
        faded.SetColor(Color(1, 1, 1, 0));
        auto& backdrop = MakeRect(scene, "hidden backdrop", canvas, {0, 0}, {1, 1});
        backdrop.Object().AddComponent<CanvasGroup>().SetAlpha(0.0f);
        // The image itself is opaque; only the zero alpha of the group above hides it.
        Add<FlatImage>(scene, "under the hidden group", backdrop.GetTransform(), {0, 0});
    });
    const Built built(ui.driver.GetScene());
    EXPECT_EQ(built.batch.Vertices().size(), 4u);  // the one shown quad
    // Two triangles of three indices make one quad.
    EXPECT_EQ(built.batch.Indices().size(), 6u);
}

TEST(CanvasBatching, MeshesAreRebuiltOnlyWhenMarkedDirtyOrResized) {
    FlatImage* image = nullptr;
    UiScene ui([&](Scene& scene, Transform& canvas) {
        image = &Add<FlatImage>(scene, "image", canvas, {0, 0});
    });
    Scene& scene = ui.driver.GetScene();
    // The first build makes the mesh, so the row that changes nothing can expect 0. The braces
    // matter: with parentheses this line would declare a variable named scene.
    Built{scene};
    const int initial = image->RebuildCount();
    struct Change {
        const char* name;
        std::function<void()> apply;
        int rebuilds;
    };
    // Tint and position are applied while batching and leave the mesh alone, while colour and size
    // are part of it. Setting the white the image already has doesn't count as a change. Rows run
    // in order on the same image, so each starts from what the last one left.
    const Change changes[] = {
        {"nothing", [] {}, 0},
        {"tint",
         [&] {
             image->SetTint({0.5f, 0.5f, 0.5f, 1});
         },
         0},
        {"position",
         [&] {
             image->Rect().SetAnchoredPosition({40, 40});
         },
         0},
        {"same colour", [&] { image->SetColor(Color::White()); }, 0},
        {"colour",
         [&] {
             image->SetColor({1, 0, 0, 1});
         },
         1},
        {"size",
         [&] {
             image->Rect().SetSizeDelta({120, 100});
         },
         1},
        {"marked dirty", [&] { image->SetVerticesDirty(); }, 1},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        const int before = image->RebuildCount();
        c.apply();
        Built{scene};
        // The second build must find the mesh up to date: a mark that wasn't cleared would count 2
        // where 1 is expected.
        Built{scene};
        EXPECT_EQ(image->RebuildCount() - before, c.rebuilds);
    }
    EXPECT_GT(image->RebuildCount(), initial);
}

TEST(CanvasBatching, TextIsPlacedOnWholePixels) {
    TextLabel* label = nullptr;
    // The scale is the square root of 1.5 times 1.2, the ratios of 2400 x 1080 to 1600 x 900. The
    // fractional position adds to that, so whole pixels can only come from rounding in the batch.
    UiScene ui(
        [&](Scene& scene, Transform& canvas) {
            label = &Add<TextLabel>(scene, "label", canvas, {0.3f, 0.7f});
            label->SetFont(NanumGothic());
            label->SetText("선체 내구도 7");
            label->SetFontSize(23);
        },
        2400, 1080);  // 1.3416 pixels per unit: nothing lands on a whole pixel by itself
    Built built(ui.driver.GetScene());
    // Without vertices the loop below would check nothing and pass.
    ASSERT_FALSE(built.batch.Vertices().empty());
    for (const UiVertex& v : built.batch.Vertices()) {
        EXPECT_NEAR(v.position.x, std::round(v.position.x), 1e-3f);
        EXPECT_NEAR(v.position.y, std::round(v.position.y), 1e-3f);
    }
}

}  // namespace
