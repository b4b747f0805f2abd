#pragma once
// The lights a frame draws with, gathered once per frame: the main directional light (the most intense
// enabled one, the first of equals), the point lights, and the ambient colour, all in linear light. It
// is plain fixed-size data, so gathering it every frame takes nothing from the heap.
#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Scene;

struct PointLightData {
    Vec3 position{0.0f};
    float range = 0.0f;
    Vec3 color{0.0f};  // colour × intensity
    std::uint32_t cullingMask = 0;
};

struct SceneLighting {
    static constexpr int MaxPointLights = 4;
    static constexpr int LayerCount = 32;
    // A renderer draws with the first MaxPointLights that reach its layer, so no more point lights than
    // that many for every layer can ever be drawn with: the rest are not kept.
    static constexpr int KeptPointLights = MaxPointLights * LayerCount;

    bool hasMainLight = false;
    Vec3 mainDirection{0.0f, -1.0f, 0.0f};  // the way the light travels
    Vec3 mainColor{0.0f};                   // colour × intensity
    std::uint32_t mainCullingMask = 0;
    Vec3 ambient{0.0f};
    std::array<PointLightData, KeptPointLights> pointLights{};  // in the scene's order
    int pointLightCount = 0;

    // The main light's colour for a renderer on the layer: black when the light does not reach it.
    Vec3 MainColorFor(int layer) const;
    // The first MaxPointLights point lights that reach the layer.
    int PointLightsFor(int layer, const PointLightData* chosen[MaxPointLights]) const;
};

SceneLighting GatherLighting(const Scene& scene);

}  // namespace engine
