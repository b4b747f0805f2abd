#pragma once
// A small kit for low-poly, flat-shaded models. Every facet keeps its own three corners (nothing is
// shared), so each facet is lit with its own face normal and the models read as cut from planes.
//
// Coordinates are the game's: x right, y up, z forward (the bow), the sea at y = 0. A facet (a, b, c)
// faces the side its normal (b - a) x (c - a) points to; the glTF writer converts to glTF's axes.
#include <glm/glm.hpp>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Bootstrap {

// What the engine's standard lit shader gets for one part: "_BaseColor" and "_Smoothness".
struct Finish {
    glm::vec4 color{1.0f};
    float smoothness = 0.2f;
};

// One renderer's worth of geometry with a material of its own, named like the part: the game tints
// each renderer of a ship from its own material's base colour, so a part never shares its material.
struct ModelPart {
    std::string name;
    Finish finish;
    std::vector<glm::vec3> corners;  // three per facet
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 Size() const { return max - min; }
};

struct Model {
    std::string name;
    std::deque<ModelPart> parts;  // a deque, so a part in hand stays valid while others are added

    // The part of that name, made with `finish` on first use; its node and its material are called
    // "<model name> <part name>".
    ModelPart& Part(std::string_view partName, const Finish& finish);
    Bounds ComputeBounds() const;
};

// Placement of a primitive: rotated by Euler angles in degrees (R = Ry * Rx * Rz), then moved.
struct Pose {
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 Apply(glm::vec3 local) const;
};

// A closed or open polyline across a loft; consecutive rings must hold the same number of points.
using Ring = std::vector<glm::vec3>;

void AddFacet(ModelPart& part, glm::vec3 a, glm::vec3 b, glm::vec3 c);
// A quad given in order around its edge; split along a - c.
void AddQuad(ModelPart& part, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);
// A convex polygon given in order around its edge, fanned from its centroid.
void AddPolygon(ModelPart& part, const Ring& outline);

void AddBox(ModelPart& part, const Pose& pose, glm::vec3 size);

// Skins consecutive rings with quads. Facets face outward when every ring winds counter-clockwise
// about the direction from one ring to the next (the right-hand rule). Closed rings also join their
// last point to their first. Caps close the first and last ring with a polygon each.
void AddLoft(ModelPart& part, const std::vector<Ring>& rings, bool closedRings, bool capEnds);

// A prism of `sides` faces from `from` to `to` whose radius tapers from one end to the other: a
// cylinder, a cone (a radius of 0) or a truncated cone, capped at both ends.
void AddFrustum(ModelPart& part, glm::vec3 from, glm::vec3 to, float fromRadius, float toRadius, int sides);

// A faceted ellipsoid: `sides` around the y axis, `bands` from the bottom pole to the top.
void AddEllipsoid(ModelPart& part, glm::vec3 centre, glm::vec3 radii, int sides, int bands);

// A flat convex outline given a thickness along `depth` (both faces and the rim): sails, flags,
// fins and plates.
void AddPanel(ModelPart& part, const Ring& outline, glm::vec3 depth);

// Adds the mirror image across x = 0 of the facets from `fromCorner` on, re-wound so they still face out.
void MirrorX(ModelPart& part, std::size_t fromCorner);

// Builds paired pieces (guns, sails, ears, horns) on the right with `build`, then their mirror image
// on the left.
template <typename Build>
void Mirrored(ModelPart& part, Build&& build) {
    const std::size_t start = part.corners.size();
    build();
    MirrorX(part, start);
}

}  // namespace Korvane::Bootstrap
