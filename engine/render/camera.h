#pragma once
// A camera looks along its object's +z with +y up and draws the renderers of the layers in its culling
// mask, into the screen or into a render texture. Cameras draw in order of depth, lowest first.
// Screen points are pixels from the bottom-left corner of the target.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/listed.h"
#include "engine/render/texture.h"

namespace engine {

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

namespace Layers {
inline constexpr std::uint32_t Everything = 0xFFFFFFFFu;
inline constexpr int UserInterface = 5;
constexpr std::uint32_t Bit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << static_cast<unsigned>(layer) : 0u;
}
}  // namespace Layers

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};
};

class Camera final : public Behaviour, public Listed<Camera> {
public:
    // The first enabled camera on an active object tagged "MainCamera", in creation order, or null.
    static Camera* Main();
    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool on) { orthographic = on; }
    // Half the view's height in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    // Vertical field of view in degrees, for perspective.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float NearClipPlane() const { return nearClip; }
    void SetNearClipPlane(float distance) { nearClip = distance; }
    float FarClipPlane() const { return farClip; }
    void SetFarClipPlane(float distance) { farClip = distance; }

    CameraClearFlags ClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags = flags; }
    Color BackgroundColor() const { return background; }
    void SetBackgroundColor(Color color) { background = color; }

    std::uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(std::uint32_t mask) { cullingMask = mask; }
    bool SeesLayer(int layer) const { return (cullingMask & Layers::Bit(layer)) != 0; }
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }

    // Null draws to the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target = std::move(texture); }

    // The target's size in pixels: the render texture's, else the screen's.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // World to view space: x right, y up, z forward (left-handed); the object's scale is ignored.
    Mat4 WorldToCameraMatrix() const;
    // View space to clip space, depth −1 at the near plane and +1 at the far plane.
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    // x, y in target pixels from the bottom-left; z the distance in front of the camera along its view.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The inverse: the world point at pixel (x, y) that lies z in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // x, y as fractions 0..1 of the target from the bottom-left.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // From the near plane through the pixel.
    Ray ScreenPointToRay(Vec2 screen) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color background{0.19f, 0.3f, 0.47f, 1.0f};
    std::uint32_t cullingMask = Layers::Everything;
    float depth = 0.0f;
    std::shared_ptr<RenderTexture> target;
};

}  // namespace engine
