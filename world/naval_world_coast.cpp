// The coast queries run for every ship and every flying shot in every combat step, so they stay a linear
// pass over at most nine islands with no allocation.
#include <algorithm>
#include <cmath>

#include "world/naval_world.h"

namespace Korvane {

using engine::Vec3;

namespace {
constexpr float TwoPi = 2.0f * engine::Pi;
// Below these squared distances a direction is meaningless: the point is at the centre.
constexpr float CentreEpsilonSquared = 0.001f;
constexpr float HeadingEpsilon = 0.00001f;

float FlatLengthSquared(float x, float z) {
    return x * x + z * z;
}

float LengthSquared(Vec3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 NormalizedFlat(float x, float z) {
    const float length = std::sqrt(FlatLengthSquared(x, z));
    if (length <= HeadingEpsilon) return Vec3(0.0f);
    return {x / length, 0.0f, z / length};
}
}  // namespace

float NavalWorld::CoastalRadius(const Island& island, Vec3 delta) {
    const float distanceSquared = LengthSquared(delta);
    if (distanceSquared < CentreEpsilonSquared) return island.radius;
    const float unsquashedZ = delta.z / CoastSquash;
    float bearing = std::atan2(delta.x, unsquashedZ);
    if (bearing < 0.0f) bearing += TwoPi;
    const int count = static_cast<int>(island.contour.size());
    const float t = bearing / TwoPi * static_cast<float>(count);
    const float whole = std::floor(t);
    // A bearing that rounds to 2π gives t == count, which wraps to sample 0.
    const int i = static_cast<int>(whole) % count;
    const int k = (i + 1) % count;
    const float f = std::clamp(t - whole, 0.0f, 1.0f);
    const float c = island.contour[i] + (island.contour[k] - island.contour[i]) * f;
    const float planar = std::max(std::sqrt(FlatLengthSquared(delta.x, unsquashedZ)), 0.001f);
    return std::sqrt(distanceSquared) / planar * c * island.radius;
}

Vec3 NavalWorld::ClampShipPosition(Vec3 position, float clearance) const {
    float x = position.x;
    float z = position.z;
    // The arena is measured on the full 3-D length, so a point high above the rim is pulled in too.
    const float lengthSquared = LengthSquared(position);
    if (lengthSquared > ArenaRadius * ArenaRadius) {
        const float scale = ArenaRadius / std::sqrt(lengthSquared);
        x *= scale;
        z *= scale;
    }
    // A push out of one island may land in a later one; the second pass catches most of those. A point
    // squeezed between overlapping islands is returned wherever the second pass leaves it.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Island& island : islands) {
            const float dx = x - island.center.x;
            const float dz = z - island.center.z;
            const float r = CoastalRadius(island, Vec3(dx, 0.0f, dz)) + clearance;
            const float distanceSquared = FlatLengthSquared(dx, dz);
            if (distanceSquared >= r * r) continue;
            float ux = 0.0f;
            float uz = -1.0f;
            if (distanceSquared > CentreEpsilonSquared) {
                const float distance = std::sqrt(distanceSquared);
                ux = dx / distance;
                uz = dz / distance;
            }
            x = island.center.x + ux * r;
            z = island.center.z + uz * r;
        }
    }
    return {x, 0.0f, z};
}

Vec3 NavalWorld::PursuitDirectionAroundCoast(Vec3 position, Vec3 goal, float clearance) const {
    // The unflattened offset decides the side to turn to; its y meets a tangent y of 0.
    const Vec3 toGoal = goal - position;
    Vec3 heading = NormalizedFlat(toGoal.x, toGoal.z);
    for (const Island& island : islands) {
        const float dx = position.x - island.center.x;
        const float dz = position.z - island.center.z;
        const float distanceSquared = FlatLengthSquared(dx, dz);
        if (distanceSquared < CentreEpsilonSquared) continue;
        const float coast = CoastalRadius(island, Vec3(dx, 0.0f, dz));
        const float reach = coast + clearance + 0.5f + 3.0f;
        if (distanceSquared > reach * reach) continue;
        const float distance = std::sqrt(distanceSquared);
        const Vec3 away(dx / distance, 0.0f, dz / distance);
        if (!(Dot(heading, away) < -0.05f)) continue;
        Vec3 tangent(away.z, 0.0f, -away.x);
        if (Dot(toGoal, tangent) < 0.0f) tangent = -tangent;
        const Vec3 bent = tangent + 0.25f * away;
        heading = NormalizedFlat(bent.x, bent.z);
    }
    return heading;
}

bool NavalWorld::HitsLand(Vec3 from, Vec3 to) const {
    const Vec3 start(from.x, 0.0f, from.z);
    const Vec3 step(to.x - from.x, 0.0f, to.z - from.z);
    const float stepSquared = FlatLengthSquared(step.x, step.z);
    for (const Island& island : islands) {
        float t = 0.0f;
        if (stepSquared > 0.0001f) t = std::clamp(Dot(island.center - start, step) / stepSquared, 0.0f, 1.0f);
        const Vec3 nearest = start + step * t;
        if (LengthSquared(island.center - nearest) > 1.8f * (island.radius * island.radius)) continue;
        for (const float m : {0.0f, 0.5f, 1.0f}) {
            const Vec3 delta = start + step * m - island.center;
            const float coast = CoastalRadius(island, delta);
            if (LengthSquared(delta) < coast * coast) return true;
        }
    }
    return false;
}

}  // namespace Korvane
