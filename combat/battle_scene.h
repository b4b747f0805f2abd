#pragma once
// The authored battle scene: a main camera, the sun, the sea plane and the object that carries the
// battle controller with its catalogue and the validation-run settings. The runtime builds it anew on
// every scene load.
#include <memory>

#include "rules/naval_content.h"

namespace engine {
class Scene;
}

namespace Korvane {

class NavalCombat;

struct BattleSettings {
    // Null leaves the controller to report the missing catalogue and stand still.
    std::shared_ptr<const NavalContent> content;
    bool validationRun = false;
    int stagePreview = 0;
    bool skipOpening = false;
};

// Returns the controller, which starts with the scene's first frame.
NavalCombat& BuildBattleScene(engine::Scene& scene, const BattleSettings& settings);

}  // namespace Korvane
