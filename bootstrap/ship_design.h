#pragma once
// A ship is described as data: the hull's shape, the colours of its parts and lists of fittings.
// BuildShip turns a description into a model; the designs themselves live in ship_designs.cpp.
#include "bootstrap/mesh_kit.h"

#include <string>
#include <vector>

namespace Korvane::Bootstrap {

struct HullShape {
    float length;      // stern to stem along z, centred on z = 0
    float beam;        // widest, at the deck edge
    float freeboard;   // deck height above the waterline amidships
    float draft;       // keel below the waterline amidships
    float bowSheer;    // the deck rises this much toward the stem
    float sternSheer;  // and this much toward the stern
    float transom;     // stern width as a fraction of the beam
};

// One material per part of the ship, so each part is its own renderer and keeps its own colour under
// the game's hit flash and damage tint.
struct ShipPalette {
    Finish hull;
    Finish deck;
    Finish superstructure;
    Finish guns;
    Finish sails;
    Finish trim;
    Finish masts;
};

// A cabin on the deck centreline; `level` stacks it on the cabins below. A pitched roof gives the
// timber look of the older ships, a flat one the ironclads'.
struct DeckHouse {
    float z;
    glm::vec3 size;
    float level = 0.0f;  // height of its floor above the deck
    bool pitchedRoof = false;
};

// An armoured shell over the deck, studded with spikes along its back.
struct ShellRoof {
    float zFrom, zTo;
    float height;
    int spikeRows;  // 0 for a smooth shell
};

enum class SailRig { None, Square, Junk, Lateen };
enum class MastTop { None, Flag, Orb };

struct Mast {
    float z;
    float height;
    SailRig rig;
    float sailWidth;
    float sailHeight;
    MastTop top = MastTop::Flag;
};

// Cannon along both sides, evenly spread from zFrom to zTo.
struct Broadside {
    int perSide;
    float zFrom, zTo;
    float barrelLength;
    float barrelRadius;
};

// A gun house on the centreline; `facing` +1 fires over the bow, -1 over the stern.
struct Turret {
    float z;
    float radius;
    int barrels;
    float barrelLength;
    float facing = 1.0f;
};

struct Funnel {
    float z;
    float radius;
    float height;
};

enum class BowPiece { None, Ram, Dragon };

struct ShipDesign {
    std::string name;
    HullShape hull;
    ShipPalette palette;
    std::vector<DeckHouse> houses;
    std::vector<ShellRoof> shells;
    std::vector<Mast> masts;
    std::vector<Broadside> broadsides;
    std::vector<Turret> turrets;
    std::vector<Funnel> funnels;
    int armourPlates = 0;  // per side, along the hull above the waterline
    BowPiece bow = BowPiece::None;
};

Model BuildShip(const ShipDesign& design);

// Deck height and half-width at a point along the hull, for placing fittings.
float DeckHeight(const HullShape& hull, float z);
float HalfBeam(const HullShape& hull, float z);

}  // namespace Korvane::Bootstrap
