// Render test of linear light: every colour the renderer is handed (material colours, lights, vertex and
// line colours, colour textures) is decoded from sRGB, lit in linear values and encoded once on the way
// out, while data textures are read as stored and the interface shows textures exactly as they are.
#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface_renderer.h"
#include "engine/ui/texture_image.h"
#include "engine/ui/ui_scene_fixture.h"
#include "render_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr Color MidGrey{0.5f, 0.5f, 0.5f, 1.0f};

std::shared_ptr<Texture2D> GreyTexture(ColorSpace space) {
    auto texture = Texture2D::FromPixels(1, 1, {128, 128, 128, 255}, "grey");
    texture->SetColorSpace(space);
    return texture;
}

class LinearLight : public RenderTest {
protected:
    void TearDown() override {
        driver.reset();
        RenderSettings::Reset();
    }
    InterfaceRenderer overlay;
};

}  // namespace

TEST_F(LinearLight, ColoursAreLitInLinearValuesAndShownAsAuthored) {
    struct Case {
        const char* what;
        float x;   // where its quad stands, in view units from the middle
        int grey;  // what the screen shows
    };
    // A 0.5 grey (128) lit head-on at intensity 2 doubles its light, not its byte value: 175, where
    // lighting the sRGB value would clip at 255. The same bytes read as data are linear 0.5: 188.
    const Case cases[] = {
        {"lit at intensity 2", -5.0f, 175}, {"vertex colour", -3.0f, 128}, {"colour texture", -1.0f, 128},
        {"data texture", 1.0f, 188},        {"line colour", 3.0f, 128},
    };
    driver.reset();
    graphics.reset();
    graphics = std::make_unique<OffscreenGraphics>(Width, Height);
    if (!graphics->Ready()) GTEST_SKIP() << "no GL context";
    driver = std::make_unique<HeadlessDriver>(
        [&](Scene& scene) {
            RenderSettings::SetAmbientLight(Color::Black());
            FrontCamera(scene);
            SceneObject& sun = scene.CreateObject("Sun");  // travels +z, straight into the quads' faces
            sun.AddComponent<Light>().SetIntensity(2.0f);
            Place(scene, "lit", Quad(), Colored(EngineShaders::StandardLit, MidGrey), {cases[0].x, 0, 0},
                  1.6f);

            auto painted = Quad();
            painted->SetColors({MidGrey, MidGrey, MidGrey, MidGrey});
            Place(scene, "painted", painted, Colored(EngineShaders::UnlitOpaque, Color::White()),
                  {cases[1].x, 0, 0}, 1.6f);
            for (const ColorSpace space : {ColorSpace::Srgb, ColorSpace::Linear}) {
                auto material = Colored(EngineShaders::UnlitOpaque, Color::White());
                material->SetTexture("_BaseMap", GreyTexture(space));
                Place(scene, "textured", Quad(), material,
                      {space == ColorSpace::Srgb ? cases[2].x : cases[3].x, 0, 0}, 1.6f);
            }

            auto& line = scene.CreateObject("line").AddComponent<LineRenderer>();
            const Vec3 ends[] = {{cases[4].x, -0.8f, 0}, {cases[4].x, 0.8f, 0}};
            line.SetPositions(ends);
            line.SetWidthMultiplier(1.6f);
            line.SetStartColor(MidGrey);
            line.SetEndColor(MidGrey);
            line.SetSharedMaterial(Colored(EngineShaders::UnlitTransparent, Color::White()));

            // The interface, above the quads, shows a colour texture as stored.
            SceneObject& root = scene.CreateObject("Canvas");
            root.SetLayer(InterfaceLayer);
            root.AddComponent<Canvas>();
            MakeAnchoredRect(scene, "Swatch", root.GetTransform(), {0.5f, 0.5f}, {0, 300}, {300, 200})
                .Object()
                .AddComponent<TextureImage>()
                .SetTexture(GreyTexture(ColorSpace::Srgb));
        },
        Width, Height);
    graphics->Attach(driver->GetRuntime());
    driver->GetRuntime().AddSystem(overlay);
    driver->Step();
    const Image frame = graphics->ReadFrame();
    OffscreenGraphics::Save(frame, "linear_light.png");

    for (const Case& c : cases)
        EXPECT_TRUE(Near(At(frame, 0.5f + c.x / 13.33f, 0.5f), {c.grey, c.grey, c.grey}, 3)) << c.what;
    EXPECT_TRUE(Near(At(frame, 0.5f, 0.79f), {128, 128, 128}, 3)) << "interface texture";
}

// The encode at the end of every fragment stage is a fitted curve, not the exact power: each of the 256
// levels of a colour texture, decoded by the GPU and encoded again, must come back to itself.
TEST_F(LinearLight, EveryLevelOfAColourComesBackThroughDecodeAndEncode) {
    std::vector<std::uint8_t> ramp;
    for (int level = 0; level < 256; ++level)
        ramp.insert(ramp.end(), {static_cast<std::uint8_t>(level), 0, 0, 255});
    auto texture = Texture2D::FromPixels(256, 1, ramp, "ramp");
    texture->SetFilter(FilterMode::Point);
    driver.reset();
    graphics.reset();
    graphics = std::make_unique<OffscreenGraphics>(256, 8, 1);
    if (!graphics->Ready()) GTEST_SKIP() << "no GL context";
    driver = std::make_unique<HeadlessDriver>(
        [&](Scene& scene) {
            FrontCamera(scene, 4.0f);  // 8 units tall, 256 wide: one texel a pixel
            auto material = Colored(EngineShaders::UnlitOpaque, Color::White());
            material->SetTexture("_BaseMap", texture);
            Place(scene, "ramp", Quad(), material, {0, 0, 0}, 256.0f);
        },
        256, 8);
    graphics->Attach(driver->GetRuntime());
    driver->Step();
    const Image frame = graphics->ReadFrame();
    int worst = 0;
    for (int level = 0; level < 256; ++level)
        worst = std::max(worst, std::abs(frame.At(level, 4)[0] - level));
    EXPECT_LE(worst, 1);
}
