#pragma once
// The lights a frame draws with, gathered once per frame: the main directional light (the most intense
// enabled one, the first of equals), the point lights, and the ambient colour, all in linear light.
#include <cstdint>
#include <vector>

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

    bool hasMainLight = false;
    Vec3 mainDirection{0.0f, -1.0f, 0.0f};  // the way the light travels
    Vec3 mainColor{0.0f};                   // colour × intensity
    std::uint32_t mainCullingMask = 0;
    Vec3 ambient{0.0f};
    std::vector<PointLightData> pointLights;

    // The main light's colour for a renderer on the layer: black when the light does not reach it.
    Vec3 MainColorFor(int layer) const;
    // The first MaxPointLights point lights that reach the layer.
    int PointLightsFor(int layer, const PointLightData* chosen[MaxPointLights]) const;
};

SceneLighting GatherLighting(const Scene& scene);

}  // namespace engine
