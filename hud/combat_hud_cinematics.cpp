// The cinematic overlay and the result screen.
#include "hud/combat_hud.h"

namespace Korvane {

void CombatHud::BuildCinematics() {}

engine::SceneObject* CombatHud::FullOverlay(const std::string&, const std::string&, bool) {
    return nullptr;
}

}  // namespace Korvane
