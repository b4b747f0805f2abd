#pragma once
// The pilot's chart of a stage: the arena cut into square metres, each marked open when a ship may sail
// there with a margin off every coast, and the way from anywhere to a goal found over the open ones. The
// coast's own pursuit bends round one island at a time, which can lead into the narrows between an
// island and the arena's rim or between two islands; a chart finds the way round.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/math.h"
#include "world/naval_world.h"

namespace Korvane {

class SeaChart {
public:
    SeaChart() = default;
    SeaChart(const NavalWorld& world, float margin) {
        open.resize(static_cast<size_t>(Side * Side));
        for (int row = 0; row < Side; ++row)
            for (int column = 0; column < Side; ++column) {
                const engine::Vec3 point = Centre(column, row);
                const bool inside = glm::length(point) < NavalWorld::ArenaRadius - 1.0f;
                open[Index(column, row)] =
                    inside && glm::length(world.ClampShipPosition(point, margin) - point) < 0.01f;
            }
        // Both made at their full size now, so the pilot holds the same memory all battle.
        steps.assign(open.size(), Unreached);
        reach.assign(open.size(), Unreached);
    }

    // Squares from the point to each open square, for Distance to read.
    void Measure(engine::Vec3 from) {
        const int cell = NearestOpen(from);
        if (cell >= 0)
            Spread(cell, reach);
        else
            std::fill(reach.begin(), reach.end(), Unreached);
    }
    // Squares from the point Measure was given to this one: Unreached when no open way leads there.
    int Distance(engine::Vec3 to) const {
        const int cell = NearestOpen(to);
        return cell < 0 ? Unreached : reach[static_cast<size_t>(cell)];
    }
    static constexpr int Unreached = INT32_MAX;

    // The heading from the point toward the goal along the open water, or a zero vector when the goal
    // cannot be reached or is reached. The way is worked out again only when the goal moves to
    // another square.
    engine::Vec3 Toward(engine::Vec3 from, engine::Vec3 goal) {
        const int goalCell = NearestOpen(goal);
        const int fromCell = NearestOpen(from);
        if (goalCell < 0 || fromCell < 0) return engine::Vec3(0.0f);
        if (goalCell != charted) {
            Spread(goalCell, steps);
            charted = goalCell;
        }
        // Down the steps, a few squares ahead, so the heading is not bound to the eight neighbours.
        int cell = fromCell;
        for (int look = 0; look < 3; ++look) {
            const int next = Downhill(cell);
            if (next == cell) break;
            cell = next;
        }
        if (cell == fromCell) return engine::Vec3(0.0f);
        const engine::Vec3 to = Centre(cell % Side, cell / Side) - from;
        return engine::NormalizedOr(engine::Vec3(to.x, 0.0f, to.z), 1e-5f);
    }

private:
    static constexpr int Side = 2 * static_cast<int>(NavalWorld::ArenaRadius);  // 1 m squares

    static size_t Index(int column, int row) { return static_cast<size_t>(row * Side + column); }
    static engine::Vec3 Centre(int column, int row) {
        return {static_cast<float>(column) + 0.5f - NavalWorld::ArenaRadius, 0.0f,
                static_cast<float>(row) + 0.5f - NavalWorld::ArenaRadius};
    }

    // The open square nearest the point, looked for in growing rings; -1 when none is near.
    int NearestOpen(engine::Vec3 point) const {
        const int column = static_cast<int>(std::floor(point.x + NavalWorld::ArenaRadius));
        const int row = static_cast<int>(std::floor(point.z + NavalWorld::ArenaRadius));
        for (int ring = 0; ring < 8; ++ring)
            for (int dr = -ring; dr <= ring; ++dr)
                for (int dc = -ring; dc <= ring; ++dc) {
                    if (std::max(std::abs(dr), std::abs(dc)) != ring) continue;
                    const int c = column + dc;
                    const int r = row + dr;
                    if (c >= 0 && r >= 0 && c < Side && r < Side && open[Index(c, r)])
                        return static_cast<int>(Index(c, r));
                }
        return -1;
    }

    // Steps from every open square to the given one, counted over the eight neighbours.
    void Spread(int goalCell, std::vector<int>& steps) const {
        std::fill(steps.begin(), steps.end(), Unreached);
        std::deque<int> queue{goalCell};
        steps[static_cast<size_t>(goalCell)] = 0;
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            for (const int next : Neighbours(cell)) {
                if (next < 0 || !open[static_cast<size_t>(next)] ||
                    steps[static_cast<size_t>(next)] != Unreached)
                    continue;
                steps[static_cast<size_t>(next)] = steps[static_cast<size_t>(cell)] + 1;
                queue.push_back(next);
            }
        }
    }

    int Downhill(int cell) const {
        int best = cell;
        for (const int next : Neighbours(cell))
            if (next >= 0 && steps[static_cast<size_t>(next)] < steps[static_cast<size_t>(best)]) best = next;
        return best;
    }

    static std::array<int, 8> Neighbours(int cell) {
        const int column = cell % Side;
        const int row = cell / Side;
        std::array<int, 8> around{};
        int n = 0;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                if (dr == 0 && dc == 0) continue;
                const int c = column + dc;
                const int r = row + dr;
                around[static_cast<size_t>(n++)] =
                    c >= 0 && r >= 0 && c < Side && r < Side ? r * Side + c : -1;
            }
        return around;
    }

    std::vector<bool> open;
    std::vector<int> steps;  // to the goal square charted
    int charted = -1;
    std::vector<int> reach;  // from the point measured
};

}  // namespace Korvane
