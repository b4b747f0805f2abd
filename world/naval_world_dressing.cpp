// The human and natural details of the coast: pine forests, scanned cliff outcrops, villages with their
// pier, and the beacon. Only the forests draw from the world's generator.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/model.h"
#include "rules/naval_content.h"
#include "world/naval_world.h"

namespace Korvane {

using engine::Vec2;
using engine::Vec3;
using engine::WorldUp;

namespace {

constexpr int PinesPerIsland = 9;
// BuildForest steps its angles by a fixed pi / 3, which closes the trunk only with six sides;
// change both together.
constexpr int TrunkSides = 6;
constexpr float TrunkRadius = 0.08f;
// The divisor 9 in the bough length is this count minus one, so the two belong together.
constexpr int BoughLayers = 10;
constexpr int BoughsPerLayer = 5;
// The part of the needle texture that shows one bough, in the order of a blade's four corners.
constexpr std::array<Vec2, 4> BoughUVs = {
    {{0.006f, 0.55f}, {0.238f, 0.55f}, {0.238f, 0.985f}, {0.006f, 0.985f}}};

// How far up the island's slope a pine at this share of the radius stands (1 at the summit).
float GroundFactor(float f) {
    // Two straight slopes that meet at 0.78 where f is 0.46. The factor is 1 up to 0.055, and
    // beyond 0.8 it stays at 0.32. For f = 0.3 the lower line gives 1 - 0.22 * 0.245 / 0.405,
    // about 0.87.
    if (f > 0.46f) return 0.78f - 0.46f * std::min((f - 0.46f) / 0.34f, 1.0f);
    return 1.0f - 0.22f * std::clamp((f - 0.055f) / 0.405f, 0.0f, 1.0f);
}

}  // namespace

// Gathers all pines of an island into two meshes, one for trunks and one for boughs, with vertices
// relative to the island's centre. Each pine takes 3 draws plus one for each of its 50 boughs, so
// an island uses 477; changing the pine or bough counts therefore also reshapes the islands built
// after it.
void NavalWorld::BuildForest(Vec3 center, float radius, float height) {
    std::vector<Vec3> trunkVertices;
    std::vector<std::uint32_t> trunkIndices;
    std::vector<Vec3> boughVertices;
    std::vector<std::uint32_t> boughIndices;
    std::vector<Vec2> boughUVs;
    trunkVertices.reserve(PinesPerIsland * TrunkSides * 6);
    // Two blades of four corners for each bough: 9 * 10 * 5 * 8 = 3600 vertices.
    boughVertices.reserve(PinesPerIsland * BoughLayers * BoughsPerLayer * 8);
    for (int i = 0; i < PinesPerIsland; ++i) {
        const float beta = 2.0f * engine::Pi * Draw();
        // Between 0.15 and 0.52 of the radius, which keeps pines off both the summit and the
        // shore.
        const float d = (0.15f + 0.37f * Draw()) * radius;
        const float k = GroundFactor(d / radius);
        const float x0 = std::sin(beta) * d;
        // The same squash as the coast, so the pines follow the island's oval.
        const float z0 = std::cos(beta) * d * CoastSquash;
        // Sunk by 0.05 so that the trunk's foot does not hover over the slope.
        const float y0 = k * height - 0.05f;
        const float trunkHeight = 2.2f + 1.6f * Draw();
        const Vec3 rise = trunkHeight * WorldUp;
        for (int s = 0; s < TrunkSides; ++s) {
            const float a0 = static_cast<float>(s) * engine::Pi / 3.0f;
            const float a1 = static_cast<float>(s + 1) * engine::Pi / 3.0f;
            const Vec3 a(x0 + TrunkRadius * std::sin(a0), y0, z0 + TrunkRadius * std::cos(a0));
            const Vec3 b(x0 + TrunkRadius * std::sin(a1), y0, z0 + TrunkRadius * std::cos(a1));
            // Two triangles make one upright side; the prism has no top or bottom face.
            AddTri(trunkVertices, trunkIndices, a, b, b + rise);
            AddTri(trunkVertices, trunkIndices, a, b + rise, a + rise);
        }
        for (int j = 0; j < BoughLayers; ++j) {
            // Boughs shorten from 0.58 to 0.20 of the trunk height while their roots climb from
            // 0.38 to about 0.97 of it, which gives the tree its cone shape.
            const float length = 0.58f - 0.38f * static_cast<float>(j) / 9.0f;
            const float root = 0.38f + 0.066f * static_cast<float>(j);
            for (int b = 0; b < BoughsPerLayer; ++b) {
                // Boughs of a layer stand 72 degrees apart, each layer is twisted by 0.57 rad
                // against the one below, and the pine's index turns the whole tree so that
                // neighbours differ.
                const float psi =
                    0.57f * static_cast<float>(j) +
                    2.0f * engine::Pi * static_cast<float>(b) / static_cast<float>(BoughsPerLayer) +
                    static_cast<float>(i);
                // Tilted about 13 degrees above the horizontal. It is never vertical, so the cross
                // product below cannot collapse to zero.
                const Vec3 w = glm::normalize(Vec3(std::sin(psi), 0.23f, std::cos(psi)));
                const Vec3 side = glm::normalize(glm::cross(WorldUp, w));
                // For a trunk of 3, the lowest layer and a draw of 0.5, this is 3 * 0.58 * 0.95,
                // about 1.65.
                const float reach = trunkHeight * length * (0.75f + 0.4f * Draw());
                const Vec3 p(x0, y0 + trunkHeight * root, z0);
                const Vec3 tip = p + w * reach;
                // A level blade and a steep one share the bough's axis, so it does not vanish when
                // seen edge-on.
                for (const Vec3 across : {side, glm::normalize(0.4f * side + 0.75f * WorldUp)}) {
                    const Vec3 half = across * reach * 0.3f;
                    // Taken before the insert, so it is the index of this blade's first corner.
                    const auto n = static_cast<std::uint32_t>(boughVertices.size());
                    // This corner order has to match BoughUVs: the first two corners are at the
                    // root, the last two at the tip.
                    boughVertices.insert(boughVertices.end(), {p - half, p + half, tip + half, tip - half});
                    boughUVs.insert(boughUVs.end(), BoughUVs.begin(), BoughUVs.end());
                    boughIndices.insert(boughIndices.end(), {n, n + 2, n + 1, n, n + 3, n + 2});
                }
            }
        }
    }
    MeshObject("Pine trunks", center, std::move(trunkVertices), std::move(trunkIndices), trunk);
    MeshObject("Pine needle boughs", center, std::move(boughVertices), std::move(boughIndices), leaf,
               std::move(boughUVs));
}

// Scales the model from its measured size to a share of the island: at radius 10, a model 5 wide
// gets 6.2 / 5 = 1.24 in x. The 0.1 floor avoids a division by zero. The caller must have checked
// that coastCliff is set.
void NavalWorld::BuildScannedCliffs(Vec3 center, float radius, float height, const NavalContent& content) {
    const Vec3 size = content.coastCliffSize;
    const Vec3 scale(0.62f * radius / std::max(size.x, 0.1f), 0.52f * height / std::max(size.y, 0.1f),
                     0.25f * radius / std::max(size.z, 0.1f));
    // Degrees from +z toward +x. The village and its pier lie at 180, between the first two.
    for (const float bearing : {140.0f, 210.0f, 280.0f}) {
        engine::SceneObject& cliff = engine::Instantiate(GetScene(), *content.coastCliff, &GetTransform());
        cliff.SetName("Scanned coastline outcrop");
        const float a = bearing * engine::DegToRad;
        engine::Transform& t = cliff.GetTransform();
        t.SetPosition(
            Vec3(center.x + std::sin(a) * 0.76f * radius, center.y, center.z + std::cos(a) * 0.76f * radius));
        t.SetRotation(engine::Euler(0.0f, bearing, 0.0f));
        t.SetLocalScale(scale);
    }
}

void NavalWorld::BuildVillage(Vec3 center, float radius, float height) {
    const float base = center.y + 0.55f * height;
    const float row = center.z - 0.58f * radius;
    // Spacing of 2.1 leaves 0.1 between roofs 2.0 wide. All three houses share one base height, so
    // the row stays level.
    for (int n = 0; n < 3; ++n) BuildHouse(center.x + static_cast<float>(n - 1) * 2.1f, base, row);
    BuildPier(Vec3(center.x, center.y + 0.6f, center.z - 1.12f * radius));
}

void NavalWorld::BuildHouse(float x, float base, float row) {
    // Positions are box centres, so a wall 1.3 high sits at 0.65 to stand on the base.
    Box("Coastal village house", Vec3(x, base + 0.65f, row), Vec3(1.6f, 1.3f, 1.5f), wall);
    Box("Stone house footing", Vec3(x, base + 0.1f, row), Vec3(1.82f, 0.25f, 1.74f), rock);
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sz : {-1.0f, 1.0f})
            Box("House timber corner", Vec3(x + 0.77f * sx, base + 0.66f, row + 0.73f * sz),
                Vec3(0.11f, 1.35f, 0.11f), wood);
        // The wall's face is at 0.8. The pane reaches 0.8125 and the mullion 0.8325, so no two
        // faces coincide and flicker.
        Box("Recessed window", Vec3(x + 0.805f * sx, base + 0.82f, row), Vec3(0.015f, 0.4f, 0.5f), trunk);
        Box("Window wood mullion", Vec3(x + 0.82f * sx, base + 0.82f, row), Vec3(0.025f, 0.42f, 0.045f),
            wood);
    }
    Box("Wooden village doorway", Vec3(x, base + 0.57f, row - 0.755f), Vec3(0.48f, 1.03f, 0.04f), wood);
    Box("House eaves", Vec3(x, base + 1.27f, row), Vec3(1.95f, 0.12f, 1.83f), wood);

    // A gable roof: the ridge runs along z at 1.9, the eaves at x = ±1 and 1.25, closed gable ends.
    std::vector<Vec3> v;
    // Corners are relative to the house's base point, which MeshObject receives below. The roof
    // has no underside; the eaves board, from 1.21 to 1.33, lies across the opening.
    std::vector<std::uint32_t> t;
    const Vec3 eaveLeftBack(-1.0f, 1.25f, -0.95f), eaveLeftFront(-1.0f, 1.25f, 0.95f);
    const Vec3 eaveRightBack(1.0f, 1.25f, -0.95f), eaveRightFront(1.0f, 1.25f, 0.95f);
    const Vec3 ridgeBack(0.0f, 1.9f, -0.95f), ridgeFront(0.0f, 1.9f, 0.95f);
    AddTri(v, t, eaveLeftBack, ridgeFront, ridgeBack);
    AddTri(v, t, eaveLeftBack, eaveLeftFront, ridgeFront);
    AddTri(v, t, ridgeBack, eaveRightFront, eaveRightBack);
    AddTri(v, t, ridgeBack, ridgeFront, eaveRightFront);
    AddTri(v, t, eaveLeftBack, ridgeBack, eaveRightBack);
    AddTri(v, t, eaveLeftFront, eaveRightFront, ridgeFront);
    MeshObject("Tiled village roof", Vec3(x, base, row), std::move(v), std::move(t), roof);

    Box("Roof ridge cap", Vec3(x, base + 1.9f, row), Vec3(0.13f, 0.12f, 2.0f), roof);
    for (int i = 0; i < 8; ++i) {
        for (const float s : {-1.0f, 1.0f}) {
            engine::SceneObject& seam =
                Box("Individual roof tile seam",
                    Vec3(x + 0.5f * s, base + 1.59f, row + 0.24f * static_cast<float>(i) - 0.84f),
                    Vec3(1.22f, 0.055f, 0.052f), wood);
            // The slope rises 0.65 over a run of 1, which is about 33 degrees; the sign makes each
            // seam fall away from the ridge.
            seam.GetTransform().SetRotation(engine::Euler(0.0f, 0.0f, -33.0f * s));
        }
    }
}

