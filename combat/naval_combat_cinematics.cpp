// The opening that frames a battle and the boss's arrival.
#include <algorithm>

#include "combat/naval_combat.h"
#include "engine/render/camera.h"

namespace Korvane {

namespace {
// The commander-portrait studio lives on this layer, which only its own camera renders.
constexpr int PortraitLayer = 30;
}  // namespace

void NavalCombat::InitializeCinematics() {
    if (engine::Camera* camera = view.Get())
        camera->SetCullingMask(camera->CullingMask() & ~engine::Layers::Bit(PortraitLayer));
    if (validationRun && skipOpening) {
        openingClock = 0.0f;
        BeginBattle();
        return;
    }
    openingClock = OpeningSeconds;
    ApplyCinematicCamera();
}

// The step in which the opening ends still belongs to it: combat resumes with the next step.
bool NavalCombat::TickCinematics(float dt) {
    if (openingClock <= 0.0f) return false;
    openingClock = std::max(0.0f, openingClock - dt);
    if (openingClock <= 0.0f) BeginBattle();
    return true;
}

// No boss ship exists yet: the arrival does nothing and the trigger is tried again next step.
void NavalCombat::BeginBossArrival() {}

void NavalCombat::SkipCinematic() {
    if (openingClock <= 0.0f) return;
    openingClock = 0.0f;
    BeginBattle();
}

float NavalCombat::OpeningProgress() const {
    return openingClock > 0.0f ? 1.0f - openingClock / OpeningSeconds : 1.0f;
}

}  // namespace Korvane
