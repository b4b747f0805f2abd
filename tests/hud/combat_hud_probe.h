/*
 * Lets tests look at a CombatHud's elements by field name or card slot, read a few of its running
 * values, and refresh it on demand. The probe owns nothing and caches nothing: each call goes
 * through the HUD reference and resolves the handles anew, so answers follow the HUD's present
 * state. Handles come out as raw pointers, null when they have no target.
 */
#pragma once
// Reaches the HUD's elements by their field names, for the tests that check what Initialize built.
#include <string_view>

#include "engine/ui/texture_image.h"
#include "hud/combat_hud.h"

namespace Korvane {

// The methods can be const and still hand out mutable objects or refresh the HUD, because
// constness stops at the reference. The HUD must outlive the probe.
class CombatHudProbe {
public:
    explicit CombatHudProbe(CombatHud& hud) : hud(hud) {}

    // The object of the element field of that name, or null.
    engine::SceneObject* Element(std::string_view field) const {
        // The rows are built again on each call. Handles to components go through Of to reach
        // their object, while handles to objects are resolved directly. A field added to the HUD
        // needs a row here before tests can find it.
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
            {"resultButtonLabel", Of(hud.resultButtonLabel)},
            {"result", hud.result.Get()},
            {"cinematicOverlay", hud.cinematicOverlay.Get()},
            {"portraitPanel", hud.portraitPanel.Get()},
            {"cinematicGroup", Of(hud.cinematicGroup)},
            {"cinematicKicker", Of(hud.cinematicKicker)},
            {"cinematicTitle", Of(hud.cinematicTitle)},
            {"cinematicDescription", Of(hud.cinematicDescription)},
            {"commanderName", Of(hud.commanderName)},
            {"portraitImage", Of(hud.portraitImage)},
            {"tacticsPanel", hud.tacticsPanel.Get()},
            {"objectivePanel", hud.objectivePanel.Get()},
            {"loadoutLabel", Of(hud.loadoutLabel)},
            {"objectiveText", Of(hud.objectiveText)},
            {"formationText", Of(hud.formationText)},
            {"tacticsTitle", Of(hud.tacticsTitle)},
            {"objectivePointer", Of(hud.objectivePointer)},
            {"workshop", hud.workshop.Get()},
            {"newCampaignConfirm", hud.newCampaignConfirm.Get()},
            {"workshopGold", Of(hud.workshopGold)},
            {"evolutionLabel", Of(hud.evolutionLabel)},
            {"workshopHint", Of(hud.workshopHint)},
            {"repairPrice", Of(hud.repairPrice)},
            {"repairButton", Of(hud.repairButton)},
        };
        // Null has two meanings: no row has that name, or the row's handle has no target.
        for (const auto& [name, object] : fields)
            if (name == field) return object;
        return nullptr;
    }
    // Returned by reference, so a test can hold the pool once and watch later PopLoot calls change
    // it.
    const std::array<LootLabel, CombatHud::LootPoolSize>& Loot() const { return hud.loot; }
    engine::PixelRect LastArea() const { return hud.lastArea; }
    float MoneyPulse() const { return hud.moneyPulse; }
    // Refreshes at once, without stepping a frame or waiting for the next tick.
    void Refresh() const { hud.Refresh(); }
    const std::vector<engine::Handle<engine::CanvasGroup>>& BattleChrome() const { return hud.battleChrome; }
    // The arrays of cards, by slot.
    engine::TextLabel* TacticTitle(int slot) const { return hud.tacticTitles[Slot(slot)].Get(); }
    engine::TextLabel* TacticDescription(int slot) const { return hud.tacticDescriptions[Slot(slot)].Get(); }
    engine::TextLabel* TacticRank(int slot) const { return hud.tacticRanks[Slot(slot)].Get(); }
    NavalGraphic* TacticIcon(int slot) const { return hud.tacticIcons[Slot(slot)].Get(); }
    // Static like the mapping it forwards to, so it can be tested without building a HUD.
    static NavalIcon TacticIconOf(NavalTactic tactic) { return CombatHud::TacticIcon(tactic); }
    engine::TextLabel* ModuleLabel(int slot) const { return hud.moduleLabels[Slot(slot)].Get(); }
    engine::TextLabel* ModulePrice(int slot) const { return hud.modulePrices[Slot(slot)].Get(); }
    engine::Button* ModuleButton(int slot) const { return hud.moduleButtons[Slot(slot)].Get(); }

private:
    // The slot is not range checked, so callers must stay within the array; a negative one would
    // turn into a huge index.
    static size_t Slot(int slot) { return static_cast<size_t>(slot); }
    // The null check matters beyond the element asked for: Element resolves all its rows before it
    // compares names, so one empty handle would otherwise break the lookup of every other field.
    template <class T>
    static engine::SceneObject* Of(const engine::Handle<T>& handle) {
        T* target = handle.Get();
        return target ? &target->Object() : nullptr;
    }

    CombatHud& hud;
};

}  // namespace Korvane
