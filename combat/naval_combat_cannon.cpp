// The cannon: the ammunition meshes and the automatic volley.
#include "combat/naval_combat.h"

namespace Korvane {

// Every shell keeps the shared effect mesh until the shells get meshes of their own.
void NavalCombat::BuildAmmoMeshes() {}

// No enemy sails yet, so none is ever in range: the cannon tries again 0.1 s later, as it does
// whenever the range is empty.
void NavalCombat::Fire() {
    fireClock = 0.1f;
}

// No shell is fitted to fly yet: every request finds the pool busy.
Shot* NavalCombat::Launch(engine::Vec3, engine::Vec3, bool, float, float) {
    return nullptr;
}

// The starting bronze until the colour follows the tactics and modules.
engine::Color NavalCombat::WeaponColor() const {
    return {0.8f, 0.72f, 0.52f, 1.0f};
}

}  // namespace Korvane
