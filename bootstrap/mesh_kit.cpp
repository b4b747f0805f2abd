/*
 * Builds solids out of loose triangles. Boxes become panels, panels and frustums become lofts of
 * two rings, and ellipsoids become a stack of rings; AddLoft then emits quads and caps that end in
 * AddFacet. Winding is the contract they share: the order of a ring's points decides which way its
 * facets face, so a builder must hand over rings that run counter-clockwise about the direction of
 * the loft. MirrorX appends corners directly and keeps that contract by swapping two of them.
 */
#include "bootstrap/mesh_kit.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvane::Bootstrap {
namespace {

// The ring must not be empty, as the sum is divided by its size.
glm::vec3 Centroid(const Ring& ring) {
    glm::vec3 sum(0.0f);
    for (const glm::vec3& p : ring) sum += p;
    return sum / static_cast<float>(ring.size());
}

// Newell's normal: robust for any planar polygon, whatever its first three points are.
glm::vec3 PolygonNormal(const Ring& ring) {
    glm::vec3 n(0.0f);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const glm::vec3& p = ring[i];
        const glm::vec3& q = ring[(i + 1) % ring.size()];
        n += glm::vec3((p.y - q.y) * (p.z + q.z), (p.z - q.z) * (p.x + q.x), (p.x - q.x) * (p.y + q.y));
    }
    // Left unnormalised: its length is twice the area, so a unit square running counter-clockwise
    // in x and y gives (0, 0, 2). AddPanel needs only the direction.
    return n;
}

Ring Reversed(Ring ring) {
    std::reverse(ring.begin(), ring.end());
    return ring;
}

}  // namespace

ModelPart& Model::Part(std::string_view partName, const Finish& finish) {
    const std::string fullName = name + " " + std::string(partName);
    for (ModelPart& part : parts) {
        // A later call with the same name returns the existing part and ignores its finish
        // argument.
        if (part.name == fullName) return part;
    }
    parts.push_back(ModelPart{fullName, finish, {}});
    return parts.back();
}

Bounds Model::ComputeBounds() const {
    // Without any corners these starting values are returned as they are, with min above max.
    Bounds bounds{glm::vec3(std::numeric_limits<float>::max()),
                  glm::vec3(std::numeric_limits<float>::lowest())};
    for (const ModelPart& part : parts) {
        for (const glm::vec3& p : part.corners) {
            bounds.min = glm::min(bounds.min, p);
            bounds.max = glm::max(bounds.max, p);
        }
    }
    return bounds;
}

// Each glm::rotate multiplies on the right, so the rotation added last acts first: the point turns
// about z, then x, then y, and is moved at the end.
glm::vec3 Pose::Apply(glm::vec3 local) const {
    glm::mat4 m(1.0f);
    m = glm::rotate(m, glm::radians(euler.y), glm::vec3(0.0f, 1.0f, 0.0f));
    m = glm::rotate(m, glm::radians(euler.x), glm::vec3(1.0f, 0.0f, 0.0f));
    m = glm::rotate(m, glm::radians(euler.z), glm::vec3(0.0f, 0.0f, 1.0f));
    return position + glm::vec3(m * glm::vec4(local, 1.0f));
}

void AddFacet(ModelPart& part, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    // Rings that shrink to a point (bows, poles, cone tips) leave slivers of no area: drop them so
    // every facet has a usable normal.
    const glm::vec3 n = glm::cross(b - a, c - a);
    // n is twice the facet's area long, so the limit drops facets whose cross product is shorter
    // than 1e-7.
    if (glm::dot(n, n) < 1e-14f) return;
    part.corners.insert(part.corners.end(), {a, b, c});
}

// If c and d coincide, as at a cone's tip, the second facet has no area and only the first is
// kept.
void AddQuad(ModelPart& part, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    AddFacet(part, a, b, c);
    AddFacet(part, a, c, d);
}

void AddPolygon(ModelPart& part, const Ring& outline) {
    const glm::vec3 centre = Centroid(outline);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        AddFacet(part, centre, outline[i], outline[(i + 1) % outline.size()]);
    }
}

