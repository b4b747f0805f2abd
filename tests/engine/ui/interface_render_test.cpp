#include "engine/ui/interface_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/render_fixture.h"
#include "engine/render/render_stats.h"
#include "engine/text/nanum_font_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/flat_image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/texture_image.h"
#include "ui_scene_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr int FrameWidth = 960;  // 0.6 pixels per interface unit
constexpr int FrameHeight = 540;
constexpr Rgb Sea{25, 60, 90};
constexpr Rgb Navy{10, 24, 33};
constexpr Rgb Gold{224, 181, 99};
constexpr Rgb Cyan{97, 224, 235};

Rgb RgbAt(const Image& image, int x, int y) {
    const auto p = image.At(x, y);
    return {p[0], p[1], p[2]};
}

Color ToColor(Rgb c) {
    return Color::FromBytes(c.r, c.g, c.b);
}

class InterfaceRender : public RenderTest {
protected:
    // Draws with the interface overlay registered after the scene renderer, as the game does.
    Image DrawInterface(const std::string& name, const std::function<void(Scene&)>& build) {
        graphics = std::make_unique<OffscreenGraphics>(FrameWidth, FrameHeight);
        if (!graphics->Ready()) return {};
        driver = std::make_unique<HeadlessDriver>(build, FrameWidth, FrameHeight);
        graphics->Attach(driver->GetRuntime());
        driver->GetRuntime().AddSystem(overlay);
        driver->Step();
        Image frame = graphics->ReadFrame();
        OffscreenGraphics::Save(frame, name + ".png");
        return frame;
    }
    void TearDown() override { driver.reset(); }

    InterfaceRenderer overlay;
    TextLabel* label = nullptr;
};

template <class T>
T& Add(Scene& scene, const char* name, Transform& parent, Vec2 position, Vec2 size) {
    return MakeAnchoredRect(scene, name, parent, {0.5f, 0.5f}, position, size).Object().AddComponent<T>();
}

TextLabel& AddLabel(Scene& scene, Transform& parent, Vec2 position, Vec2 size, const char* text, float points,
                    Rgb color) {
    auto& label = Add<TextLabel>(scene, "Label", parent, position, size);
    label.SetFont(NanumGothic());
    label.SetText(text);
    label.SetFontSize(points);
    label.SetColor(ToColor(color));
    label.SetAlignment(TextAlignment::Center());
    label.SetOverflow(TextOverflow::Ellipsis);
    return label;
}

TEST_F(InterfaceRender, PanelWithAKoreanLabelAButtonAndATextureImageDrawsOverTheCameras) {
    const Image frame = DrawInterface("interface_panel", [this](Scene& scene) {
        FrontCamera(scene).SetBackgroundColor(ToColor(Sea));
        SceneObject& root = scene.CreateObject("Canvas");
        root.SetLayer(InterfaceLayer);
        root.AddComponent<Canvas>();
        auto& panel = Add<FlatImage>(scene, "Panel", root.GetTransform(), {0, 0}, {1000, 600});
        panel.SetColor(ToColor(Navy));
        Transform& inside = panel.GetTransform();
        label = &AddLabel(scene, inside, {0, 180}, {900, 100}, "항해 준비 완료 · 격파 12", 56, Gold);
        // Red, green / blue, white from the bottom-left, one texel each.
        auto texture =
            Texture2D::FromPixels(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
        texture->SetFilter(FilterMode::Point);
        Add<TextureImage>(scene, "Portrait", inside, {250, -150}, {300, 200}).SetTexture(texture);
        auto& face = Add<FlatImage>(scene, "Sail", inside, {-250, -150}, {300, 120});
        face.SetColor(ToColor(Cyan));
        face.Object().AddComponent<Button>();
        AddLabel(scene, face.GetTransform(), {0, 0}, {280, 100}, "출항", 40, {242, 235, 204});
    });
    if (frame.Empty()) GTEST_SKIP() << "no offscreen GL context";

    EXPECT_TRUE(Near(At(frame, 0.02f, 0.02f), Sea));  // the camera's picture is kept outside the panel
    EXPECT_TRUE(Near(RgbAt(frame, 200, 110), Navy));
    EXPECT_TRUE(Near(RgbAt(frame, 250, 150),
                     Cyan));  // button face (180 x 72 around (330, 180)), clear of its caption
    // The texture image: 180 x 120 pixels around (630, 180), the right way up.
    EXPECT_TRUE(Near(RgbAt(frame, 585, 150), {255, 0, 0}));
    EXPECT_TRUE(Near(RgbAt(frame, 675, 150), {0, 255, 0}));
    EXPECT_TRUE(Near(RgbAt(frame, 585, 210), {0, 0, 255}));
    EXPECT_TRUE(Near(RgbAt(frame, 675, 210), {255, 255, 255}));

    // The label's glyphs show in its colour inside its rectangle, each where the layout put it.
    const UnitRect box = label->Rect().ScreenRect();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            if (!Near(RgbAt(frame, x, y), Gold, 16)) continue;
            (box.Contains({static_cast<float>(x), static_cast<float>(y)}) ? inside : outside)++;
        }
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(outside, 0);
    const TextLayout& layout = label->Layout();
    ASSERT_EQ(layout.lines.size(), 1u);
    for (const PlacedGlyph& g : layout.glyphs) {
        SCOPED_TRACE(static_cast<unsigned>(g.codepoint));
        const int left = static_cast<int>(std::round(box.x + g.x));
        const int top = static_cast<int>(std::round(box.y + box.height - g.y));
        int ink = 0;
        for (int y = top - g.height - 1; y <= top + 1; ++y)
            for (int x = left - 1; x <= left + g.width + 1; ++x) ink += Near(RgbAt(frame, x, y), Gold, 16);
        EXPECT_GT(ink, g.width * g.height / 8);
    }

    // Flat shapes and text share the atlas; only the texture image needs a call of its own.
    EXPECT_EQ(overlay.LastBatch().DrawCalls().size(), 3u);
}

TEST_F(InterfaceRender, ATextureImageShowsWhatACameraDrewIntoARenderTexture) {
    constexpr Rgb Portrait{200, 40, 160};
    const Image frame = DrawInterface("interface_render_texture", [](Scene& scene) {
        FrontCamera(scene).SetBackgroundColor(ToColor(Sea));
        auto& studio = scene.CreateObject("Portrait Studio").AddComponent<Camera>();
        auto target = RenderTexture::Create(64, 64);
        studio.SetTargetTexture(target);
        studio.SetBackgroundColor(ToColor(Portrait));
        studio.SetDepth(-1.0f);
        SceneObject& root = scene.CreateObject("Canvas");
        root.AddComponent<Canvas>();
        Add<TextureImage>(scene, "Commander image", root.GetTransform(), {0, 0}, {318, 380})
            .SetTexture(target);
    });
    if (frame.Empty()) GTEST_SKIP() << "no offscreen GL context";
    EXPECT_TRUE(Near(RgbAt(frame, 480, 270), Portrait));
    EXPECT_TRUE(Near(RgbAt(frame, 480 + 100, 270), Sea));  // 318 units are 191 pixels: this is beside it
}

}  // namespace
