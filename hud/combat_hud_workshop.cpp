// The workshop: the shipyard button on the battle screen, the upgrade panel and its dialog. Prices,
// caps, levels and reasons all come from the controller; this file only lays them out.
#include "combat/naval_combat.h"
#include "engine/core/scene_object.h"
#include "hud/combat_hud.h"
#include "hud/hud_anchors.h"

namespace Korvane {

using engine::Vec2;
using namespace HudAnchor;

namespace {

// Used for the "level / 20" text alone; whether a module can be bought is the controller's answer.
constexpr int TopModuleLevel = 20;
constexpr int LastTier = 5;
constexpr engine::Color Dimmed{0.48f, 0.58f, 0.59f, 1.0f};

}  // namespace

// Needs the safe area to exist. Elements made later draw over earlier ones, so the panel comes
// after the shipyard button and the dialog comes last within the panel.
void CombatHud::BuildWorkshop() {
    engine::Transform& area = safe->GetTransform();
    engine::LayoutRect& yard = Plate("Shipyard", area, BottomCentre, {0, 77}, {390, 86}, 38);
    WireButton(yard, [this] { ShowWorkshop(true); });
    Icon("Shipyard Icon", yard.GetTransform(), {-147, 0}, {49, 49}, NavalIcon::Cannon, Gold);
    Label("조선소 · 부품 개조", yard.GetTransform(), {28, 13}, {280, 35}, 26, Pale);
    evolutionLabel = &Label("", yard.GetTransform(), {28, -19}, {290, 27}, 19, Cyan);
    // The returned label is not kept, because this text never changes.
    OverScene(Label("연사 · 다연장 · 관통 · 폭발 · 번개 · 장갑", area, {0, 20}, {600, 25}, 17,
                    {0.65f, 0.79f, 0.79f, 1.0f}, BottomCentre));

    // The backdrop fills the safe area and takes touches, so the battle controls built before it
    // can't be pressed through the open panel.
    engine::LayoutRect& panel = Backdrop("Workshop", area, {0.005f, 0.02f, 0.035f, 0.88f});
    workshop = &panel.Object();
    engine::Transform& frame =
        Plate("Workshop Frame", panel.GetTransform(), Centre, {0, 0}, {1160, 690}, 40).GetTransform();
    Label("전투 조선소", frame, {-330, 285}, {390, 50}, 36, Pale);
    workshopGold = &Label("", frame, {300, 285}, {390, 50}, 28, Gold);
    workshopHint = &Label("", frame, {-155, 230}, {720, 52}, 20, Cyan);
    engine::LayoutRect& repair = Plate("Repair Hull", frame, Centre, {385, 230}, {265, 56}, 25);
    // The press doesn't check whether a repair is allowed; the button's state, set in
    // RefreshWorkshop, covers that. Refresh is called at once so that gold, hull and price change
    // with the press instead of at the next tick.
    repairButton = &WireButton(repair, [this] {
        if (NavalCombat* battle = game.Get()) battle->RepairHull();
        Refresh();
    });
    repairPrice = &Label("", repair.GetTransform(), {0, 0}, {240, 45}, 23, Pale);

    for (int slot = 0; slot < NavalBalance::ModuleCount; ++slot) {
        const auto index = static_cast<size_t>(slot);
        // Three cards to a row, filled from the left. Slot 0 lands at (-365, 92); slot 4 has
        // remainder 1 and quotient 1, so it lands at (0, -143). The division by 3 must stay in
        // integers, or the rows would slant.
        const Vec2 position{365.0f * static_cast<float>(slot % 3) - 365.0f,
                            92.0f - 235.0f * static_cast<float>(slot / 3)};
        engine::LayoutRect& card =
            Plate("Module " + std::to_string(slot), frame, Centre, position, {345, 214}, 25);
        // The slot is captured by value, as the loop variable no longer exists when the card is
        // pressed.
        moduleButtons[index] = &WireButton(card, [this, slot] {
            if (NavalCombat* battle = game.Get()) battle->PurchaseUpgrade(static_cast<NavalModule>(slot));
            Refresh();
        });
        engine::Transform& face = card.GetTransform();
        Label(std::string(NavalCombat::ModuleNames[index]), face, {0, 71}, {310, 40}, 27, Pale);
        moduleLabels[index] = &Label("", face, {0, 10}, {318, 94}, 20, {0.67f, 0.84f, 0.86f, 1.0f});
        // The inset looks like a button but takes no touches, so a press on the price reaches the
        // card around it.
        NavalGraphic& inset = Graphic("Buy Inset", face, Centre, {0, -77}, {297, 43}, NavalShape::Rounded,
                                      {0.12f, 0.23f, 0.25f, 1.0f}, 20);
        modulePrices[index] = &Label("", inset.GetTransform(), {0, 0}, {280, 40}, 23, Gold);
    }

    engine::LayoutRect& back = Plate("Return to Sea", frame, Centre, {0, -292}, {350, 63}, 30);
    WireButton(back, [this] { ShowWorkshop(false); });
    Label("전투로 돌아가기", back.GetTransform(), {0, 0}, {325, 50}, 27, Pale);
    engine::LayoutRect& fresh = Plate("New Campaign", frame, Centre, {-416, -292}, {235, 63}, 27);
    // This opens the question and nothing more; the campaign is not touched until the dialog's own
    // start button is pressed.
    WireButton(fresh, [this] { newCampaignConfirm->SetActive(true); });
    Label("새 전역 시작", fresh.GetTransform(), {0, 0}, {218, 48}, 23, Cyan);

    // The dialog is a child of the panel, not of the safe area, so it disappears along with the
    // panel, and its backdrop covers the panel's buttons while the question is open.
    engine::LayoutRect& dialog =
        Backdrop("New Campaign Confirmation", panel.GetTransform(), {0.005f, 0.02f, 0.035f, 0.95f});
    newCampaignConfirm = &dialog.Object();
    engine::Transform& confirm =
        Plate("Confirm Frame", dialog.GetTransform(), Centre, {0, 0}, {850, 370}, 38).GetTransform();
    Label("이전 전역을 보관하고\n남해안부터 새로 출항합니다.", confirm, {0, 72}, {780, 150}, 34, Pale);
    engine::LayoutRect& start = Plate("Start Fresh", confirm, Centre, {-195, -95}, {330, 75}, 30);
    WireButton(start, Command(&NavalCombat::StartNewCampaign));
    Label("보관 후 새 전역", start.GetTransform(), {0, 0}, {310, 54}, 27, Gold);
    engine::LayoutRect& cancel = Plate("Cancel Fresh", confirm, Centre, {195, -95}, {260, 75}, 30);
    WireButton(cancel, [this] { newCampaignConfirm->SetActive(false); });
    Label("취소", cancel.GetTransform(), {0, 0}, {235, 54}, 27, Pale);

    // Both are hidden once built. The dialog needs its own switch, or it would show the first time
    // the panel opens.
    dialog.Object().SetActive(false);
    panel.Object().SetActive(false);
}

// The controller pauses the battle while the panel is open; the dialog never outlives the panel.
void CombatHud::ShowWorkshop(bool visible) {
    NavalCombat* battle = game.Get();
    // The refusal holds for closing as well as opening: once the battle has ended, or while a
    // tactic is being chosen, the panel stays as it is.
    if (!battle || battle->Ended() || battle->TacticChoiceOpen()) return;
    // The order matters. The controller hears first, so the refresh below reads its new state, and
    // the panel must be active before RefreshWorkshop, which skips the prices of a hidden one.
    battle->SetWorkshop(visible);
    workshop->SetActive(visible);
    // Hiding the panel leaves the dialog's own active flag set, so without this an unanswered
    // question would be back at the next opening.
    if (!visible) newCampaignConfirm->SetActive(false);
    RefreshWorkshop();
}

// Works in two parts. The evolution line belongs to the shipyard button on the battle screen and
// is always updated; the rest is done only while the panel is open.
void CombatHud::RefreshWorkshop() {
    const NavalCombat* battle = game.Get();
    engine::TextLabel* evolution = evolutionLabel.Get();
    if (!battle || !evolution) return;
    if (battle->Tier() >= LastTier)
        evolution->SetText("해신 코르반 · 최종 선체");
    else
        ShowText(*evolution, "진화 {} / {} · {}해역", battle->TotalModules(), battle->NextEvolution(),
                 battle->NextEvolutionStage());
    if (!workshop->ActiveSelf()) return;

    ShowText(*workshopGold, "군자금 {} 냥", battle->Gold());
    ShowText(*workshopHint,
             "{}해역 · 개조 {} / {}회 · 부품 한도 {}단계\n전투 수입 {}냥 · 최종 개조는 30해역 개방",
             battle->StageNumber(), battle->TotalModules(), battle->CurrentUpgradeCap(),
             battle->CurrentRankCap(), battle->StageGoldEarned());
    // The order of the cases decides the text: no repairs left comes first, even for a damaged
    // hull, and the last case is left for a repair that is refused while some remain.
    if (battle->RepairsRemaining() < 1)
        repairPrice->SetText("수리 기회 소진");
    else if (battle->CanRepair())
        ShowText(*repairPrice, "수리 {}회 · {}냥", battle->RepairsRemaining(), battle->RepairCost());
    else
        repairPrice->SetText("선체 상태 양호");
    // The price text ignores the player's gold, so it is checked here. With a cost of 100 and 80
    // in hand the price still shows, but dimmed and on a disabled button.
    const bool repairable = battle->CanRepair() && battle->Gold() >= battle->RepairCost();
    repairButton->SetInteractable(repairable);
    repairPrice->SetColor(repairable ? Pale : Dimmed);

    for (int slot = 0; slot < NavalBalance::ModuleCount; ++slot) {
        const auto index = static_cast<size_t>(slot);
        const auto module = static_cast<NavalModule>(slot);
        // A module's effect is made of its level and the tier; why it can't be bought, of its level, the
        // stage's caps and the points spent.
        const int level = battle->ModuleLevel(module);
        // The braces list what the effect text depends on and the lambda supplies the text. If an
        // effect comes to depend on something else, that value belongs in the list too.
        ShowText(
            *moduleLabels[index], "<color=#FFE1A0>{} / {}단계</color>\n{}", level, TopModuleLevel,
            moduleEffects[index].For({level, battle->Tier()}, [&] { return battle->ModuleEffect(module); }));
        const std::string& reason = blockReasons[index].For(
            {level, battle->CurrentRankCap(), battle->TotalModules(), battle->CurrentUpgradeCap()},
            [&] { return battle->UpgradeBlockReason(module); });
        // An empty reason means nothing blocks the module, and its price is shown instead.
        if (reason.empty())
            ShowText(*modulePrices[index], "+1 개조 · {} 냥", battle->ModuleCost(module));
        else
            modulePrices[index]->SetText(reason);
        // Asked separately from the reason, whose inputs don't include gold, so a card may show a
        // price and still be dimmed and disabled.
        const bool buyable = battle->CanPurchaseUpgrade(module);
        moduleButtons[index]->SetInteractable(buyable);
        modulePrices[index]->SetColor(buyable ? Gold : Dimmed);
    }
}

}  // namespace Korvane
