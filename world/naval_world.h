#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Korvane {

// The stage's sea world: its islands and the coast questions the combat asks every step. There is no
// physics engine; coast collision is arithmetic on the island records. Until the world is built the
// island list is empty and only the arena limits a position.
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

    int IslandCount() const { return static_cast<int>(islands.size()); }

    // Where a ship or a point of interest may stand: inside the arena and at least clearance off every
    // coast. The result has y = 0.
    engine::Vec3 ClampShipPosition(engine::Vec3 position, float clearance) const;
    // A flat heading of length 1 (0 when already on the goal) toward the goal that bends around every
    // coast in the way.
    engine::Vec3 PursuitDirectionAroundCoast(engine::Vec3 position, engine::Vec3 goal, float clearance) const;
    // Whether a shot's flight from one point to the next touched land, judged on the sea plane at the
    // start, middle and end of the flight.
    bool HitsLand(engine::Vec3 from, engine::Vec3 to) const;

private:
    friend struct NavalWorldTestAccess;

    // Distance from the island's centre to its coast along delta.
    static float CoastalRadius(const Island& island, engine::Vec3 delta);

    std::vector<Island> islands;
};

}  // namespace Korvane
