#pragma once
// Reaches the HUD's elements by their field names, for the tests that check what Initialize built.
#include <string_view>

#include "hud/combat_hud.h"

namespace Korvane {

class CombatHudProbe {
public:
    explicit CombatHudProbe(const CombatHud& hud) : hud(hud) {}

    // The object of the element field of that name, or null.
    engine::SceneObject* Element(std::string_view field) const {
        const std::pair<std::string_view, engine::SceneObject*> fields[] = {
            {"safe", Of(hud.safe)},
            {"hullFill", Of(hud.hullFill)},
            {"bossFill", Of(hud.bossFill)},
            {"timeLabel", Of(hud.timeLabel)},
            {"missionLabel", Of(hud.missionLabel)},
            {"money", Of(hud.money)},
            {"hullLabel", Of(hud.hullLabel)},
            {"tierLabel", Of(hud.tierLabel)},
            {"toast", Of(hud.toast)},
            {"skillLabel", Of(hud.skillLabel)},
            {"dashLabel", Of(hud.dashLabel)},
            {"skillArc", Of(hud.skillArc)},
            {"dashArc", Of(hud.dashArc)},
            {"pauseIcon", Of(hud.pauseIcon)},
            {"bossBar", hud.bossBar.Get()},
            {"comboLabel", Of(hud.comboLabel)},
            {"damageLabel", Of(hud.damageLabel)},
            {"bossTitle", Of(hud.bossTitle)},
        };
        for (const auto& [name, object] : fields)
            if (name == field) return object;
        return nullptr;
    }
    const std::array<LootLabel, CombatHud::LootPoolSize>& Loot() const { return hud.loot; }
    engine::PixelRect LastArea() const { return hud.lastArea; }

private:
    template <class T>
    static engine::SceneObject* Of(const engine::Handle<T>& handle) {
        T* target = handle.Get();
        return target ? &target->Object() : nullptr;
    }

    const CombatHud& hud;
};

}  // namespace Korvane
