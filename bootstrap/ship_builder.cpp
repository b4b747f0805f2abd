/*
 * Builds a ship model from a ShipDesign, with z running from stern to stem, y up from the
 * waterline and x positive to starboard. DeckHeight and HalfBeam define the deck line, and the
 * hull sections and fittings take their places from them, so a changed hull carries its cabins,
 * masts and guns along. BuildShip starts the model and passes it through the steps, several of
 * which ask for the same part name, such as Guns or Trim, with the same palette entry. Symmetric
 * pieces are written for one side inside Mirrored, which supplies the other.
 */
#include "bootstrap/ship_design.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Korvane::Bootstrap {
namespace {

constexpr int kStations = 12;  // hull sections from stern to stem: enough to read as a curve, still faceted
constexpr float kRail = 0.1f;  // bulwark height above the deck edge

// Fraction of the way from stern (0) to stem (1). The clamp lets a z beyond either end read that
// end's own width and height.
float Along(const HullShape& hull, float z) {
    return std::clamp(z / hull.length + 0.5f, 0.0f, 1.0f);
}
float StationZ(const HullShape& hull, int station) {
    return (static_cast<float>(station) / kStations - 0.5f) * hull.length;
}

// The keel is deepest amidships, shallower under the stern and rises into the stem.
float KeelDepth(const HullShape& hull, float t) {
    // The three pieces join without a step: the factor climbs from 0.45 to 1 at t = 0.2, holds,
    // then falls from t = 0.7 to 0.1 at the stem. A draft of 0.3 gives 0.135, 0.3 and 0.03.
    if (t < 0.2f) return hull.draft * (0.45f + 0.55f * t / 0.2f);
    if (t > 0.7f) return hull.draft * (1.0f - 0.9f * (t - 0.7f) / 0.3f);
    return hull.draft;
}

// A U-shaped section from the port deck edge down round the keel to the starboard deck edge
// (counter-clockwise about +z, so the skin faces out). Toward the bow the lower points rake aft.
Ring HullSection(const HullShape& hull, int station) {
    const float z = StationZ(hull, station);
    const float t = Along(hull, z);
    const float w = HalfBeam(hull, z);
    const float top = DeckHeight(hull, z);
    const float keel = KeelDepth(hull, t);
    const float bow = std::max(0.0f, (t - 0.55f) / 0.45f);
    const auto at = [&](float x, float y) {
        // The rake grows with depth: nothing at the deck edge, where y equals top, and up to 0.12
        // of the length at the keel of the stem section. The top points thus stay at the station's
        // own z, so the deck edge agrees with DeckHeight and HalfBeam.
        const float rake = 0.12f * hull.length * bow * bow * (top - y) / (top + keel);
        return glm::vec3(x, y, z - rake);
    };
    // The port deck edge must come first and the starboard one last, because AddHull picks them
    // out with front() and back(). At the stem w is 0, so the points fall on the centre line and
    // the skin narrows to an edge.
    return {at(-w, top),
            at(-0.93f * w, 0.04f),
            at(-0.62f * w, -0.6f * keel),
            at(-0.16f * w, -keel),
            at(0.16f * w, -keel),
            at(0.62f * w, -0.6f * keel),
            at(0.93f * w, 0.04f),
            at(w, top)};
}

void AddHull(Model& model, const ShipDesign& design) {
    const HullShape& hull = design.hull;
    std::vector<Ring> sections;
    for (int station = 0; station <= kStations; ++station) sections.push_back(HullSection(hull, station));
    ModelPart& skin = model.Part("Hull", design.palette.hull);
    AddLoft(skin, sections, false, true);
    // A thin blade on the stern, from 0.15 of the draft above the waterline to 1.15 below it, so
    // it reaches under the keel, which is shallower there.
    AddBox(skin, Pose{{0.0f, -0.5f * hull.draft, -0.5f * hull.length - 0.04f}},
           {0.04f, 1.3f * hull.draft, 0.16f});

    ModelPart& deck = model.Part("Deck", design.palette.deck);
    // Each strip uses the hull's own ring points, so deck and skin meet without a gap. The bound
    // is exclusive because each pass also reads station + 1.
    for (int station = 0; station < kStations; ++station) {
        AddQuad(deck, sections[station].front(), sections[station + 1].front(), sections[station + 1].back(),
                sections[station].back());
    }
    // The bulwark: a low rail along both deck edges and across the stern.
    ModelPart& trim = model.Part("Trim", design.palette.trim);
    const glm::vec3 up(0.0f, kRail, 0.0f);
    Mirrored(trim, [&] {
        for (int station = 0; station < kStations; ++station) {
            const glm::vec3 near = sections[station].front(), far = sections[station + 1].front();
            AddPanel(trim, {near, far, far + up, near + up}, {0.035f, 0.0f, 0.0f});
        }
    });
    // The stern rail already spans both sides, so it stays outside Mirrored, which would lay it
    // twice.
    const glm::vec3 port = sections[0].front(), starboard = sections[0].back();
    AddPanel(trim, {port, starboard, starboard + up, port + up}, {0.0f, 0.0f, 0.035f});
}

void AddHouses(Model& model, const ShipDesign& design) {
    ModelPart& walls = model.Part("Superstructure", design.palette.superstructure);
    ModelPart& roofs = model.Part("Trim", design.palette.trim);
    ModelPart& windows = model.Part("Guns", design.palette.guns);
    for (const DeckHouse& house : design.houses) {
        // The floor is measured from the deck at this cabin's own z, so a stacked cabin a little
        // further aft also picks up the sheer between the two positions.
        const float floor = DeckHeight(design.hull, house.z) + house.level;
        const float top = floor + house.size.y;
        AddBox(walls, Pose{{0.0f, floor + 0.5f * house.size.y, house.z}}, house.size);
        const float eave = 0.5f * house.size.x + 0.07f;
        if (house.pitchedRoof) {
            // A triangular prism whose base sits 0.03 below the wall tops, leaving no slit under
            // the eaves. A cabin 0.6 wide has an eave of 0.37 and a ridge 0.148 above its walls.
            AddPanel(roofs,
                     {{-eave, top - 0.03f, house.z},
                      {eave, top - 0.03f, house.z},
                      {0.0f, top + 0.4f * eave, house.z}},
                     {0.0f, 0.0f, house.size.z + 0.14f});
        } else {
            AddBox(roofs, Pose{{0.0f, top + 0.025f, house.z}}, {2.0f * eave, 0.05f, house.size.z + 0.1f});
        }
        // About one window per 0.22 of cabin length, and at least one, which also keeps the
        // divisions by count valid. A cabin 0.8 long gets 3, spaced 0.267 apart and centred on
        // house.z.
        const int count = std::max(1, static_cast<int>(house.size.z / 0.22f));
        Mirrored(windows, [&] {
            for (int i = 0; i < count; ++i) {
                const float z =
                    house.z + (static_cast<float>(i) + 0.5f - 0.5f * count) * (house.size.z / count);
                AddBox(windows, Pose{{0.5f * house.size.x, floor + 0.62f * house.size.y, z}},
                       {0.02f, 0.28f * house.size.y, 0.4f * house.size.z / count});
            }
        });
    }
}

// Lofts a shell through seven arched rings, each fitted to the deck's width and height at its z.
// The angle runs from the starboard edge over the top to port, counter-clockwise about +z like the
// hull sections.
void AddShells(Model& model, const ShipDesign& design) {
    ModelPart& plating = model.Part("Superstructure", design.palette.superstructure);
    ModelPart& spikes = model.Part("Guns", design.palette.guns);
    constexpr int kRings = 7, kArc = 7;
    for (const ShellRoof& shell : design.shells) {
        std::vector<Ring> rings;
        for (int r = 0; r < kRings; ++r) {
            const float s = static_cast<float>(r) / (kRings - 1);
            const float z = shell.zFrom + s * (shell.zTo - shell.zFrom);
            const float w = 0.92f * HalfBeam(design.hull, z);
            // The arch is lowest at its two ends and full in the middle: a height of 0.42 gives
            // 0.147 at the first and last ring and 0.42 at the fourth.
            const float h = shell.height * (0.35f + 0.65f * std::sin(glm::pi<float>() * s));
            const float deck = DeckHeight(design.hull, z);
            Ring ring;
            for (int a = 0; a < kArc; ++a) {
                const float angle = glm::pi<float>() * static_cast<float>(a) / (kArc - 1);
                ring.push_back({w * std::cos(angle), deck + h * std::sin(angle), z});
            }
            rings.push_back(ring);
            // The end rings carry no spikes but still belong to the loft, so the ring is stored
            // before this test.
            if (r == 0 || r == kRings - 1 || shell.spikeRows == 0) continue;
            for (int k = 0; k < shell.spikeRows; ++k) {
                // Rows are spread evenly without touching the deck: 3 rows stand at 45, 90 and 135
                // degrees.
                const float angle =
                    glm::pi<float>() * (static_cast<float>(k) + 1.0f) / (shell.spikeRows + 1.0f);
                const glm::vec3 base(0.9f * w * std::cos(angle), deck + 0.9f * h * std::sin(angle), z);
                // The normal of an ellipse with half-axes w and h, so spikes stand square to the
                // plating even where the arch is flat. Both must be above zero. The base lies at
                // 0.9 of the radius, so each spike is rooted beneath the skin.
                const glm::vec3 out =
                    glm::normalize(glm::vec3(std::cos(angle) / w, std::sin(angle) / h, 0.0f));
                AddFrustum(spikes, base, base + out * 0.12f, 0.03f, 0.0f, 5);
            }
        }
        AddLoft(plating, rings, false, true);
    }
}

void AddSail(Model& model, const ShipDesign& design, const Mast& mast, float deck) {
    ModelPart& canvas = model.Part("Sails", design.palette.sails);
    ModelPart& spars = model.Part("Masts", design.palette.masts);
    // The sail's head hangs 0.12 below the masthead and its foot follows from the height. A mast
    // of 2.0 with a sail of 1.15 has its foot 0.73 above the deck.
    const float bottom = deck + mast.height - mast.sailHeight - 0.12f;
    const float top = bottom + mast.sailHeight;
    const float half = 0.5f * mast.sailWidth;
    if (mast.rig == SailRig::Lateen) {
        // A lateen sail lies fore and aft, so sailWidth is measured along z here. The spar follows
        // the sloping front edge and runs slightly past both corners.
        AddPanel(canvas,
                 {{0.0f, bottom, mast.z + 1.1f * half},
                  {0.0f, top, mast.z - 0.9f * half},
                  {0.0f, bottom, mast.z - 0.8f * half}},
                 {0.02f, 0.0f, 0.0f});
        AddFrustum(spars, {0.0f, bottom - 0.03f, mast.z + 1.2f * half},
                   {0.0f, top + 0.04f, mast.z - 1.0f * half}, 0.02f, 0.015f, 5);
        return;
    }
    // Two halves bellied forward by the wind: planar quads that meet at the centre line.
    const bool junk = mast.rig == SailRig::Junk;
    // The sail stands 0.07 ahead of the mast and bulges a further tenth of its half-width at the
    // centre line. A junk sail narrows to three quarters at the head.
    const float belly = 0.1f * half;
    const float topHalf = junk ? 0.75f * half : half;
    const float front = mast.z + 0.07f;
    Mirrored(canvas, [&] {
        AddPanel(canvas,
                 {{-half, bottom, front},
                  {0.0f, bottom, front + belly},
                  {0.0f, top, front + belly},
                  {-topHalf, top, front}},
                 {0.0f, 0.0f, 0.02f});
    });
    const int battens = junk ? 4 : 2;
    for (int b = 0; b < battens; ++b) {
        // Needs at least two battens, as the divisor is battens - 1. Their widths follow the
        // sail's taper with 0.05 to spare at each end: a junk sail 1.3 wide gets 1.4 at the foot
        // and 1.075 at the head.
        const float s = static_cast<float>(b) / (battens - 1);
        const float y = bottom + s * (top - bottom);
        const float width = 2.0f * (half + s * (topHalf - half)) + 0.1f;
        AddBox(spars, Pose{{0.0f, y, front + 0.5f * belly}}, {width, junk ? 0.025f : 0.04f, 0.04f});
    }
}

void AddMasts(Model& model, const ShipDesign& design) {
    ModelPart& spars = model.Part("Masts", design.palette.masts);
    ModelPart& trim = model.Part("Trim", design.palette.trim);
    for (const Mast& mast : design.masts) {
        const float deck = DeckHeight(design.hull, mast.z);
        const float top = deck + mast.height;
        AddFrustum(spars, {0.0f, deck, mast.z}, {0.0f, top, mast.z}, 0.05f, 0.03f, 6);
        // A mast without sails skips this call, so a ship with none never asks for the Sails part;
        // its flag or orb is still added.
        if (mast.rig != SailRig::None) AddSail(model, design, mast, deck);
        if (mast.top == MastTop::Flag) {
            AddPanel(trim,
                     {{0.0f, top, mast.z}, {0.0f, top - 0.2f, mast.z}, {0.0f, top - 0.1f, mast.z - 0.38f}},
                     {0.015f, 0.0f, 0.0f});
        } else if (mast.top == MastTop::Orb) {
            AddEllipsoid(trim, {0.0f, top + 0.06f, mast.z}, glm::vec3(0.1f), 6, 4);
            AddFrustum(trim, {0.0f, top - 0.25f, mast.z}, {0.0f, top - 0.2f, mast.z}, 0.09f, 0.09f, 6);
        }
    }
}

void AddBroadsides(Model& model, const ShipDesign& design) {
    ModelPart& guns = model.Part("Guns", design.palette.guns);
    for (const Broadside& row : design.broadsides) {
        Mirrored(guns, [&] {
            for (int i = 0; i < row.perSide; ++i) {
                // A single gun goes midway, which avoids dividing by zero; otherwise the first and
                // last guns stand exactly on zFrom and zTo. Three guns from -0.75 to 0.75 land at
                // -0.75, 0 and 0.75.
                const float s = row.perSide == 1 ? 0.5f : static_cast<float>(i) / (row.perSide - 1);
                const float z = row.zFrom + s * (row.zTo - row.zFrom);
                const float y = DeckHeight(design.hull, z) - 0.1f;
                const float x = HalfBeam(design.hull, z);
                const float r = row.barrelRadius;
                AddBox(guns, Pose{{x, y, z}}, {0.04f, 3.2f * r, 3.6f * r});
                // The barrel starts 0.1 inside the hull side, so barrelLength counts only what
                // projects. The short wider piece that follows forms the muzzle.
                AddFrustum(guns, {x - 0.1f, y, z}, {x + row.barrelLength, y, z}, r, 0.8f * r, 7);
                AddFrustum(guns, {x + row.barrelLength - 0.04f, y, z}, {x + row.barrelLength, y, z},
                           1.25f * r, 1.25f * r, 7);
            }
        });
    }
}

void AddTurrets(Model& model, const ShipDesign& design) {
    ModelPart& housing = model.Part("Superstructure", design.palette.superstructure);
    ModelPart& guns = model.Part("Guns", design.palette.guns);
    for (const Turret& turret : design.turrets) {
        const float deck = DeckHeight(design.hull, turret.z);
        AddFrustum(housing, {0.0f, deck, turret.z}, {0.0f, deck + 0.24f, turret.z}, turret.radius,
                   0.82f * turret.radius, 10);
        const float y = deck + 0.14f;
        for (int b = 0; b < turret.barrels; ++b) {
            // Centres the barrels on the turret: two on a radius of 0.24 sit at x = -0.054 and
            // 0.054. The spacing of 0.45 radius exceeds a barrel's thickness of 0.34, so they stay
            // apart.
            const float x = (static_cast<float>(b) - 0.5f * (turret.barrels - 1)) * 0.45f * turret.radius;
            // The breech is inside the housing, halfway out in the firing direction, and
            // barrelLength counts from there rather than from the wall. Facing multiplies both
            // offsets, so it should be exactly 1 or -1.
            const glm::vec3 breech(x, y, turret.z + 0.5f * turret.facing * turret.radius);
            const float bore = 0.17f * turret.radius;
            AddFrustum(guns, breech, breech + glm::vec3(0.0f, 0.02f, turret.facing * turret.barrelLength),
                       bore, 0.8f * bore, 6);
        }
    }
}

void AddFunnels(Model& model, const ShipDesign& design) {
    ModelPart& stacks = model.Part("Guns", design.palette.guns);
    ModelPart& bands = model.Part("Trim", design.palette.trim);
    for (const Funnel& funnel : design.funnels) {
        const float deck = DeckHeight(design.hull, funnel.z);
        const float top = deck + funnel.height;
        AddFrustum(stacks, {0.0f, deck, funnel.z}, {0.0f, top, funnel.z - 0.06f}, funnel.radius,
                   0.9f * funnel.radius, 8);
        // The band shifts aft with the leaning stack and is slightly wider than it at that height,
        // so it is not buried.
        AddFrustum(bands, {0.0f, top - 0.16f, funnel.z - 0.05f}, {0.0f, top - 0.08f, funnel.z - 0.055f},
                   0.97f * funnel.radius, 0.96f * funnel.radius, 8);
    }
}

void AddArmour(Model& model, const ShipDesign& design) {
    // Without this return the pitch below would divide by zero.
    if (design.armourPlates == 0) return;
    ModelPart& plates = model.Part("Trim", design.palette.trim);
    Mirrored(plates, [&] {
        const float span = 0.7f * design.hull.length;
        const float pitch = span / design.armourPlates;
        for (int i = 0; i < design.armourPlates; ++i) {
            // The row covers 0.7 of the length, shifted aft by 0.05, so it runs from -0.4 to 0.3
            // of the length and leaves the narrowing bow bare.
            const float z =
                -0.5f * span + (static_cast<float>(i) + 0.5f) * pitch - 0.05f * design.hull.length;
            const float top = DeckHeight(design.hull, z) - 0.03f;
            const float x = 0.97f * HalfBeam(design.hull, z);
            AddBox(plates, Pose{{x, 0.5f * (top + 0.05f), z}, {0.0f, 0.0f, -4.0f}},
                   {0.05f, top - 0.05f, 0.9f * pitch});
        }
    });
}

void AddBowPiece(Model& model, const ShipDesign& design) {
    const float stem = 0.5f * design.hull.length;
    const float deck = DeckHeight(design.hull, stem);
    if (design.bow == BowPiece::Ram) {
        ModelPart& ram = model.Part("Guns", design.palette.guns);
        AddFrustum(ram, {0.0f, 0.08f, stem - 0.45f}, {0.0f, 0.05f, stem + 0.22f}, 0.11f, 0.0f, 6);
    } else if (design.bow == BowPiece::Dragon) {
        ModelPart& head = model.Part("Trim", design.palette.trim);
        const glm::vec3 neck(0.0f, deck, stem - 0.12f);
        const glm::vec3 skull = neck + glm::vec3(0.0f, 0.34f, 0.2f);
        AddFrustum(head, neck, skull, 0.11f, 0.08f, 6);
        AddEllipsoid(head, skull, {0.1f, 0.09f, 0.15f}, 6, 4);
        AddBox(head, Pose{skull + glm::vec3(0.0f, -0.05f, 0.16f), {12.0f, 0.0f, 0.0f}}, {0.12f, 0.07f, 0.2f});
        Mirrored(head, [&] {
            AddFrustum(head, skull + glm::vec3(0.05f, 0.05f, -0.04f), skull + glm::vec3(0.1f, 0.2f, -0.22f),
                       0.028f, 0.0f, 5);
        });
    }
}

}  // namespace

