#pragma once
// The fleet of the pack: the five tiers of the player's Korvane, the raider, the enemy ships by grade
// and the three boss flagships (one for each pair of regions), each about 4 m long.
#include "bootstrap/ship_design.h"

#include <vector>

namespace Korvane::Bootstrap {

std::vector<ShipDesign> PlayerShipDesigns();
ShipDesign RaiderDesign();
std::vector<ShipDesign> EnemyShipDesigns();
std::vector<ShipDesign> BossShipDesigns();

}  // namespace Korvane::Bootstrap