void NavalWorld::BuildPier(Vec3 deck) {
    // Planks 0.34 deep at a pitch of 0.37 leave gaps of 0.03. Subtracting 7.5 centres the sixteen
    // on the deck point.
    for (int i = 0; i < 16; ++i)
        Box("Pier deck plank", Vec3(deck.x, deck.y, deck.z + (static_cast<float>(i) - 7.5f) * 0.37f),
            Vec3(1.7f, 0.18f, 0.34f), wood);
    for (const float s : {-1.0f, 1.0f})
        Box("Pier guard rail", Vec3(deck.x + 0.74f * s, deck.y + 0.63f, deck.z), Vec3(0.08f, 0.08f, 5.6f),
            wood);
    // Posts hang from the deck's centre height: with the deck at 0.6 they reach down to -0.8,
    // below the sea plane.
    for (int i = 0; i < 4; ++i)
        for (const float s : {-1.0f, 1.0f})
            Box("Pier support",
                Vec3(deck.x + 0.65f * s, deck.y - 0.7f, deck.z + (static_cast<float>(i) - 1.5f) * 1.6f),
                Vec3(0.15f, 1.4f, 0.15f), wood);
}

// Here p is the foot of the tower. The light band is slightly wider than the tower so that it
// shows around it; it is a plain box and adds no light to the scene.
void NavalWorld::BuildBeacon(Vec3 p) {
    Box("Varoz white beacon", p + Vec3(0.0f, 1.6f, 0.0f), Vec3(0.9f, 3.2f, 0.9f), wall);
    Box("Beacon red cap", p + Vec3(0.0f, 3.35f, 0.0f), Vec3(1.25f, 0.42f, 1.25f), roof);
    Box("Beacon light", p + Vec3(0.0f, 2.8f, 0.0f), Vec3(0.95f, 0.4f, 0.95f), sand);
}

}  // namespace Korvane
