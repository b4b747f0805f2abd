#include "engine/ui/interface_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/gles/gl_api.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_stats.h"
#include "engine/text/glyph_outline.h"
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
        graphics = std::make_unique<OffscreenGraphics>(FrameWidth, FrameHeight, samples);
        if (!graphics->Ready()) return {};
        driver = std::make_unique<HeadlessDriver>(build, FrameWidth, FrameHeight);
        graphics->Attach(driver->GetRuntime());
        driver->GetRuntime().AddSystem(overlay);
        driver->Step();
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebufferAfterFrame);
        Image frame = graphics->ReadFrame();
        OffscreenGraphics::Save(frame, name + ".png");
        return frame;
    }
    void TearDown() override { driver.reset(); }

    InterfaceRenderer overlay;
    TextLabel* label = nullptr;
    int samples = 4;
    GLint framebufferAfterFrame = -1;  // what the frame left bound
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
    ASSERT_EQ(layout.LineCount(), 1u);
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

TEST_F(InterfaceRender, WithoutMultisamplingTheCamerasAndTheOverlayDrawStraightIntoTheWindow) {
    samples = 1;
    const Image frame = DrawInterface("interface_into_window", [](Scene& scene) {
        FrontCamera(scene).SetBackgroundColor(ToColor(Sea));
        RenderTest::Place(scene, "quad", RenderTest::Quad(),
                          RenderTest::Colored(EngineShaders::UnlitOpaque, {1.0f, 0.0f, 0.0f, 1.0f}),
                          {-5, 0, 0}, 3.0f);
        SceneObject& root = scene.CreateObject("Canvas");
        root.SetLayer(InterfaceLayer);
        root.AddComponent<Canvas>();
        Add<FlatImage>(scene, "Panel", root.GetTransform(), {400, 0}, {400, 400}).SetColor(ToColor(Navy));
    });
    if (frame.Empty()) GTEST_SKIP() << "no offscreen GL context";
    EXPECT_EQ(framebufferAfterFrame, 0);  // the window's own framebuffer: no frame of its own to copy
    ASSERT_EQ(frame.width, FrameWidth);
    ASSERT_EQ(frame.height, FrameHeight);
    EXPECT_TRUE(Near(At(frame, 0.02f, 0.02f), Sea));
    EXPECT_TRUE(Near(At(frame, 0.5f - 5.0f / 17.78f, 0.5f), {255, 0, 0}));  // the camera's quad (16:9)
    EXPECT_TRUE(Near(At(frame, 0.75f, 0.5f), Navy));                        // the panel over the sea
}

// Relative luminance of an sRGB pixel, and the contrast ratio of two luminances (1 to 21), as
// readability is usually judged.
float Luminance(Rgb c) {
    const auto linear = [](int byte) {
        const float v = static_cast<float>(byte) / 255.0f;
        return v <= 0.04045f ? v / 12.92f : static_cast<float>(std::pow((v + 0.055) / 1.055, 2.4));
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Luminance(const Image& image, int x, int y) {
    return Luminance(RgbAt(image, x, y));
}

float Contrast(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

// Whether any pixel within `reach` (on both axes) of (x, y) passes the test.
template <class Test>
bool Within(int x, int y, int reach, Test test) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (test(x + dx, y + dy)) return true;
    return false;
}

// Pale text with no panel, over the brightest ground there is. Drawn first over black, the label
// shows which pixels its glyphs cover fully (ink) and which they leave untouched; the untouched ones
// right beside the ink are its surround. Over white that surround is as bright as the ink unless the
// label has its halo.
TEST_F(InterfaceRender, AFloatingLabelOverWhiteStaysReadableWithItsOutline) {
    constexpr Rgb Pale{242, 235, 204};
    FlatImage* ground = nullptr;
    const Image onBlack = DrawInterface("label_outline_mask", [&](Scene& scene) {
        FrontCamera(scene);
        SceneObject& root = scene.CreateObject("Canvas");
        root.SetLayer(InterfaceLayer);
        root.AddComponent<Canvas>();
        ground = &Add<FlatImage>(scene, "Ground", root.GetTransform(), {0, 0}, {1600, 900});
        ground->SetColor(Color::Black());
        label =
            &AddLabel(scene, root.GetTransform(), {0, 0}, {1200, 100}, "x9  연속 격파 · +37 냥", 38, Pale);
    });
    if (onBlack.Empty()) GTEST_SKIP() << "no offscreen GL context";
    ground->SetColor(Color::White());
    driver->Step();
    const Image plain = graphics->ReadFrame();
    OffscreenGraphics::Save(plain, "label_outline_off.png");
    label->SetOutlineColor({0.0f, 0.02f, 0.03f, 0.85f});
    driver->Step();
    const Image outlined = graphics->ReadFrame();
    OffscreenGraphics::Save(outlined, "label_outline_on.png");
    // The halos are in the label's mesh: ground and text are still one call.
    EXPECT_EQ(overlay.LastBatch().DrawCalls().size(), 1u);

    const auto ink = [&](int x, int y) { return Luminance(onBlack, x, y) >= 0.85f * Luminance(Pale); };
    const auto touched = [&](int x, int y) {
        const auto p = onBlack.At(x, y);
        return std::max({p[0], p[1], p[2]}) > 2;
    };
    const int reach = OutlineShape::ForPixelSize(23).Margin();
    double inkPlain = 0, inkOutlined = 0, surroundPlain = 0, surroundOutlined = 0;
    int inkPixels = 0, surroundPixels = 0, strayPixels = 0;
    for (int y = 0; y < FrameHeight; ++y)
        for (int x = 0; x < FrameWidth; ++x) {
            if (ink(x, y)) {
                ++inkPixels;
                inkPlain += Luminance(plain, x, y);
                inkOutlined += Luminance(outlined, x, y);
            } else if (!touched(x, y) && Within(x, y, 2, ink)) {
                ++surroundPixels;
                surroundPlain += Luminance(plain, x, y);
                surroundOutlined += Luminance(outlined, x, y);
            }
            // Beyond the halo's reach the ground is as it was.
            if (!Within(x, y, reach + 1, touched))
                strayPixels += !Near(RgbAt(outlined, x, y), {255, 255, 255}, 2);
        }
    ASSERT_GT(inkPixels, 200);
    ASSERT_GT(surroundPixels, inkPixels / 2);
    inkPlain /= inkPixels;
    inkOutlined /= inkPixels;
    surroundPlain /= surroundPixels;
    surroundOutlined /= surroundPixels;
    EXPECT_LT(Contrast(static_cast<float>(inkPlain), static_cast<float>(surroundPlain)), 1.3f);
    EXPECT_GE(Contrast(static_cast<float>(inkOutlined), static_cast<float>(surroundOutlined)), 4.5f);
    // The halo lies under the ink, which keeps its own colour.
    EXPECT_NEAR(inkOutlined, inkPlain, 0.03);
    EXPECT_EQ(strayPixels, 0);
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
