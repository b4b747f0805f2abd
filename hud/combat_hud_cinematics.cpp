// The cinematic overlay and the result screen: the two full-screen layers that frame a battle. The
// controller drives both; nothing here runs per frame.
#include <fmt/format.h>

#include <algorithm>

#include "combat/naval_combat.h"
#include "engine/core/scene.h"
#include "engine/ui/flat_image.h"
#include "engine/ui/texture_image.h"
#include "hud/combat_hud.h"
#include "hud/hud_anchors.h"
#include "hud/hud_text.h"

namespace Korvane {

using engine::Vec2;
using namespace HudAnchor;

namespace {

constexpr int LastStage = 30;

constexpr engine::Color Letterbox{0.004f, 0.009f, 0.012f, 0.92f};

void SetTextAlpha(engine::TextLabel& label, float alpha) {
    label.SetColor(label.GetColor().WithAlpha(alpha));
}

bool SailsOn(const NavalCombat& battle) {
    return battle.Won() && battle.StageNumber() < LastStage;
}

}  // namespace

// Everything built so far on "Safe Area" becomes the chrome the cinematics hide; the overlay itself
// comes after, so it stays touchable while the chrome is locked.
void CombatHud::BuildCinematics() {
    engine::Transform& area = safe->GetTransform();
    for (engine::Transform* child : area.Children()) {
        engine::SceneObject& object = child->Object();
        engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>();
        battleChrome.emplace_back(group ? group : &object.AddComponent<engine::CanvasGroup>());
    }

    engine::LayoutRect& overlay =
        Rect("Naval Cinematic", area, Vec2(0.0f), Vec2(1.0f), Vec2(0.0f), Vec2(0.0f));
    cinematicOverlay = &overlay.Object();
    cinematicGroup = &overlay.Object().AddComponent<engine::CanvasGroup>();
    engine::Transform& root = overlay.GetTransform();

    // The bars are stretched along one edge, then given their height and their offset from it again.
    const auto bar = [&](const std::string& name, float edge) {
        engine::LayoutRect& rect = Rect(name, root, {0.0f, edge}, {1.0f, edge}, {0.0f, 0.0f}, {0.0f, 76.0f});
        rect.SetSizeDelta({0.0f, 76.0f});
        rect.SetAnchoredPosition({0.0f, edge > 0.5f ? -38.0f : 38.0f});
        Flat(rect, Letterbox, false);
    };
    bar("Bottom letterbox", 0.0f);
    bar("Top letterbox", 1.0f);
    Flat(Rect("Cinematic caption backdrop", root, BottomLeft, BottomLeft, {405, 160}, {780, 220}),
         {0.004f, 0.012f, 0.018f, 0.55f}, false);
    cinematicKicker = &Label("", root, {405, 230}, {740, 35}, 22, Gold, BottomLeft);
    cinematicTitle = &Label("", root, {405, 172}, {740, 84}, 58, Pale, BottomLeft);
    cinematicDescription =
        &Label("", root, {405, 92}, {740, 64}, 22, {0.76f, 0.88f, 0.88f, 1.0f}, BottomLeft);
    // The flagship's intro shows in the middle of the fight: its captions have room made here.
    constexpr size_t CaptionCharacters = 48;
    for (engine::TextLabel* caption :
         {cinematicKicker.Get(), cinematicTitle.Get(), cinematicDescription.Get()}) {
        caption->SetAlignment(engine::TextAlignment::MidlineLeft());
        caption->ReserveCharacters(CaptionCharacters);
    }

    engine::LayoutRect& portrait = Plate("Commander portrait", root, {1.0f, 0.5f}, {-242, 5}, {340, 448}, 30);
    portraitPanel = &portrait.Object();
    auto& image = Rect("Commander image", portrait.GetTransform(), Centre, Centre, {0, 23}, {318, 380})
                      .Object()
                      .AddComponent<engine::TextureImage>();
    image.SetRaycastTarget(false);
    portraitImage = &image;
    commanderName = &Label("", portrait.GetTransform(), {0, -191}, {310, 43}, 27, Gold);
    commanderName->ReserveCharacters(CaptionCharacters);
    portrait.Object().SetActive(false);

    engine::LayoutRect& skip = Plate("Skip cinematic", root, TopRight, {-136, -40}, {204, 42}, 20);
    WireButton(skip, Command(&NavalCombat::SkipCinematic));
    Label("연출 건너뛰기", skip.GetTransform(), {0, 0}, {187, 34}, 20, Pale);
    overlay.Object().SetActive(false);
}

// While the overlay shows, the chrome is invisible and lets every touch through to nothing.
void CombatHud::ShowCinematic(bool visible) {
    cinematicOverlay->SetActive(visible);
    for (const engine::Handle<engine::CanvasGroup>& handle : battleChrome) {
        engine::CanvasGroup* group = handle.Get();
        if (!group) continue;
        group->SetAlpha(visible ? 0.0f : 1.0f);
        group->SetInteractable(!visible);
        group->SetBlocksRaycasts(!visible);
    }
}

void CombatHud::SetCommanderPortrait(std::shared_ptr<engine::Texture> texture) {
    portraitImage->SetTexture(std::move(texture));
}

// The card stays opaque for the first seven eighths of the opening and fades out over the last.
void CombatHud::SetOpening(float progress) {
    if (progress < 0.0f) {
        ShowCinematic(false);
        return;
    }
    ShowCinematic(true);
    portraitPanel->SetActive(false);
    cinematicGroup->SetAlpha(1.0f);
    const NavalCombat& battle = *game;
    const std::optional<NavalStage>& stage = battle.StageData();
    // Every step of the opening, so written as the read-outs are.
    ShowText(*cinematicKicker, "STAGE {:02} / 30  ·  {}", battle.StageNumber(),
             stage ? stage->Region : std::string_view());
    cinematicTitle->SetText(stage ? stage->Name : std::string_view());
    ShowText(*cinematicDescription, "{}\n적 함대 {}척 + 기함 격파 · 시간 제한 없음",
             stage ? stage->Description : std::string_view(), battle.EnemyQuota());
    const float alpha = std::clamp((1.0f - progress) * 8.0f, 0.0f, 1.0f);
    for (engine::TextLabel* caption :
         {cinematicKicker.Get(), cinematicTitle.Get(), cinematicDescription.Get()})
        SetTextAlpha(*caption, alpha);
}

void CombatHud::SetBossIntro(bool visible) {
    ShowCinematic(visible);
    portraitPanel->SetActive(visible);
    cinematicGroup->SetAlpha(1.0f);
    if (!visible) return;
    const std::optional<NavalStage>& stage = game->StageData();
    const std::string_view region = stage ? stage->Region : std::string_view();
    const std::string_view commander = stage ? stage->BossName : std::string_view();
    ShowText(*cinematicKicker, "적장 출현  ·  {}", region);
    cinematicTitle->SetText(stage ? stage->BossShipName : std::string_view());
    ShowText(*cinematicDescription, "적장 {}  ·  기함의 포격을 피해 격파하라", commander);
    commanderName->SetText(commander);
    for (engine::TextLabel* caption :
         {cinematicKicker.Get(), cinematicTitle.Get(), cinematicDescription.Get()})
        SetTextAlpha(*caption, 1.0f);
}

// The portrait grows from 94% to full size, slow at both ends.
void CombatHud::SetBossIntroProgress(float progress) {
    if (!portraitPanel->ActiveSelf()) return;
    const float p = std::clamp(progress, 0.0f, 1.0f);
    const float s = 3.0f * p * p - 2.0f * p * p * p;
    portraitPanel->GetTransform().SetLocalScale(engine::Vec3(0.94f + 0.06f * std::clamp(s, 0.0f, 1.0f)));
}

// Without restart the overlay is a message only, with no way out of it.
engine::SceneObject* CombatHud::FullOverlay(const std::string& name, const std::string& message,
                                            bool restart) {
    engine::LayoutRect& overlay = Backdrop(name, safe->GetTransform(), {0.008f, 0.025f, 0.04f, 0.93f});
    engine::Transform& root = overlay.GetTransform();
    Plate("Result Crest", root, Centre, {0, 45}, {910, 380}, 50);
    Label(message, root, {0, 40}, {880, 260}, 42, Pale).Object().SetName("Message");
    if (restart) {
        engine::LayoutRect& button = Plate("Try Again", root, Centre, {0, -192}, {280, 80}, 40);
        WireButton(button, [this] {
            NavalCombat* battle = game.Get();
            if (!battle) return;
            if (SailsOn(*battle))
                battle->NextStage();
            else
                battle->Restart();
        });
        resultButtonLabel = &Label("다시 출항", button.GetTransform(), {0, 0}, {240, 56}, 29, Pale);
    }
    return &overlay.Object();
}

void CombatHud::ShowResult() {
    engine::SceneObject* overlay = result.Get();
    if (!overlay) return;
    overlay->SetActive(true);
    const NavalCombat& battle = *game;
    const std::string headline =
        battle.Won() ? fmt::format("{} 방어 성공!", battle.StageData() ? battle.StageData()->Name : "")
                     : std::string("코르반이 침몰했습니다");
    const std::string message = fmt::format(
        "{}\n\n<size=28>격파 {}척 · 이번 보상 {}냥\n선택 임무 {} / 2 · 전술 {}회\n개조 {} / 120 · 강화와 "
        "군자금은 유지됩니다</size>",
        headline, battle.Kills(), battle.StageGoldEarned(), battle.ObjectivesCompleted(),
        battle.TacticsChosen(), battle.TotalModules());
    for (engine::Transform* child : overlay->GetTransform().Children())
        if (child->Object().Name() == "Message")
            if (auto* label = child->Object().GetComponent<engine::TextLabel>()) label->SetText(message);
    if (engine::TextLabel* label = resultButtonLabel.Get())
        label->SetText(SailsOn(battle) ? "다음 해역 출항" : "다시 출항");
}

}  // namespace Korvane
