#pragma once
// Hand-made islands for the coast tests and benchmarks, and the seam that hands them to a world or reads
// back what a stage build made.
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "world/naval_world.h"

namespace Korvane {

struct NavalWorldTestAccess {
    static void SetIslands(NavalWorld& world, std::vector<NavalWorld::Island> islands) {
        world.islands = std::move(islands);
    }
    static float CoastalRadius(const NavalWorld::Island& island, engine::Vec3 delta) {
        return NavalWorld::CoastalRadius(island, delta);
    }
    static const std::vector<NavalWorld::Island>& Islands(const NavalWorld& world) { return world.islands; }
    static const std::vector<std::shared_ptr<engine::Material>>& Owned(const NavalWorld& world) {
        return world.owned;
    }
    static const std::vector<std::shared_ptr<engine::Mesh>>& Meshes(const NavalWorld& world) {
        return world.meshes;
    }
    static const std::vector<engine::Handle<engine::LineRenderer>>& Shores(const NavalWorld& world) {
        return world.shores;
    }
};

inline float ContourBearing(int sample) {
    return 2.0f * engine::Pi * static_cast<float>(sample) / NavalWorld::ContourSamples;
}

// Every contour entry 1: the coast is an ellipse with semi-axes radius (x) and radius · 0.78 (z).
inline NavalWorld::Island RoundIsland(engine::Vec3 center, float radius) {
    NavalWorld::Island island{center, radius, {}};
    island.contour.fill(1.0f);
    return island;
}

// A wobbly coast of the shape the island builder draws (values between about 0.73 and 1.27), fixed by
// the phase instead of a generator so that tests can name it.
inline NavalWorld::Island NoisyIsland(engine::Vec3 center, float radius, float phase) {
    NavalWorld::Island island{center, radius, {}};
    for (int j = 0; j < NavalWorld::ContourSamples; ++j) {
        const float theta = ContourBearing(j);
        island.contour[j] = 1.0f + 0.16f * std::sin(phase + 3.0f * theta) +
                            0.065f * std::sin(5.0f * theta - phase) + 0.045f * std::sin(phase + 7.0f * theta);
    }
    return island;
}

// The coast point at a bearing, straight from the island's definition: the reference the queries must
// agree with.
inline engine::Vec3 CoastPoint(const NavalWorld::Island& island, float bearing) {
    const float t = bearing / (2.0f * engine::Pi) * NavalWorld::ContourSamples;
    const int i = static_cast<int>(std::floor(t)) % NavalWorld::ContourSamples;
    const int k = (i + 1) % NavalWorld::ContourSamples;
    const float f = t - std::floor(t);
    const float c = island.contour[i] * (1.0f - f) + island.contour[k] * f;
    return island.center + engine::Vec3(std::sin(bearing) * c * island.radius, 0.0f,
                                        std::cos(bearing) * c * island.radius * NavalWorld::CoastSquash);
}

}  // namespace Korvane
