// The enemy fleet: its pool, packs and the start of the battle.
#include "combat/naval_combat.h"

namespace Korvane {

// No ship models are pooled yet: the fleet is empty.
void NavalCombat::BuildFleet() {}

// With an empty fleet no ship can be spawned, so a pack holds none.
void NavalCombat::SpawnPack(int, float) {}

void NavalCombat::BeginBattle() {
    if (battleStarted) return;
    battleStarted = true;
    SpawnPack(3, 14.0f);
    SpawnPack(3, 16.0f);
    spawnClock = NavalBalance::SpawnInterval(stageNumber, 0.0f);
}

// An empty fleet has nothing to move.
void NavalCombat::UpdateEnemies(float) {}

}  // namespace Korvane
