#pragma once
// Lights of the scene. A directional light shines along its object's +z; a point light shines from its
// object's position and fades to nothing at its range. A light reaches only the renderers on the layers
// of its culling mask.
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/listed.h"

namespace engine {

enum class LightType { Directional, Point };

class Light final : public Behaviour, public Listed<Light> {
public:
    LightType Type() const { return type; }
    void SetType(LightType value) { type = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    float Range() const { return range; }
    void SetRange(float value) { range = value; }
    std::uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(std::uint32_t mask) { cullingMask = mask; }
    bool ReachesLayer(int layer) const { return (cullingMask & Layers::Bit(layer)) != 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    std::uint32_t cullingMask = Layers::Everything;
};

}  // namespace engine