void AddBox(ModelPart& part, const Pose& pose, glm::vec3 size) {
    const glm::vec3 h = size * 0.5f;
    const Ring face{pose.Apply({-h.x, -h.y, 0.0f}), pose.Apply({h.x, -h.y, 0.0f}),
                    pose.Apply({h.x, h.y, 0.0f}), pose.Apply({-h.x, h.y, 0.0f})};
    // Subtracting the transformed origin cancels the position and leaves the rotated depth alone.
    // AddPanel puts half of it on either side of the face, which centres the box on the pose.
    AddPanel(part, face, pose.Apply({0.0f, 0.0f, size.z}) - pose.Apply(glm::vec3(0.0f)));
}

void AddLoft(ModelPart& part, const std::vector<Ring>& rings, bool closedRings, bool capEnds) {
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        const Ring& near = rings[r];
        const Ring& far = rings[r + 1];
        // An open ring of 5 points has 4 edges; a closed one has 5, the last joining point 4 back
        // to point 0.
        const std::size_t edges = closedRings ? near.size() : near.size() - 1;
        for (std::size_t i = 0; i < edges; ++i) {
            const std::size_t j = (i + 1) % near.size();
            AddQuad(part, near[i], near[j], far[j], far[i]);
        }
    }
    if (capEnds && !rings.empty()) {
        // The first cap is reversed because it must face backwards, away from the loft, while the
        // last cap faces along it.
        AddPolygon(part, Reversed(rings.front()));
        AddPolygon(part, rings.back());
    }
}

void AddFrustum(ModelPart& part, glm::vec3 from, glm::vec3 to, float fromRadius, float toRadius, int sides) {
    const glm::vec3 axis = glm::normalize(to - from);
    // The helper must not be parallel to the axis, or the cross product below would vanish; a
    // steep axis therefore switches from y to x.
    const glm::vec3 helper =
        std::abs(axis.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 u = glm::normalize(glm::cross(helper, axis));
    // u, v and the axis form a right-handed set, so rising angles run counter-clockwise about the
    // axis, as AddLoft expects.
    const glm::vec3 v = glm::cross(axis, u);
    Ring a, b;
    for (int i = 0; i < sides; ++i) {
        // Half a step of turn puts a flat face, not an edge, on top of a horizontal prism.
        const float angle = (static_cast<float>(i) + 0.5f) * glm::two_pi<float>() / static_cast<float>(sides);
        const glm::vec3 spoke = u * std::cos(angle) + v * std::sin(angle);
        a.push_back(from + spoke * fromRadius);
        b.push_back(to + spoke * toRadius);
    }
    AddLoft(part, {a, b}, true, true);
}

void AddEllipsoid(ModelPart& part, glm::vec3 centre, glm::vec3 radii, int sides, int bands) {
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float phi = glm::pi<float>() * static_cast<float>(band) / static_cast<float>(bands);
        Ring ring;
        for (int i = 0; i < sides; ++i) {
            const float theta = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
            // Sine on x and cosine on z make the ring turn from +z towards +x, counter-clockwise
            // about the upward direction in which the bands climb. The rings at the poles shrink
            // to a point, so the loft needs no caps.
            ring.push_back(centre + glm::vec3(radii.x * std::sin(phi) * std::sin(theta),
                                              -radii.y * std::cos(phi),
                                              radii.z * std::sin(phi) * std::cos(theta)));
        }
        rings.push_back(ring);
    }
    AddLoft(part, rings, true, false);
}

void AddPanel(ModelPart& part, const Ring& outline, glm::vec3 depth) {
    // Accepts an outline wound either way by turning it to run counter-clockwise about the depth.
    // The outline ends up as the middle plane of the panel.
    const Ring front = glm::dot(PolygonNormal(outline), depth) < 0.0f ? Reversed(outline) : outline;
    Ring back, ahead;
    for (const glm::vec3& p : front) {
        back.push_back(p - depth * 0.5f);
        ahead.push_back(p + depth * 0.5f);
    }
    AddLoft(part, {back, ahead}, true, true);
}

void MirrorX(ModelPart& part, std::size_t fromCorner) {
    // Fixed before the loop, so the facets appended below are not mirrored again.
    const std::size_t end = part.corners.size();
    const auto mirror = [](glm::vec3 p) { return glm::vec3(-p.x, p.y, p.z); };
    for (std::size_t i = fromCorner; i + 2 < end; i += 3) {
        // Copies, not references, because the insert may reallocate the vector.
        const glm::vec3 a = part.corners[i], b = part.corners[i + 1], c = part.corners[i + 2];
        part.corners.insert(part.corners.end(), {mirror(a), mirror(c), mirror(b)});
    }
}

}  // namespace Korvane::Bootstrap
