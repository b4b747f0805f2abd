// Draws every kind of combat effect over the sea through the offscreen GL driver, with the content pack's
// materials, and checks that each one shows where it was emitted, in its own colour; the frame is written
// as combat_effects.png to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "effects/effects_scene.h"
#include "effects/powder_smoke_shader.h"
#include "engine/assets/content_folder.h"
#include "engine/core/random.h"
#include "engine/platform/sdl/offscreen_graphics.h"
#include "engine/render/light.h"
#include "engine/render/primitives.h"

namespace Korvane {
namespace {

using engine::Color;
using engine::Vec3;

constexpr int Width = 960;
constexpr int Height = 540;

struct Pixel {
    int r, g, b;
    int Brightness() const { return r + g + b; }
};

Pixel At(const engine::Image& image, int x, int y) {
    const auto p = image.At(x, y);
    return {p[0], p[1], p[2]};
}

// The brightest pixel within a square around a screen point.
Pixel BrightestNear(const engine::Image& image, Vec3 screen, int reach) {
    Pixel best{0, 0, 0};
    const int cx = static_cast<int>(screen.x);
    const int cy = static_cast<int>(screen.y);
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            if (const Pixel p = At(image, x, y); p.Brightness() > best.Brightness()) best = p;
    return best;
}

TEST(CombatEffectsRender, EachEffectReadsAsWhatItIsOverTheSea) {
    engine::OffscreenGraphics graphics(Width, Height);
    ASSERT_TRUE(graphics.Ready());
    RegisterPowderSmokeShader();
    // The pack's own glow and flare materials, as the battle draws them.
    const std::shared_ptr<const NavalContent> pack = LoadNavalContent(engine::FindContentFolder());
    ASSERT_TRUE(pack->glow && pack->flare) << "no content pack at " << engine::FindContentFolder();
    EffectsScene scene(*pack, Width, Height, [](engine::Scene& world) {
        engine::SceneObject& sea = engine::Primitives::CreateCube(world, "South Coast Ocean");
        sea.GetTransform().SetLocalScale(Vec3(200.0f, 0.1f, 200.0f));
        sea.GetTransform().SetPosition(Vec3(0.0f, -0.05f, 0.0f));
        auto water = engine::Material::Create(engine::Shader::Find(engine::EngineShaders::Water), "Sea");
        water->SetColor("_BaseColor", Color(0.012f, 0.078f, 0.105f, 1.0f));
        water->SetColor("_CrestColor", Color(0.027f, 0.142f, 0.184f, 1.0f));
        water->SetFloat("_Smoothness", 0.66f);
        sea.GetComponent<engine::MeshRenderer>()->SetSharedMaterial(water);
        engine::SceneObject& sun = world.CreateObject("Sun");
        sun.AddComponent<engine::Light>().SetIntensity(2.05f);
        sun.GetTransform().SetRotation(engine::Euler(42.0f, -19.0f, 0.0f));
    });
    graphics.Attach(scene.driver.GetRuntime());
    scene.camera->SetOrthographic(true);
    scene.camera->SetOrthographicSize(5.5f);
    scene.camera->SetBackgroundColor(Color(0.025f, 0.1f, 0.16f, 1.0f));

    // Five spots along the screen's horizontal, on the sea.
    const Vec3 right = glm::normalize(Vec3(BattleCameraLook.z, 0.0f, -BattleCameraLook.x));
    const auto spot = [&](float k) { return right * (3.6f * k); };
    NavalCombatEffects& fx = *scene.effects;
    // Mid-life, where each effect is large and still clearly drawn: everything is emitted so that the
    // frame falls 0.15 s into its life, the bolt 0.04 s into its 0.16 s.
    engine::Random::Seed(31);
    fx.Ring(spot(-2.0f), Color(0.55f, 0.9f, 1.0f, 0.9f), 0.3f, 2.3f, 0.4f);
    fx.Flash(spot(-1.0f) + Vec3(0.0f, 0.9f, 0.0f), Color(1.0f, 0.62f, 0.25f, 1.0f), 2.6f, 0.4f);
    fx.Muzzle(spot(1.0f) + Vec3(-0.6f, 0.8f, 0.0f), glm::normalize(right + Vec3(0.0f, 0.15f, 0.0f)), 1.6f);
    fx.Splash(spot(2.0f), 1.3f);
    fx.Tick(0.11f);
    fx.Bolt(Vec3(0.0f, 0.6f, 0.0f) - right * 1.4f,
            Vec3(0.0f, 0.6f, 0.0f) + right * 1.4f + Vec3(0.0f, 0.8f, 0.0f));
    fx.Tick(0.04f);
    scene.driver.Step();
    const engine::Image frame = graphics.ReadFrame();
    ASSERT_FALSE(frame.Empty());
    const std::string path = engine::OffscreenGraphics::Save(frame, "combat_effects.png");
    SCOPED_TRACE("frame written to " + path);

    const engine::Camera& camera = *scene.camera;
    const Pixel sea =
        BrightestNear(frame, camera.WorldToScreenPoint(spot(0.0f) + Vec3(0.0f, 0.0f, -5.0f)), 2);
    // The ring's rim, along the screen's horizontal: pale cyan, well above the sea.
    const float ringRadius = 0.3f + (1.0f - 0.625f * 0.625f) * 2.0f;
    const Pixel ring = BrightestNear(frame, camera.WorldToScreenPoint(spot(-2.0f) + right * ringRadius), 6);
    EXPECT_GT(ring.Brightness(), sea.Brightness() + 150);
    EXPECT_GT(ring.b, ring.r);
    // The ring's middle is open water.
    EXPECT_LT(At(frame, static_cast<int>(camera.WorldToScreenPoint(spot(-2.0f)).x),
                 static_cast<int>(camera.WorldToScreenPoint(spot(-2.0f)).y))
                  .Brightness(),
              sea.Brightness() + 60);
    // The flash: a warm glare, brighter than anything around it.
    const Pixel flash =
        BrightestNear(frame, camera.WorldToScreenPoint(spot(-1.0f) + Vec3(0.0f, 0.9f, 0.0f)), 3);
    EXPECT_GT(flash.Brightness(), sea.Brightness() + 250);
    EXPECT_GT(flash.r, flash.b);
    // The bolt: cyan, somewhere near its middle point (it is jittered up to 0.6 m).
    const Pixel bolt = BrightestNear(frame, camera.WorldToScreenPoint(Vec3(0.0f, 1.0f, 0.0f)), 30);
    EXPECT_GT(bolt.Brightness(), sea.Brightness() + 200);
    EXPECT_GT(bolt.b, bolt.r);
    // The smoke: grey, every channel close to the others.
    const Pixel smoke =
        BrightestNear(frame, camera.WorldToScreenPoint(spot(1.0f) + Vec3(-0.5f, 0.9f, 0.0f)), 4);
    EXPECT_GT(smoke.Brightness(), sea.Brightness() + 150);
    EXPECT_LT(std::max({smoke.r, smoke.g, smoke.b}) - std::min({smoke.r, smoke.g, smoke.b}), 60);
    // The spray: pale blue-white columns, taller than wide, standing on the water.
    const Pixel spray =
        BrightestNear(frame, camera.WorldToScreenPoint(spot(2.0f) + Vec3(0.0f, 0.5f, 0.0f)), 4);
    EXPECT_GT(spray.Brightness(), sea.Brightness() + 200);
    EXPECT_GE(spray.b, spray.r);
}

}  // namespace
}  // namespace Korvane
