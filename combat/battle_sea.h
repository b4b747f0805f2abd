#pragma once
// The battle's sea: a grid that follows the main camera, turns with its bearing and widens with its view,
// so the water's shader can work out the swell and its light at the grid's vertices wherever the view
// reaches, with the same number of vertices at every zoom.
#include <memory>

#include "engine/core/component.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace Korvane {

class SeaSurface final : public engine::Behaviour {
public:
    static constexpr int Cells = 32;  // along each side

    // Cells × Cells unit squares in the plane y = 0 around the origin, facing up, and a glint for every
    // two of them side by side along x (the water shader's way: engine/render/water_shader.h).
    static std::shared_ptr<engine::Mesh> GridMesh();

    // The distance between neighbouring vertices now, in metres: the object's scale on x and z. The
    // object turns about y only.
    float Spacing() const { return spacing; }
    // The renderer that shows the grid, made with it; it takes the water material.
    engine::MeshRenderer& Renderer() const { return *renderer; }

protected:
    // Gives the object the grid and a renderer for it.
    void Awake() override;
    // After the camera has been placed for the frame (add this behaviour after the one that places it).
    void LateUpdate() override;

private:
    engine::MeshRenderer* renderer = nullptr;
    float spacing = 1.0f;
    float bearing = 0.0f;  // of the grid's +z, in degrees
};

}  // namespace Korvane
