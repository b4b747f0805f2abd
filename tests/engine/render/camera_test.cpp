/*
 * Checks the camera's mapping between world and screen, the choice of the main camera, and the
 * light data gathered for the renderer. Projection tests fix the target size through the headless
 * driver and compare points with values worked out by hand, or send them to the screen and back.
 * The lighting tests fill a scene with lights, gather them once, and ask the result which point
 * lights apply to a given layer.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "expect_near.h"

#include "engine/platform/headless/headless_driver.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/scene_lighting.h"

using namespace engine;

namespace {
// The looser tolerance leaves room for float error in pixel values that run up to 1600.
void ExpectNear(Vec3 actual, Vec3 expected) {
    engine::testing::ExpectNear(actual, expected, 1e-3f);
}
}  // namespace

TEST(CameraProjection, OrthographicMapsTheViewOntoTheTargetPixels) {
    HeadlessDriver driver([](Scene&) {}, 1600, 900);
    auto& camera = driver.GetScene().CreateObject("camera").AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(9.0f);  // 18 units tall, 32 wide at 16:9
    // Straight ahead is the centre; +x right, +y up, z the distance in front.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 5}), {800, 450, 5});
    // 900 pixels over 18 units is 50 pixels per unit, so x is 800 + 16 * 50 = 1600 and y is 450 +
    // 9 * 50 = 900. The depth stays in world units.
    ExpectNear(camera.WorldToScreenPoint({16, 9, 5}), {1600, 900, 5});
    ExpectNear(camera.WorldToScreenPoint({-16, -9, 1}), {0, 0, 1});
}

TEST(CameraProjection, ScreenToWorldInvertsWorldToScreenForBothKinds) {
    HeadlessDriver driver([](Scene&) {}, 1600, 900);
    SceneObject& object = driver.GetScene().CreateObject("camera");
    object.GetTransform().SetPosition({17, 25, -26});
    object.GetTransform().LookAt({0, 0, 0});
    auto& camera = object.AddComponent<Camera>();
    for (bool orthographic : {true, false}) {
        camera.SetOrthographic(orthographic);
        camera.SetOrthographicSize(11.8f);
        for (Vec3 world : {Vec3(0, 0, 0), Vec3(3, 0, -4), Vec3(-8, 2, 6)}) {
            const Vec3 screen = camera.WorldToScreenPoint(world);
            // The way back relies on z being the distance in front of the camera; a point behind
            // it would not make a valid round trip in perspective.
            EXPECT_GT(screen.z, 0.0f);
            ExpectNear(camera.ScreenToWorldPoint(screen), world);
        }
        // The centre pixel of the 1600 by 900 target, where the ray has to follow the camera's
        // forward axis in either projection.
        const Ray ray = camera.ScreenPointToRay({800, 450});
        ExpectNear(ray.direction, object.GetTransform().Forward());
    }
}

TEST(CameraProjection, PerspectiveFieldOfViewSpansTheTargetHeight) {
    HeadlessDriver driver([](Scene&) {}, 800, 800);
    auto& camera = driver.GetScene().CreateObject("camera").AddComponent<Camera>();
    camera.SetFieldOfView(90.0f);  // at distance 10 the view is 20 tall
    ExpectNear(camera.WorldToScreenPoint({0, 10, 10}), {400, 800, 10});
    // The angle is the vertical one: half the height at distance 10 is 10 * tan(45) = 10 units.
    // 800 pixels over 20 units is 40 per unit, so x is 400 - 5 * 40 = 200.
    ExpectNear(camera.WorldToScreenPoint({-5, 0, 10}), {200, 400, 10});
}

TEST(CameraProjection, ARenderTextureTargetSetsTheAspect) {
    HeadlessDriver driver([](Scene&) {}, 1600, 900);
    auto& camera = driver.GetScene().CreateObject("Commander close-up camera").AddComponent<Camera>();
    camera.SetTargetTexture(RenderTexture::Create(384, 480, 24, "Commander close-up"));
    EXPECT_EQ(camera.PixelWidth(), 384);
    // 384 / 480 = 0.8, where the driver's own 1600 by 900 target would give about 1.78.
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.8f);
}

// Each unsuitable camera is created before the right one and fails a single condition, so a lookup
// that forgot that condition would return it first.
TEST(MainCamera, FirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    HeadlessDriver driver([](Scene&) {});
    Scene& scene = driver.GetScene();
    scene.CreateObject("untagged").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    SceneObject& off = scene.CreateObject("inactive");
    off.SetTag("MainCamera");
    off.AddComponent<Camera>();
    off.SetActive(false);
    SceneObject& disabled = scene.CreateObject("disabled");
    disabled.SetTag("MainCamera");
    disabled.AddComponent<Camera>().SetEnabled(false);
    SceneObject& main = scene.CreateObject("Main Camera");
    main.SetTag("MainCamera");
    auto& camera = main.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
}

TEST(SceneLights, MainLightIsTheMostIntenseDirectionalAndLightsKeepToTheirLayers) {
    HeadlessDriver driver([](Scene&) {});
    Scene& scene = driver.GetScene();
    // The ambient light is shared static state, which is why the test resets the settings at its
    // end.
    RenderSettings::SetAmbientLight({0.46f, 0.62f, 0.7f, 1.0f});
    auto& fill = scene.CreateObject("fill").AddComponent<Light>();
    // Created first but weaker than the sun, so neither creation order nor mere presence decides
    // the main light.
    fill.SetIntensity(0.5f);
    SceneObject& sunObject = scene.CreateObject("Sun");
    sunObject.GetTransform().SetRotation(Euler(42.0f, -19.0f, 0.0f));
    auto& sun = sunObject.AddComponent<Light>();
    sun.SetColor({1.0f, 0.91f, 0.7f, 1.0f});
    sun.SetIntensity(2.05f);
    SceneObject& keyObject = scene.CreateObject("Commander portrait key");
    keyObject.GetTransform().SetPosition({-2, 3.5f, 3});
    auto& key = keyObject.AddComponent<Light>();
    key.SetType(LightType::Point);
    key.SetRange(10.0f);
    // Stronger than the sun's 2.05, yet it must not become the main light, because it is a point
    // light.
    key.SetIntensity(5.0f);
    key.SetCullingMask(Layers::Bit(30));

    // Light colours are authored in sRGB; the renderer lights with the decoded values times intensity.
    const auto linear = [](Color c) {
        const Color l = LinearFromSrgb(c);
        return Vec3(l.r, l.g, l.b);
    };
    const SceneLighting lighting = GatherLighting(scene);
    // The intensity multiplies the decoded colour; scaling the sRGB values before decoding would
    // give another result.
    ExpectNear(lighting.mainColor, linear({1.0f, 0.91f, 0.7f}) * 2.05f);
    ExpectNear(lighting.mainDirection, sunObject.GetTransform().Forward());
    EXPECT_LT(lighting.mainDirection.y, 0.0f);  // a pitched sun shines down
    ExpectNear(lighting.ambient, linear({0.46f, 0.62f, 0.7f}));
    const PointLightData* chosen[SceneLighting::MaxPointLights];
    // The portrait key's mask holds only layer 30, so layer 0 gets no point light.
    EXPECT_EQ(lighting.PointLightsFor(0, chosen), 0);
    ASSERT_EQ(lighting.PointLightsFor(30, chosen), 1);
    EXPECT_FLOAT_EQ(chosen[0]->range, 10.0f);
    RenderSettings::Reset();
}

// The lights are kept in fixed storage, which holds only what some layer can draw with: a crowd of
// point lights on one layer must not push out the first lights of another, nor of a layer they share.
TEST(SceneLights, EachLayerDrawsWithItsFirstFourPointLightsHoweverManyOthersThereAre) {
    HeadlessDriver driver([](Scene&) {});
    Scene& scene = driver.GetScene();
    // The range doubles as a label: the checks below recognise each light by it.
    const auto point = [&](float range, std::uint32_t mask) {
        auto& light = scene.CreateObject("point").AddComponent<Light>();
        light.SetType(LightType::Point);
        light.SetRange(range);
        light.SetCullingMask(mask);
    };
    // Three times what the storage holds, all on layer 0 and all ahead of layer 7's lights.
    for (int i = 0; i < 3 * SceneLighting::KeptPointLights; ++i) point(1.0f, Layers::Bit(0));
    // Layer 0 already has its four by now, so this light must be kept for the sake of layer 7
    // alone.
    point(2.0f, Layers::Bit(0) | Layers::Bit(7));
    // Ranges 3, 4 and 5, which with the shared light of range 2 fill layer 7.
    for (int i = 0; i < 3; ++i) point(3.0f + static_cast<float>(i), Layers::Bit(7));
    point(9.0f, Layers::Bit(7));  // the fifth on layer 7: never drawn with

    const SceneLighting lighting = GatherLighting(scene);
    const PointLightData* chosen[SceneLighting::MaxPointLights];
    ASSERT_EQ(lighting.PointLightsFor(0, chosen), SceneLighting::MaxPointLights);
    // Range 1 throughout: the shared light comes too late to be among layer 0's first.
    for (const PointLightData* light : chosen) EXPECT_FLOAT_EQ(light->range, 1.0f);
    ASSERT_EQ(lighting.PointLightsFor(7, chosen), SceneLighting::MaxPointLights);
    const float ranges[] = {2.0f, 3.0f, 4.0f, 5.0f};
    for (int i = 0; i < SceneLighting::MaxPointLights; ++i) EXPECT_FLOAT_EQ(chosen[i]->range, ranges[i]);
    EXPECT_EQ(lighting.PointLightsFor(1, chosen), 0);
}
