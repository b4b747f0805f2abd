// The battle camera's placement after every frame.
#include "combat/naval_combat.h"

namespace Korvane {

// The camera keeps the placement the start-up gave it.
bool NavalCombat::ApplyCinematicCamera() {
    return false;
}

void NavalCombat::PlaceCamera() {
    ApplyCinematicCamera();
}

}  // namespace Korvane
