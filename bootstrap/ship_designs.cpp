/*
 * Holds the fleet as plain data: the player's five tiers, the raider, five enemy grades and three
 * boss flagships, for BuildShip to turn into models. Each design starts from Ship with a hull and
 * palette, then assigns just the fittings it carries. The values are positional and follow the
 * field order in ship_design.h; since most are plain floats, two swapped numbers still compile.
 * Positions are distances from amidships along z, negative toward the stern, and do not scale with
 * the hull, so a changed length means checking the fittings too.
 */
#include "bootstrap/ship_designs.h"

#include <string>
#include <utility>

namespace Korvane::Bootstrap {
namespace {

// Opaque colour with a mostly matte default; metals and lacquered parts pass a higher smoothness.
Finish Paint(float r, float g, float b, float smoothness = 0.2f) {
    return Finish{{r, g, b, 1.0f}, smoothness};
}

// A bare hull in its colours; each design then lists its fittings.
ShipDesign Ship(std::string name, HullShape hull, ShipPalette palette) {
    // Whatever a design leaves unset keeps its default: empty lists, no armour plates and no bow
    // piece, for which the builder adds no geometry.
    ShipDesign design;
    design.name = std::move(name);
    design.hull = hull;
    design.palette = std::move(palette);
    return design;
}

// Finishes shared by several designs. Paint may fill them in at program start, so the design
// functions should not be called from another file's static initialisers.
const Finish kTimberMast = Paint(0.34f, 0.23f, 0.14f);
const Finish kBlackIron = Paint(0.14f, 0.14f, 0.16f, 0.45f);
const Finish kOiledDeck = Paint(0.58f, 0.45f, 0.29f);

}  // namespace

// The player's ship grows with every tier: longer and broader, from one gun a side to five with
// deck turrets, from a single sail to three masts, with armour and a dragon's head on the way.
std::vector<ShipDesign> PlayerShipDesigns() {
    ShipDesign basic = Ship("Korvane Tier 1", {3.6f, 1.0f, 0.42f, 0.26f, 0.22f, 0.16f, 0.62f},
                            {Paint(0.45f, 0.3f, 0.17f), kOiledDeck, Paint(0.74f, 0.64f, 0.46f), kBlackIron,
                             Paint(0.92f, 0.88f, 0.76f), Paint(0.58f, 0.17f, 0.11f, 0.35f), kTimberMast});
    // Cabin, mast and gun leave their trailing fields out where the default fits; the mast thus
    // flies a flag, since MastTop::Flag is the default.
    basic.houses = {{-0.8f, {0.6f, 0.32f, 0.8f}, 0.0f, true}};
    basic.masts = {{0.25f, 2.0f, SailRig::Square, 1.3f, 1.15f}};
    basic.broadsides = {{1, 0.15f, 0.15f, 0.26f, 0.05f}};

    ShipDesign ironclad =
        Ship("Korvane Tier 2", {3.85f, 1.1f, 0.44f, 0.28f, 0.18f, 0.14f, 0.6f},
             {Paint(0.33f, 0.22f, 0.14f), kOiledDeck, Paint(0.3f, 0.32f, 0.34f, 0.45f), kBlackIron,
              Paint(0.8f, 0.72f, 0.56f), Paint(0.44f, 0.46f, 0.48f, 0.5f), kTimberMast});
    // The shell takes the place of cabins, and the mast rises through it from the deck. The sail's
    // foot is 2.1 - 1.0 - 0.12 = 0.98 above the deck, well clear of the plating's 0.42.
    ironclad.shells = {{-1.25f, 1.05f, 0.42f, 3}};
    ironclad.masts = {{0.1f, 2.1f, SailRig::Square, 1.25f, 1.0f}};
    ironclad.broadsides = {{2, -0.6f, 0.5f, 0.28f, 0.055f}};
    ironclad.armourPlates = 6;
    ironclad.bow = BowPiece::Ram;

    ShipDesign fireDragon =
        Ship("Korvane Tier 3", {3.95f, 1.2f, 0.46f, 0.3f, 0.24f, 0.2f, 0.62f},
             {Paint(0.55f, 0.12f, 0.08f, 0.35f), kOiledDeck, Paint(0.22f, 0.17f, 0.14f), kBlackIron,
              Paint(0.88f, 0.34f, 0.12f), Paint(0.92f, 0.7f, 0.26f, 0.6f), kTimberMast});
    // The second cabin's level repeats the first one's height, 0.36, so it stands on top of it.
    // Change the two together, or the upper cabin floats or sinks.
    fireDragon.houses = {{-0.9f, {0.7f, 0.36f, 0.9f}, 0.0f, true},
                         {-1.0f, {0.48f, 0.26f, 0.48f}, 0.36f, true}};
    fireDragon.masts = {{0.55f, 2.2f, SailRig::Junk, 1.3f, 1.2f}, {-0.3f, 1.9f, SailRig::Junk, 1.1f, 1.0f}};
    fireDragon.broadsides = {{3, -0.75f, 0.75f, 0.3f, 0.058f}};
    fireDragon.bow = BowPiece::Dragon;

    ShipDesign thunderDragon =
        Ship("Korvane Tier 4", {4.15f, 1.3f, 0.5f, 0.32f, 0.24f, 0.2f, 0.6f},
             {Paint(0.1f, 0.16f, 0.3f, 0.4f), kOiledDeck, Paint(0.42f, 0.47f, 0.55f, 0.5f), kBlackIron,
              Paint(0.3f, 0.55f, 0.85f), Paint(0.35f, 0.85f, 1.0f, 0.7f), kTimberMast});
    // Leaving out the last field gives these cabins flat roofs.
    thunderDragon.houses = {{-1.05f, {0.75f, 0.4f, 0.85f}}, {-1.1f, {0.5f, 0.28f, 0.45f}, 0.4f}};
    thunderDragon.masts = {{0.35f, 2.4f, SailRig::Junk, 1.4f, 1.3f, MastTop::Orb},
                           {-0.45f, 2.0f, SailRig::Junk, 1.1f, 1.0f, MastTop::Orb}};
    thunderDragon.broadsides = {{4, -0.95f, 0.85f, 0.32f, 0.06f}};
    // Facing defaults to the bow. The muzzles reach 1.1 + 0.12 + 0.45 = 1.67, short of the stem at
    // 2.075 and of the dragon's neck just behind it.
    thunderDragon.turrets = {{1.1f, 0.24f, 2, 0.45f}};
    thunderDragon.armourPlates = 8;
    thunderDragon.bow = BowPiece::Dragon;

    ShipDesign seaGod =
        Ship("Korvane Tier 5", {4.3f, 1.42f, 0.54f, 0.34f, 0.28f, 0.26f, 0.6f},
             {Paint(0.86f, 0.85f, 0.79f, 0.4f), kOiledDeck, Paint(0.1f, 0.45f, 0.48f, 0.4f), kBlackIron,
              Paint(0.96f, 0.95f, 0.9f), Paint(1.0f, 0.78f, 0.3f, 0.7f), kTimberMast});
    seaGod.houses = {{-1.1f, {0.85f, 0.42f, 0.9f}, 0.0f, true}, {-1.15f, {0.6f, 0.32f, 0.55f}, 0.42f, true}};
    seaGod.masts = {{0.9f, 2.3f, SailRig::Square, 1.4f, 1.15f},
                    {0.12f, 2.7f, SailRig::Square, 1.6f, 1.45f},
                    {-0.55f, 2.2f, SailRig::Square, 1.2f, 1.0f}};
    seaGod.broadsides = {{5, -1.1f, 1.05f, 0.34f, 0.064f}};
    // The after turret needs its facing of -1 spelled out; its muzzles reach -1.7 - 0.11 - 0.4 =
    // -2.21, a little past the stern at -2.15.
    seaGod.turrets = {{1.35f, 0.25f, 2, 0.5f}, {-1.7f, 0.22f, 2, 0.4f, -1.0f}};
    seaGod.bow = BowPiece::Dragon;

    // Returned in tier order, so index 0 is tier 1.
    return {basic, ironclad, fireDragon, thunderDragon, seaGod};
}

ShipDesign RaiderDesign() {
    ShipDesign raider =
        Ship("Raider", {3.8f, 0.95f, 0.36f, 0.24f, 0.2f, 0.1f, 0.5f},
             {Paint(0.14f, 0.12f, 0.12f), Paint(0.36f, 0.28f, 0.2f), Paint(0.3f, 0.22f, 0.16f), kBlackIron,
              Paint(0.6f, 0.12f, 0.1f), Paint(0.78f, 0.72f, 0.6f), kTimberMast});
    raider.houses = {{-1.2f, {0.5f, 0.26f, 0.55f}}};
    // Lateen sails extend along z, so the two masts must leave room for each other. The forward
    // sail's foot ends at -0.02 and the after one's begins at -0.05; widening either makes them
    // cross.
    raider.masts = {{0.5f, 1.9f, SailRig::Lateen, 1.3f, 1.3f}, {-0.6f, 1.6f, SailRig::Lateen, 1.0f, 1.0f}};
    raider.broadsides = {{2, -0.5f, 0.4f, 0.24f, 0.05f}};
    raider.bow = BowPiece::Ram;
    return raider;
}

// Grades 2 and 4 are gunboats (no sails, a heavy gun over the bow, a funnel); the others carry sail.
// The sloop's sail is the raiders' red: it shares the first tier's rig, and must not pass for it.
std::vector<ShipDesign> EnemyShipDesigns() {
    // Shared by the first two grades; the later ones define their own trim.
    const Finish redTrim = Paint(0.62f, 0.14f, 0.1f, 0.3f);

    ShipDesign sloop = Ship("Enemy Grade 1", {3.6f, 0.95f, 0.36f, 0.22f, 0.2f, 0.12f, 0.55f},
                            {Paint(0.3f, 0.2f, 0.14f), Paint(0.45f, 0.35f, 0.24f), Paint(0.35f, 0.25f, 0.18f),
                             kBlackIron, Paint(0.62f, 0.2f, 0.13f), redTrim, kTimberMast});
    sloop.houses = {{-1.05f, {0.5f, 0.26f, 0.6f}, 0.0f, true}};
    sloop.masts = {{0.2f, 1.9f, SailRig::Square, 1.2f, 1.1f}};
    sloop.broadsides = {{1, 0.0f, 0.0f, 0.24f, 0.05f}};

    ShipDesign gunboat =
        Ship("Enemy Grade 2", {3.8f, 1.1f, 0.32f, 0.24f, 0.12f, 0.05f, 0.7f},
             {Paint(0.28f, 0.26f, 0.24f, 0.3f), Paint(0.4f, 0.36f, 0.3f), Paint(0.46f, 0.44f, 0.4f),
              kBlackIron, Paint(0.5f, 0.48f, 0.44f), redTrim, kTimberMast});
    gunboat.houses = {{-0.95f, {0.6f, 0.32f, 0.7f}}};
    // A bare pole for the flag. With SailRig::None the sail sizes are not read, and the palette's
    // sail colour goes unused.
    gunboat.masts = {{-0.2f, 1.3f, SailRig::None, 0.0f, 0.0f}};
    // The single barrel lies on the centre line and ends at 1.0 + 0.15 + 0.7 = 1.85, just inside
    // the stem at 1.9.
    gunboat.turrets = {{1.0f, 0.3f, 1, 0.7f}};
    gunboat.funnels = {{-0.5f, 0.13f, 0.75f}};

    ShipDesign brig =
        Ship("Enemy Grade 3", {4.0f, 1.15f, 0.42f, 0.28f, 0.2f, 0.18f, 0.6f},
             {Paint(0.16f, 0.14f, 0.14f), Paint(0.4f, 0.32f, 0.22f), Paint(0.32f, 0.12f, 0.1f), kBlackIron,
              Paint(0.16f, 0.15f, 0.16f), Paint(0.7f, 0.14f, 0.1f, 0.3f), kTimberMast});
    brig.houses = {{-1.2f, {0.65f, 0.34f, 0.7f}, 0.0f, true}};
    brig.masts = {{0.55f, 2.1f, SailRig::Junk, 1.2f, 1.1f}, {-0.35f, 1.8f, SailRig::Junk, 1.0f, 0.9f}};
    brig.broadsides = {{3, -0.8f, 0.7f, 0.26f, 0.055f}};
    brig.bow = BowPiece::Ram;

    ShipDesign heavyGunboat =
        Ship("Enemy Grade 4", {4.1f, 1.25f, 0.36f, 0.28f, 0.12f, 0.06f, 0.72f},
             {Paint(0.22f, 0.23f, 0.25f, 0.45f), Paint(0.36f, 0.33f, 0.3f), Paint(0.38f, 0.4f, 0.42f, 0.45f),
              kBlackIron, Paint(0.5f, 0.48f, 0.44f), Paint(0.5f, 0.15f, 0.08f, 0.3f), kTimberMast});
    // The cabin stands forward of amidships here, which leaves the after deck to the funnels, the
    // mast and the stern turret.
    heavyGunboat.houses = {{0.45f, {0.6f, 0.36f, 0.5f}}};
    heavyGunboat.masts = {{-0.85f, 1.4f, SailRig::None, 0.0f, 0.0f}};
    // The stern barrels end at -1.35 - 0.14 - 0.55 = -2.04, almost level with the stern at -2.05,
    // so a longer barrel would overhang it.
    heavyGunboat.turrets = {{1.1f, 0.3f, 2, 0.6f}, {-1.35f, 0.28f, 2, 0.55f, -1.0f}};
    heavyGunboat.funnels = {{-0.05f, 0.14f, 0.8f}, {-0.45f, 0.14f, 0.8f}};
    heavyGunboat.armourPlates = 7;

    ShipDesign warship =
        Ship("Enemy Grade 5", {4.2f, 1.35f, 0.5f, 0.32f, 0.26f, 0.26f, 0.62f},
             {Paint(0.13f, 0.12f, 0.13f), Paint(0.4f, 0.32f, 0.22f), Paint(0.45f, 0.1f, 0.08f), kBlackIron,
              Paint(0.55f, 0.1f, 0.08f), Paint(0.75f, 0.58f, 0.25f, 0.5f), kTimberMast});
    // The upper cabin's level of 0.4 is the lower one's height.
    warship.houses = {{-1.45f, {0.9f, 0.4f, 0.9f}}, {-1.5f, {0.6f, 0.3f, 0.55f}, 0.4f}};
    warship.masts = {{0.95f, 2.2f, SailRig::Square, 1.3f, 1.05f},
                     {0.1f, 2.6f, SailRig::Square, 1.5f, 1.35f},
                     {-0.7f, 2.1f, SailRig::Square, 1.15f, 0.95f}};
    warship.broadsides = {{4, -1.05f, 0.95f, 0.3f, 0.06f}};
    warship.bow = BowPiece::Ram;

    return {sloop, gunboat, brig, heavyGunboat, warship};
}

// Regions 0-1, 2-3 and 4-5: a black war junk, an iron castle and a spiked ghost ship.
std::vector<ShipDesign> BossShipDesigns() {
    // The stern sheer exceeds the bow's, so the deck is highest aft: 0.55 + 0.38 = 0.93 at the
    // stern against 0.85 at the stem.
    ShipDesign blackTide = Ship(
        "Boss Flagship Black Tide", {4.2f, 1.5f, 0.55f, 0.34f, 0.3f, 0.38f, 0.7f},
        {Paint(0.1f, 0.09f, 0.1f, 0.5f), Paint(0.34f, 0.26f, 0.18f), Paint(0.52f, 0.08f, 0.07f), kBlackIron,
         Paint(0.12f, 0.11f, 0.13f), Paint(0.85f, 0.62f, 0.22f, 0.6f), Paint(0.2f, 0.14f, 0.1f)});
    blackTide.houses = {{-1.4f, {1.0f, 0.45f, 1.0f}, 0.0f, true}, {-1.45f, {0.7f, 0.35f, 0.6f}, 0.45f, true}};
    blackTide.masts = {{1.0f, 2.4f, SailRig::Junk, 1.4f, 1.3f},
                       {0.1f, 2.9f, SailRig::Junk, 1.7f, 1.6f},
                       {-0.75f, 2.3f, SailRig::Junk, 1.3f, 1.2f}};
    blackTide.broadsides = {{5, -1.1f, 1.0f, 0.32f, 0.065f}};
    blackTide.bow = BowPiece::Ram;

    // The guns finish is its own rather than kBlackIron, and it also colours the windows, the
    // funnel and the ram, which the builder puts under the same part name.
    ShipDesign ironCastle =
        Ship("Boss Flagship Iron Castle", {4.2f, 1.6f, 0.5f, 0.36f, 0.16f, 0.1f, 0.78f},
             {Paint(0.25f, 0.26f, 0.28f, 0.5f), Paint(0.34f, 0.32f, 0.3f), Paint(0.45f, 0.46f, 0.48f, 0.5f),
              Paint(0.09f, 0.09f, 0.1f, 0.55f), Paint(0.5f, 0.48f, 0.44f), Paint(0.55f, 0.14f, 0.08f, 0.3f),
              Paint(0.18f, 0.18f, 0.2f)});
    // Three cabins stacked: each level is the sum of the heights beneath it, 0.5 and then 0.5 +
    // 0.42 = 0.92. The mast starts at the deck and passes through the whole stack, whose walls end
    // near 1.27.
    ironCastle.houses = {{-0.2f, {1.0f, 0.5f, 1.2f}},
                         {-0.25f, {0.75f, 0.42f, 0.8f}, 0.5f},
                         {-0.3f, {0.45f, 0.35f, 0.45f}, 0.92f}};
    ironCastle.masts = {{-0.3f, 2.3f, SailRig::None, 0.0f, 0.0f}};
    ironCastle.turrets = {{1.3f, 0.34f, 3, 0.7f}, {0.75f, 0.3f, 2, 0.6f}, {-1.45f, 0.32f, 3, 0.55f, -1.0f}};
    ironCastle.funnels = {{-0.95f, 0.16f, 1.1f}};
    ironCastle.broadsides = {{3, -0.95f, 0.55f, 0.28f, 0.06f}};
    ironCastle.armourPlates = 9;
    ironCastle.bow = BowPiece::Ram;

    ShipDesign seaGhost =
        Ship("Boss Flagship Sea Ghost", {4.2f, 1.45f, 0.55f, 0.34f, 0.36f, 0.32f, 0.6f},
             {Paint(0.16f, 0.1f, 0.2f, 0.45f), Paint(0.22f, 0.2f, 0.2f), Paint(0.1f, 0.3f, 0.28f), kBlackIron,
              Paint(0.62f, 0.7f, 0.62f), Paint(0.35f, 1.0f, 0.7f, 0.6f), Paint(0.5f, 0.46f, 0.4f)});
    // The cabin's walls end at -1.55 + 0.3 = -1.25, just aft of the shell's start at -1.2, so
    // moving one means moving the other.
    seaGhost.houses = {{-1.55f, {0.8f, 0.36f, 0.6f}, 0.0f, true}};
    seaGhost.shells = {{-1.2f, 0.25f, 0.5f, 4}};
    seaGhost.masts = {{0.75f, 2.6f, SailRig::Square, 1.5f, 1.35f, MastTop::Orb},
                      {-0.5f, 2.3f, SailRig::Square, 1.3f, 1.1f, MastTop::Orb}};
    // Six guns over a span of 2.2 stand 0.44 apart, the first at -1.2 and the last at 1.0.
    seaGhost.broadsides = {{6, -1.2f, 1.0f, 0.3f, 0.06f}};
    seaGhost.bow = BowPiece::Dragon;

    // The order carries the region pairing, so a new flagship inserted in the middle would shift
    // those after it.
    return {blackTide, ironCastle, seaGhost};
}

}  // namespace Korvane::Bootstrap
