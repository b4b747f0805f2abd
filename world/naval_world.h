#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "rules/naval_stage.h"

namespace engine {
class LineRenderer;
class Material;
class Mesh;
class SceneObject;
}  // namespace engine

namespace Korvane {

struct NavalContent;

// The stage's sea world: the scenery of a battle built from one stage record (island materials, the
// stage's water and sun, the islands with their dressing), and the coast questions the combat asks every
// step. There is no physics engine; coast collision is arithmetic on the island records. Until the world
// is built the island list is empty and only the arena limits a position.
class NavalWorld : public engine::Behaviour {
public:
    static constexpr int ContourSamples = 64;

    // One island's coast. At bearing θ (from +z toward +x) the coast lies at
    // center + (sin θ · c(θ) · radius, 0, cos θ · c(θ) · radius · CoastSquash), c interpolated cyclically
    // between the contour samples at 2π·j/64.
    struct Island {
        engine::Vec3 center{0.0f};
        float radius = 0.0f;
        std::array<float, ContourSamples> contour{};
    };

    // Every island is squashed along z by this factor, the island mesh as well as the coast.
    static constexpr float CoastSquash = 0.78f;
    static constexpr float ArenaRadius = 52.0f;

    // --- Stage world build ---

    // Builds the stage's scenery under this object, once. One generator seeded with the stage's seed
    // feeds every random choice in a fixed order, so a stage always gets the same coast.
    void Build(const NavalStage& stage, const NavalContent& content);

    int IslandCount() const { return static_cast<int>(islands.size()); }
    // Region, seed and island count of the built layout, joined by colons ("0:8526:8").
    const std::string& LayoutSignature() const { return layoutSignature; }
    // The stage the world was built from; empty before the build.
    const std::optional<NavalStage>& Stage() const { return stage; }

    // --- Coast queries ---

    // Where a ship or a point of interest may stand: inside the arena and at least clearance off every
    // coast. The result has y = 0.
    engine::Vec3 ClampShipPosition(engine::Vec3 position, float clearance) const;
    // A flat heading of length 1 (0 when already on the goal) toward the goal that bends around every
    // coast in the way.
    engine::Vec3 PursuitDirectionAroundCoast(engine::Vec3 position, engine::Vec3 goal, float clearance) const;
    // Whether a shot's flight from one point to the next touched land, judged on the sea plane at the
    // start, middle and end of the flight.
    bool HitsLand(engine::Vec3 from, engine::Vec3 to) const;

protected:
    // The shore foam pulse; it runs on its own, also while the combat is paused.
    void Update() override;
    // The materials and meshes the world made are its own; the scene objects go with its object.
    void OnDestroy() override;

private:
    friend struct NavalWorldTestAccess;
    using MaterialPtr = std::shared_ptr<engine::Material>;
    // The foam lines' colour until the first pulse; the pulse keeps the colour and moves the alpha.
    static constexpr engine::Color ShoreWashColor{0.22f, 0.46f, 0.45f, 0.34f};

    // Distance from the island's centre to its coast along delta.
    static float CoastalRadius(const Island& island, engine::Vec3 delta);

    // --- Stage world build ---
    MaterialPtr Mat(const std::string& name, engine::Color color);
    // The next unit draw of the world's generator.
    float Draw();
    void BuildMaterials(const NavalContent& content);
    void BuildWater(const NavalContent& content);
    void LightTheStage();
    void BuildLayout(const NavalContent& content);

    // --- Island generation ---
    void BuildIsland(engine::Vec3 center, float radius, float height, int index);
    static void AddTri(std::vector<engine::Vec3>& v, std::vector<std::uint32_t>& t, engine::Vec3 a,
                       engine::Vec3 b, engine::Vec3 c);
    void MeshObject(const std::string& name, engine::Vec3 center, std::vector<engine::Vec3> v,
                    std::vector<std::uint32_t> t, const MaterialPtr& material,
                    std::optional<std::vector<engine::Vec2>> uv = std::nullopt);
    engine::SceneObject& Box(const std::string& name, engine::Vec3 pos, engine::Vec3 size,
                             const MaterialPtr& mat);
    bool HasForests() const;

    // --- Coastal dressing ---
    void BuildForest(engine::Vec3 center, float radius, float height);
    void BuildScannedCliffs(engine::Vec3 center, float radius, float height, const NavalContent& content);
    void BuildVillage(engine::Vec3 center, float radius, float height);
    void BuildHouse(float x, float base, float row);
    void BuildPier(engine::Vec3 deck);
    void BuildBeacon(engine::Vec3 p);

    std::vector<Island> islands;
    std::vector<MaterialPtr> owned;
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    std::vector<engine::Handle<engine::LineRenderer>> shores;
    MaterialPtr rock, sand, grass, wood, roof, wall, trunk, leaf, foam;
    std::optional<engine::SeededRandom> rng;
    std::string layoutSignature;
    std::optional<NavalStage> stage;
};

}  // namespace Korvane