float HalfBeam(const HullShape& hull, float z) {
    const float t = Along(hull, z);
    // Both curves are level where they meet at 0.42, so the side has no kink. A beam of 1.0 with a
    // transom of 0.62 gives 0.31 at the stern, 0.5 at the widest point and 0 at the stem.
    constexpr float widest = 0.42f;
    if (t <= widest) {
        return 0.5f * hull.beam *
               (hull.transom + (1.0f - hull.transom) * std::sin(0.5f * glm::pi<float>() * t / widest));
    }
    const float u = (t - widest) / (1.0f - widest);
    return 0.5f * hull.beam * (1.0f - u * u);
}

float DeckHeight(const HullShape& hull, float z) {
    const float t = Along(hull, z);
    // The two rises never overlap: the deck is flat at freeboard between t = 0.35 and 0.55, then
    // climbs quadratically to the full sheer at each end.
    const float bow = std::max(0.0f, (t - 0.55f) / 0.45f);
    const float stern = std::max(0.0f, (0.35f - t) / 0.35f);
    return hull.freeboard + hull.bowSheer * bow * bow + hull.sternSheer * stern * stern;
}

Model BuildShip(const ShipDesign& design) {
    Model model{design.name, {}};
    AddHull(model, design);
    AddShells(model, design);
    AddHouses(model, design);
    AddMasts(model, design);
    AddBroadsides(model, design);
    AddTurrets(model, design);
    AddFunnels(model, design);
    AddArmour(model, design);
    AddBowPiece(model, design);
    return model;
}

}  // namespace Korvane::Bootstrap
