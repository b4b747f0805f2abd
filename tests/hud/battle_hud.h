#pragma once
// A validation battle of a chosen stage on the headless driver, with the real content pack, on a
// screen of a chosen size and safe area, started and showing its HUD.
#include <functional>

#include "combat/battle_run.h"
#include "combat_hud_probe.h"
#include "engine/core/screen.h"
#include "hud/combat_hud.h"

namespace Korvane {

// The HUD the controller's start-up built.
inline CombatHud& ShownHud(NavalCombat& combat) {
    return *combat.Hud();
}

struct BattleHud {
    // beforeStart sees the runtime before the scene is built: where drawing systems are attached.
    explicit BattleHud(int stage = 7, int width = 1600, int height = 900,
                       engine::PixelRect safeArea = {0.0f, 0.0f, 0.0f, 0.0f},
                       const std::function<void(engine::Runtime&)>& beforeStart = nullptr)
        : run(BattleRun::Validation(stage)) {
        engine::Screen::SetSize(width, height);
        if (safeArea.width > 0.0f) engine::Screen::SetSafeArea(safeArea);
        if (beforeStart) beforeStart(run.driver.GetRuntime());
        run.Start();
        hud = &ShownHud(*run.combat);
    }

    CombatHudProbe Probe() const { return CombatHudProbe(*hud); }
    engine::SceneObject& Element(std::string_view field) const { return *Probe().Element(field); }

    BattleRun run;
    CombatHud* hud = nullptr;
};

}  // namespace Korvane
