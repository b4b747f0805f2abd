#include "combat/battle_sea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace Korvane {

namespace {

// How far out a view that reaches the horizon is covered.
constexpr float FarthestReach = 400.0f;
// Room beyond the view's corners, for the swell's light to be worked out at vertices outside it.
constexpr float Margin = 1.1f;
// Closer than this the grid stops thinning its cells: the swell needs no finer sampling.
constexpr float FinestSpacing = 0.25f;
// A view that shrinks keeps the wider grid until it needs less than this share of it, so a zoom kick
// does not move every vertex.
constexpr float ShrinkBelow = 0.6f;
// The grid turns with the view's bearing in steps of this many degrees, so a view that turns slowly
// moves its vertices only now and then; and only once the view is this far from the grid's own
// bearing, so a view that wavers about the middle between two steps does not flip it to and fro.
constexpr float TurnStep = 15.0f;
constexpr float TurnBeyond = 10.0f;

// A glint's two arms, as the water's shader lays them out: across the screen, then up it, each with its
// length in shares of the glint's reach; and the half-width of an arm at its waist, in the same shares.
struct GlintArm {
    engine::Vec2 along;
    float length;
};
constexpr GlintArm GlintArms[] = {{{1.0f, 0.0f}, 1.0f}, {{0.0f, 1.0f}, 0.7f}};
constexpr float GlintWaist = 0.2f;

// The spacing in steps of a quarter octave at or above what the view needs.
float Quantised(float needed) {
    const double steps = std::ceil(std::log2(static_cast<double>(needed)) * 4.0);
    return static_cast<float>(std::exp2(steps / 4.0));
}

float Snapped(float value, float step) {
    return std::floor(value / step + 0.5f) * step;
}

}  // namespace

std::shared_ptr<engine::Mesh> SeaSurface::GridMesh() {
    constexpr int side = Cells + 1;
    constexpr float half = 0.5f * static_cast<float>(Cells);
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec3> normals;
    std::vector<engine::Vec2> arms;
    std::vector<std::uint32_t> triangles;
    // A square of the plane, facing up, from a corner and its two sides.
    const auto square = [&](std::uint32_t a, std::uint32_t alongZ) {
        triangles.insert(triangles.end(), {a, a + alongZ, a + alongZ + 1, a, a + alongZ + 1, a + 1});
    };
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            vertices.emplace_back(static_cast<float>(column) - half, 0.0f, static_cast<float>(row) - half);
    normals.assign(vertices.size(), engine::WorldUp);
    arms.assign(vertices.size(), engine::Vec2(0.0f));
    for (int row = 0; row < Cells; ++row)
        for (int column = 0; column < Cells; ++column)
            square(static_cast<std::uint32_t>(row * side + column), side);
    // A glint to every two cells side by side across the grid: a small four-armed star at their corner,
    // which the water's shader moves about them and opens while the glint flares. Each arm is a thin diamond
    // split across its waist, so the colour runs from the bright core out to the tips.
    for (int row = 0; row < Cells; ++row)
        for (int column = 0; column < Cells; column += 2) {
            const engine::Vec3 corner(static_cast<float>(column) - half, 0.0f,
                                      static_cast<float>(row) - half);
            for (const auto& [along, length] : GlintArms) {
                const engine::Vec2 side(-along.y, along.x);
                const auto first = static_cast<std::uint32_t>(vertices.size());
                for (const engine::Vec2 at :
                     {along * -length, side * GlintWaist, side * -GlintWaist, along * length}) {
                    vertices.push_back(corner);
                    normals.emplace_back(0.0f);
                    arms.push_back(at);
                }
                triangles.insert(triangles.end(),
                                 {first, first + 1, first + 2, first + 3, first + 2, first + 1});
            }
        }
    auto mesh = engine::Mesh::Create("South Coast Ocean grid");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(arms));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

void SeaSurface::Awake() {
    Object().AddComponent<engine::MeshFilter>().SetSharedMesh(GridMesh());
    renderer = &Object().AddComponent<engine::MeshRenderer>();
    renderer->SetShadowCasting(engine::ShadowCastingMode::Off);
}

void SeaSurface::LateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // A view's footprint on the sea is a rectangle (near one, for a perspective view) along its bearing:
    // a grid turned the same way covers it with far fewer cells outside the view than one that stays
    // square to the world. A view straight down keeps the bearing it had.
    const engine::Vec3 forward = camera->GetTransform().Forward();
    if (std::abs(forward.x) + std::abs(forward.z) > 1e-3f) {
        const float view = engine::BearingOf(forward) * engine::RadToDeg;
        const float off = std::remainder(view - bearing, 360.0f);
        if (std::abs(off) > TurnBeyond) bearing = Snapped(view, TurnStep);
    }
    const engine::Quat turn = engine::Euler(0.0f, bearing, 0.0f);
    const engine::Vec3 across = turn * engine::WorldRight;
    const engine::Vec3 along = turn * engine::WorldForward;
    // Where the view's corners meet the sea, across and along the grid.
    constexpr float inf = std::numeric_limits<float>::infinity();
    engine::Vec2 low(inf);
    engine::Vec2 high(-inf);
    const auto width = static_cast<float>(camera->PixelWidth());
    const auto height = static_cast<float>(camera->PixelHeight());
    for (const engine::Vec2 corner : {engine::Vec2(0.0f), engine::Vec2(width, 0.0f),
                                      engine::Vec2(0.0f, height), engine::Vec2(width, height)}) {
        // Where the corner's line crosses the sea, even behind its start: a high orthographic view's
        // near plane can dip below the sea at the bottom of the screen.
        const engine::Ray ray = camera->ScreenPointToRay(corner);
        const float distance = ray.direction.y < -1e-3f
                                   ? std::min(-ray.origin.y / ray.direction.y, FarthestReach)
                                   : FarthestReach;
        const engine::Vec3 hit = ray.origin + ray.direction * distance;
        const engine::Vec2 at(glm::dot(hit, across), glm::dot(hit, along));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    const float needed = std::max(
        std::max(high.x - low.x, high.y - low.y) * Margin / static_cast<float>(Cells), FinestSpacing);
    if (needed > spacing || needed < spacing * ShrinkBelow) spacing = Quantised(needed);
    // On the lattice of twice the spacing, so a steady view keeps every vertex on the same point of the
    // sea and every glint on the same cells.
    const engine::Vec2 centre = (low + high) * 0.5f;
    engine::Transform& transform = GetTransform();
    transform.SetPosition(across * Snapped(centre.x, 2.0f * spacing) +
                          along * Snapped(centre.y, 2.0f * spacing));
    transform.SetRotation(turn);
    transform.SetLocalScale({spacing, 1.0f, spacing});
}

}  // namespace Korvane
