// The cinematic overlay and the result screen.
#include "hud/combat_hud.h"

namespace Korvane {

void CombatHud::BuildCinematics() {}
void CombatHud::ShowCinematic(bool) {}
void CombatHud::SetOpening(float) {}
void CombatHud::SetBossIntro(bool) {}
void CombatHud::SetBossIntroProgress(float) {}
void CombatHud::SetCommanderPortrait(std::shared_ptr<engine::Texture>) {}
void CombatHud::ShowResult() {}

engine::SceneObject* CombatHud::FullOverlay(const std::string&, const std::string&, bool) {
    return nullptr;
}

}  // namespace Korvane
