// Shock waves, the kill combo and the overdrive.
#include "combat/naval_combat.h"

namespace Korvane {

// Without kills there is no combo to keep, and no wave is ever started.
void NavalCombat::UpdateMomentum(float) {}
void NavalCombat::UpdateWaves(float) {}
void NavalCombat::StartWave(engine::Vec3, float, float, bool) {}
void NavalCombat::RamEnemies(engine::Vec3, engine::Vec3) {}
void NavalCombat::RegisterKill(int, engine::Vec3) {}
void NavalCombat::ChainLightningLinks(Enemy&, float, int) {}

}  // namespace Korvane
