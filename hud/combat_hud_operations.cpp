// Tactics, formations and optional objectives on the battle screen: the two lines, the objective
// panel with its pointer, and the tactic choice the controller opens and closes.
#include <algorithm>
#include <cmath>

#include "combat/naval_combat.h"
#include "engine/core/scene_object.h"
#include "hud/combat_hud.h"
#include "hud/hud_anchors.h"

namespace Korvane {

using engine::Vec2;
using namespace HudAnchor;

namespace {

constexpr int CardCount = 3;

// How close the objective pointer may come to the safe area's edges, interface units.
constexpr float PointerSideMargin = 110.0f;
constexpr float PointerBottomMargin = 300.0f;
constexpr float PointerTopMargin = 280.0f;

}  // namespace

void CombatHud::BuildOperations() {
    engine::Transform& area = safe->GetTransform();
    formationText = &OverScene(Label("", area, {-220, -121}, {360, 28}, 19, Cyan, TopRight));
    loadoutLabel = &OverScene(Label("", area, {0, 153}, {780, 32}, 20, Cyan, BottomCentre));

    engine::LayoutRect& objective = Plate("Optional Objective", area, BottomCentre, {0, 227}, {690, 93}, 28);
    objectiveText = &Label("", objective.GetTransform(), {0, 0}, {650, 81}, 22, Pale);
    // First shown when the first objective begins, in the middle of the fight: room for its two lines,
    // tags and all, is made here.
    constexpr size_t ObjectiveCharacters = 128;
    objectiveText->ReserveCharacters(ObjectiveCharacters);
    objectivePanel = &objective.Object();
    objective.Object().SetActive(false);
    engine::LayoutRect& pointer = Plate("Objective Direction", area, Centre, {0, 0}, {174, 56}, 23);
    Label("선택 임무", pointer.GetTransform(), {0, 0}, {150, 45}, 24, Cyan);
    objectivePointer = &pointer;
    pointer.Object().SetActive(false);

    engine::LayoutRect& panel = Backdrop("Sortie Tactics", area, {0.005f, 0.025f, 0.045f, 0.94f});
    tacticsPanel = &panel.Object();
    engine::Transform& frame =
        Plate("Tactics Frame", panel.GetTransform(), Centre, {0, 0}, {1180, 655}, 40).GetTransform();
    // The cards first show in the middle of a fight: their labels have room for their texts made here.
    constexpr size_t TitleCharacters = 24;
    constexpr size_t DescriptionCharacters = 48;
    tacticsTitle = &Label("", frame, {0, 258}, {1060, 56}, 38, Pale);
    tacticsTitle->ReserveCharacters(TitleCharacters);
    Label("이번 출항의 전술을 고르십시오 · 전투는 잠시 멈춥니다", frame, {0, 202}, {1060, 40}, 23, Cyan);
    for (int slot = 0; slot < CardCount; ++slot) {
        const auto index = static_cast<size_t>(slot);
        engine::LayoutRect& card =
            Plate("Tactic " + std::to_string(slot), frame, Centre,
                  {374.0f * static_cast<float>(slot) - 374.0f, -12.0f}, {352, 344}, 32);
        // The controller refuses anything but a card of an open offer, and closes the panel itself.
        WireButton(card, [this, slot] {
            if (NavalCombat* battle = game.Get()) battle->ChooseTactic(slot);
        });
        engine::Transform& face = card.GetTransform();
        tacticIcons[index] = &Icon("Tactic Emblem", face, {0, 106}, {68, 68}, NavalIcon::Burst, Gold);
        tacticTitles[index] = &Label("", face, {0, 41}, {320, 42}, 29, Pale);
        tacticTitles[index]->ReserveCharacters(TitleCharacters);
        tacticDescriptions[index] = &Label("", face, {0, -37}, {320, 104}, 23, Cyan);
        tacticDescriptions[index]->ReserveCharacters(DescriptionCharacters);
        NavalGraphic& seal = Graphic("Select Seal", face, Centre, {0, -130}, {294, 48}, NavalShape::Rounded,
                                     {0.12f, 0.25f, 0.28f, 1.0f}, 23);
        tacticRanks[index] = &Label("", seal.GetTransform(), {0, 0}, {280, 42}, 23, Gold);
        tacticRanks[index]->ReserveCharacters(TitleCharacters);
    }
    Label("같은 전술을 한 번 더 고르면 2단계로 확장 · 영구 개조와 군자금은 유지", frame, {0, -238},
          {1080, 42}, 21, Gold);
    Label("자동 조준 · 추가 조작 버튼 없음", frame, {0, -282}, {1020, 35}, 21, {0.62f, 0.77f, 0.79f, 1.0f});
    panel.Object().SetActive(false);
}

NavalIcon CombatHud::TacticIcon(NavalTactic tactic) {
    switch (tactic) {
        case NavalTactic::Broadside:
            return NavalIcon::Cannon;
        case NavalTactic::Ram:
            return NavalIcon::Dash;
        case NavalTactic::Guard:
            return NavalIcon::Ship;
        case NavalTactic::Frost:
            return NavalIcon::Compass;
        default:
            return NavalIcon::Burst;
    }
}

// Drawn over every other element of the battle screen, the cinematic overlay included.
void CombatHud::ShowTactics() {
    const NavalCombat* battle = game.Get();
    engine::SceneObject* panel = tacticsPanel.Get();
    if (!battle || !panel) return;
    panel->SetActive(true);
    panel->GetComponent<engine::LayoutRect>()->SetAsLastSibling();
    ShowText(*tacticsTitle, "전술 보급 · {} / 3", battle->TacticsChosen() + 1);
    for (int slot = 0; slot < CardCount; ++slot) {
        const auto index = static_cast<size_t>(slot);
        const NavalTactic tactic = battle->TacticOffer(slot);
        const engine::Color colour = NavalCombat::TacticColor(tactic);
        tacticTitles[index]->SetText(NavalCombat::TacticNames[static_cast<size_t>(tactic)]);
        tacticDescriptions[index]->SetText(battle->TacticDescription(tactic));
        NavalGraphic& icon = *tacticIcons[index];
        icon.SetIcon(TacticIcon(tactic));
        icon.bottom = colour;
        icon.SetColor(colour);
        tacticRanks[index]->SetText(battle->TacticRank(tactic) == 0 ? "1단계 획득" : "2단계로 확장");
        tacticRanks[index]->SetColor(colour);
    }
}

void CombatHud::HideTactics() {
    if (engine::SceneObject* panel = tacticsPanel.Get()) panel->SetActive(false);
}

void CombatHud::RefreshOperations() {
    const NavalCombat* battle = game.Get();
    if (!battle || !loadoutLabel.Get()) return;
    ShowText(*formationText, "적 공세 · {}", battle->FormationName());
    HudText loadout;
    loadout.Add("전술 {}/3 · ", battle->TacticsChosen()).With([battle](auto out) {
        battle->WriteTacticLoadout(out);
    });
    if (battle->TacticalShield() > 0.0f)
        loadout.Add(" · 방벽 {}", static_cast<int>(std::ceil(battle->TacticalShield())));
    loadout.ShowIn(*loadoutLabel);
    // Both lines are built after the workshop and the result screen, so they draw over them: over
    // those panels they would cross the panels' own buttons, so they step aside while one is up.
    const bool linesShown = !battle->WorkshopOpen() && !battle->Ended();
    formationText->Object().SetActive(linesShown);
    loadoutLabel->Object().SetActive(linesShown);

    const bool shown = battle->ObjectiveActive() && !battle->Ended() && !battle->CinematicActive() &&
                       !battle->TacticChoiceOpen() && !battle->WorkshopOpen();
    objectivePanel->SetActive(shown);
    objectivePointer->Object().SetActive(shown);
    if (!shown) return;

    const engine::Vec3 target = battle->ObjectivePosition();
    const engine::Transform* player = battle->Player();
    const int distance = player ? static_cast<int>(std::ceil(glm::distance(player->Position(), target))) : 0;
    const size_t kind = std::clamp(static_cast<size_t>(battle->ObjectiveKind()), size_t{0},
                                   NavalCombat::ObjectiveNames.size() - 1);
    // Halves go to the even neighbour, as the platform's rounding does.
    const int percent = static_cast<int>(std::nearbyint(100.0f * battle->ObjectiveProgress()));
    ShowText(
        *objectiveText,
        "<color=#78F0D8>선택 · {}</color>  {}초  · {}m\n<size=19>{}  {}% · 성공: 수리·용포 충전·폭주</size>",
        NavalCombat::ObjectiveNames[kind], static_cast<int>(std::ceil(battle->ObjectiveSeconds())), distance,
        battle->ObjectiveInstruction(), percent);

    const std::optional<Vec2> local = SafeAreaPoint(target + engine::Vec3(0.0f, 3.0f, 0.0f));
    if (!local) return;
    const engine::UnitRect bounds = safe->Rect();
    const float halfWidth = bounds.width * 0.5f;
    const float halfHeight = bounds.height * 0.5f;
    // A safe area too narrow for the margins pins the pointer at the band's low end.
    const float x =
        std::max(PointerSideMargin - halfWidth, std::min(local->x, halfWidth - PointerSideMargin));
    const float y =
        std::max(PointerBottomMargin - halfHeight, std::min(local->y, halfHeight - PointerTopMargin));
    objectivePointer->SetAnchoredPosition({x, y});
}

}  // namespace Korvane
