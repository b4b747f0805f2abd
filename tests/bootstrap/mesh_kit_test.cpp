// The kit's primitives are closed solids whose facets face outward, which is what lets a model's
// facets be culled and lit by their normals; and the pack's random sources repeat exactly.
#include "bootstrap/mesh_kit.h"
#include "bootstrap/image_kit.h"
#include "bootstrap/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Korvane::Bootstrap {
namespace {

// Divergence theorem: outward facets of a closed surface enclose a positive volume.
double SignedVolume(const ModelPart& part) {
    // Each facet adds the signed volume of the tetrahedron it forms with the origin: corners
    // (1,0,0), (0,1,0), (0,0,1) give 1/6, and the same facet wound the other way gives -1/6. Only
    // for a closed surface is the sum independent of where the origin lies.
    double volume = 0.0;
    // Written as i + 2 < size because size() is unsigned: size() - 2 would wrap round to a huge
    // number for an empty part.
    for (std::size_t i = 0; i + 2 < part.corners.size(); i += 3) {
        volume += glm::dot(part.corners[i], glm::cross(part.corners[i + 1], part.corners[i + 2])) / 6.0;
    }
    return volume;
}

// The tolerance is a fraction of the volume, not an absolute amount: the box of volume 6 may be
// off by 6 * 1e-4 = 0.0006.
struct SolidCase {
    const char* name;
    std::function<void(ModelPart&)> build;
    double volume;
    double tolerance;  // facets cut corners off curved solids
};

const SolidCase kSolids[] = {
    {"box",
     [](ModelPart& p) {
         AddBox(p, Pose{{1.0f, 2.0f, 3.0f}}, {1.0f, 2.0f, 3.0f});
     },
     6.0, 1e-4},
    {"turned box",
     [](ModelPart& p) {
         // Turning and moving a solid leaves its volume alone, so this is still 2 * 1 * 0.5 = 1.
         AddBox(p, Pose{{0.0f, 0.5f, 0.0f}, {20.0f, 35.0f, -10.0f}}, {2.0f, 1.0f, 0.5f});
     },
     1.0, 1e-4},
    {"cylinder",
     [](ModelPart& p) {
         AddFrustum(p, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, 1.0f, 1.0f, 64);
     },
     2.0 * M_PI, 0.02},
    {"cone",
     [](ModelPart& p) {
         // A radius of zero at one end makes a cone: height 4 - 1 = 3 and radius 1 give pi * 3 / 3
         // = pi.
         AddFrustum(p, {1.0f, 1.0f, 0.0f}, {1.0f, 4.0f, 0.0f}, 1.0f, 0.0f, 64);
     },
     M_PI, 0.02},
    {"ellipsoid",
     [](ModelPart& p) {
         AddEllipsoid(p, {0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 0.5f}, 48, 32);
     },
     4.0 / 3.0 * M_PI, 0.02},
    {"panel",
     [](ModelPart& p) {
         AddPanel(p, {{0, 0, 0}, {0, 0, 2}, {0, 1, 2}, {0, 1, 0}}, {0.1f, 0.0f, 0.0f});
     },
     0.2, 1e-4},
    {"panel given the other way round",
     [](ModelPart& p) {
         // The same four corners in reverse order, with the same positive volume of 2 * 1 * 0.1
         // expected: the facets must face outward whichever way round the caller lists the
         // corners.
         AddPanel(p, {{0, 1, 0}, {0, 1, 2}, {0, 0, 2}, {0, 0, 0}}, {0.1f, 0.0f, 0.0f});
     },
     0.2, 1e-4},
};

TEST(MeshKit, PrimitivesAreClosedAndFaceOutward) {
    for (const SolidCase& solid : kSolids) {
        ModelPart part;
        solid.build(part);
        EXPECT_EQ(part.corners.size() % 3, 0u) << solid.name;
        // A facet that is missing or turned inward shifts the sum away from the exact volume.
        EXPECT_NEAR(SignedVolume(part), solid.volume, solid.volume * solid.tolerance) << solid.name;
    }
}

TEST(MeshKit, MirroringKeepsFacetsFacingOut) {
    ModelPart part;
    AddFrustum(part, {0.5f, 0.0f, 0.0f}, {1.5f, 0.3f, 0.2f}, 0.2f, 0.1f, 6);
    const double one = SignedVolume(part);
    MirrorX(part, 0);
    // Negating x alone would turn the copy inside out, and its volume would cancel the original's
    // to 0 instead of doubling it.
    EXPECT_NEAR(SignedVolume(part), 2.0 * one, 1e-6);
    // The original lies wholly at positive x, so the second half of the corners, the mirrored
    // copy, must be wholly negative.
    for (std::size_t i = part.corners.size() / 2; i < part.corners.size(); ++i)
        EXPECT_LT(part.corners[i].x, 0.0f);
}

// A loft that narrows to a point (a bow, a cone's tip) keeps no facet without area.
TEST(MeshKit, LoftsDropFacetsWithoutArea) {
    ModelPart part;
    // Two strips of two triangles join the rings; in each strip the triangle with two corners at
    // the shared tip has no area, which leaves 2 of the 4.
    AddLoft(part, {{{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}}, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}}, false, false);
    EXPECT_EQ(part.corners.size(), 2u * 3u);
}

TEST(MeshKit, PartsAreNamedAfterTheirModel) {
    Model model{"Korvane Tier 1", {}};
    ModelPart& hull = model.Part("Hull", {});
    hull.corners.push_back({});
    model.Part("Deck", {});
    // Asking again for a name returns the same part, not a second one. The reference taken before
    // "Deck" was added is used afterwards, so it must survive the growth of the model's parts.
    EXPECT_EQ(&model.Part("Hull", {}), &hull);
    EXPECT_EQ(hull.name, "Korvane Tier 1 Hull");
    EXPECT_EQ(model.parts.size(), 2u);
}

TEST(PackRandom, RepeatsForASeedAndStaysInRange) {
    PackRandom a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const float x = a.Unit();
        EXPECT_EQ(x, b.Unit());
        EXPECT_GE(x, 0.0f);
        EXPECT_LT(x, 1.0f);
        // |= does not short-circuit, so c is drawn on every pass and stays in step with a.
        differs |= x != c.Unit();
    }
    EXPECT_TRUE(differs);
}

TEST(TilingNoise, WrapsAtTheEdgesOfTheUnitSquare) {
    // 0.0625 is exact in binary, so this takes exactly 16 steps, from 0 to 0.9375. Each compares a
    // point on one edge with one just inside the opposite edge.
    for (float t = 0.0f; t < 1.0f; t += 0.0625f) {
        EXPECT_NEAR(TilingNoise(7u, {0.0f, t}, 5, 3), TilingNoise(7u, {1.0f - 1e-6f, t}, 5, 3), 1e-3f);
        EXPECT_NEAR(TilingNoise(7u, {t, 0.0f}, 5, 3), TilingNoise(7u, {t, 1.0f - 1e-6f}, 5, 3), 1e-3f);
    }
}

}  // namespace
}  // namespace Korvane::Bootstrap
