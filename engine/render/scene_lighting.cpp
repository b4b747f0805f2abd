/*
 * Collects a scene's active lights into one fixed-size SceneLighting, then answers which of them
 * reach a given layer. GatherLighting runs first and drops point lights that no layer could use;
 * MainColorFor and PointLightsFor then test the culling masks kept with the lights.
 */
#include "engine/render/scene_lighting.h"

#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"

namespace engine {

namespace {
// Light colours are authored in sRGB like every colour; intensity scales the decoded, linear light.
Vec3 Rgb(Color c, float intensity) {
    const Color linear = LinearFromSrgb(c);
    return Vec3(linear.r, linear.g, linear.b) * intensity;
}
}  // namespace

Vec3 SceneLighting::MainColorFor(int layer) const {
    return hasMainLight && (mainCullingMask & Layers::Bit(layer)) ? mainColor : Vec3(0.0f);
}

// Fills chosen from the front and returns how many entries it set; those after that are left
// untouched. The pointers lead into this object's own array, so they hold only as long as it does.
int SceneLighting::PointLightsFor(int layer, const PointLightData* chosen[MaxPointLights]) const {
    int count = 0;
    for (int i = 0; i < pointLightCount; ++i) {
        const PointLightData& light = pointLights[static_cast<size_t>(i)];
        if (count == MaxPointLights) break;
        if (light.cullingMask & Layers::Bit(layer)) chosen[count++] = &light;
    }
    return count;
}

SceneLighting GatherLighting(const Scene& scene) {
    SceneLighting lighting;
    const Color ambient = RenderSettings::AmbientLight();
    lighting.ambient = Rgb(ambient, 1.0f);
    float brightest = 0.0f;
    std::array<int, SceneLighting::LayerCount> reaching{};  // per layer, the point lights kept that reach it
    for (const Light* light : Light::All()) {
        if (&light->GetScene() != &scene || !light->IsActiveAndEnabled() || light->DestroyPending()) continue;
        const Transform& t = light->GetTransform();
        if (light->Type() == LightType::Point) {
            const std::uint32_t mask = light->CullingMask();
            bool wanted = false;
            for (int layer = 0; layer < SceneLighting::LayerCount; ++layer)
                if ((mask & Layers::Bit(layer)) &&
                    reaching[static_cast<size_t>(layer)]++ < SceneLighting::MaxPointLights)
                    wanted = true;
            if (wanted)
                lighting.pointLights[static_cast<size_t>(lighting.pointLightCount++)] = {
                    t.Position(), light->Range(), Rgb(light->GetColor(), light->Intensity()), mask};
        } else if (!lighting.hasMainLight || light->Intensity() > brightest) {
            // The first such light is taken whatever its intensity, even 0.
            lighting.hasMainLight = true;
            brightest = light->Intensity();
            lighting.mainDirection = t.Forward();
            lighting.mainColor = Rgb(light->GetColor(), light->Intensity());
            lighting.mainCullingMask = light->CullingMask();
        }
    }
    return lighting;
}

}  // namespace engine
