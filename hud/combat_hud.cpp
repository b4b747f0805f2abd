// The battle screen, built in one pass: each element is appended as the last child of its parent, so
// later elements draw over earlier ones.
#include "hud/combat_hud.h"
#include "hud/hud_anchors.h"

#include <fmt/format.h>

#include "combat/naval_combat.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace Korvane {

using engine::Vec2;
using namespace HudAnchor;

namespace {

constexpr float HelmRadius = 65.0f;  // the knob's 41-unit radius then reaches the 105-unit disc's rim

}  // namespace

void CombatHud::Initialize(NavalCombat* battle, std::shared_ptr<engine::Font> korean) {
    game = battle;
    font = std::move(korean);
    BuildCanvas();
    EnsureEventSystem();
    BuildStagePlate();
    BuildStageClock();
    BuildWarChest();
    BuildPauseButton();
    BuildFeedbackTexts();
    BuildHelm();
    BuildActionButtons();
    BuildWorkshop();
    BuildBossBar();
    if (engine::SceneObject* overlay = FullOverlay("Battle Result", "", true)) {
        result = overlay;
        overlay->SetActive(false);
    }
    BuildOperations();
    BuildCinematics();
    ApplySafeArea();
    Refresh();
    BuildMeshes();
}

// Most panels first show in the middle of a fight (the objective, the tactic cards, the flagship's
// intro, the boss's bar): every graphic, shown or not, builds its mesh here, so that showing it later
// rebuilds into storage it has.
void CombatHud::BuildMeshes() {
    engine::LayoutRect* area = safe.Get();
    if (!area) return;
    // An emblem that changes (a card's with the tactic it offers, the pause button's with the pause)
    // is drawn once as each it shows, so that its mesh has room for the largest.
    const auto drawEach = [](NavalGraphic* icon, const auto& shows) {
        if (!icon) return;
        const NavalIcon shown = icon->Icon();
        for (const NavalIcon each : shows) {
            icon->SetIcon(each);
            icon->Vertices();
        }
        icon->SetIcon(shown);
    };
    std::array<NavalIcon, NavalCombat::TacticNames.size()> tacticEmblems{};
    for (size_t t = 0; t < tacticEmblems.size(); ++t)
        tacticEmblems[t] = TacticIcon(static_cast<NavalTactic>(t));
    for (const engine::Handle<NavalGraphic>& icon : tacticIcons) drawEach(icon.Get(), tacticEmblems);
    drawEach(pauseIcon.Get(), std::array{NavalIcon::Pause, NavalIcon::Play});
    for (engine::Graphic* graphic : area->Object().GetComponentsInChildren<engine::Graphic>(true))
        graphic->Vertices();
}

void CombatHud::ApplySafeArea() {
    lastArea = engine::Screen::SafeArea();
    engine::LayoutRect* area = safe.Get();
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // A window shrunk to nothing keeps the last fit rather than anchors of infinity.
    if (!area || width <= 0.0f || height <= 0.0f) return;
    area->SetAnchorMin({lastArea.x / width, lastArea.y / height});
    area->SetAnchorMax({(lastArea.x + lastArea.width) / width, (lastArea.y + lastArea.height) / height});
    area->SetOffsetMin(Vec2(0.0f));
    area->SetOffsetMax(Vec2(0.0f));
}

CombatHud::Action CombatHud::Command(void (NavalCombat::*command)()) {
    return [this, command] {
        if (NavalCombat* battle = game.Get()) (battle->*command)();
    };
}

// The canvas covers the whole screen; "Safe Area" covers it too until the fit at the end.
void CombatHud::BuildCanvas() {
    engine::SceneObject& root = GetScene().CreateObject("Battle HUD");
    root.SetLayer(engine::InterfaceLayer);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetReferenceResolution({1600.0f, 900.0f});
    canvas.SetMatchWidthOrHeight(0.5f);
    safe = &Rect("Safe Area", root.GetTransform(), Vec2(0.0f), Vec2(1.0f), Vec2(0.0f), Vec2(0.0f));
}

// A scene that brought its own event system keeps it: two would both route every touch.
void CombatHud::EnsureEventSystem() {
    if (GetScene().FindComponent<engine::EventSystem>()) return;
    engine::SceneObject& object = GetScene().CreateObject("Touch Event System");
    object.AddComponent<engine::EventSystem>();
}

void CombatHud::BuildStagePlate() {
    engine::Transform& area = safe->GetTransform();
    engine::Transform& plate = Plate("Stage", area, TopLeft, {220, -90}, {392, 136}, 28).GetTransform();
    Icon("Ship Crest", plate, {-147, 29}, {54, 54}, NavalIcon::Ship, Gold);
    // A controller whose start-up stopped early has no stage record: the number alone still reads.
    const NavalCombat& battle = *game;
    const std::string_view name = battle.StageData() ? battle.StageData()->Name : std::string_view();
    const std::string stageLine = fmt::format("{:02} · {}", battle.StageNumber(), name);
    Label(stageLine, plate, {28, 37}, {270, 38}, 25, Pale);
    hullLabel = &Label("", plate, {0, -1}, {340, 31}, 23, Pale);
    NavalGraphic& frame =
        Graphic("Hull Frame", plate, Centre, {0, -43}, {346, 27}, NavalShape::Rounded, Gold, 13);
    NavalGraphic& track = Graphic("Hull Track", frame.GetTransform(), Centre, {0, 0}, {338, 19},
                                  NavalShape::Rounded, {0.055f, 0.09f, 0.11f, 1.0f}, 9);
    engine::LayoutRect& fill = Fill(track.Rect(), Cyan);
    fill.GetComponent<NavalGraphic>()->cornerRadius = 8.0f;
    hullFill = &fill;
}

void CombatHud::BuildStageClock() {
    engine::Transform& area = safe->GetTransform();
    engine::Transform& clock = Plate("Stage Clock", area, TopCentre, {0, -59}, {310, 76}, 34).GetTransform();
    timeLabel = &Label("", clock, {0, 4}, {285, 45}, 32, Pale);
    missionLabel = &Label("", clock, {0, -23}, {285, 21}, 15, {0.55f, 0.73f, 0.76f, 1.0f});
    tierLabel = &OverScene(Label("", area, {0, -116}, {600, 35}, 23, Pale, TopCentre));
}

void CombatHud::BuildWarChest() {
    engine::Transform& chest =
        Plate("War Chest", safe->GetTransform(), TopRight, {-222, -59}, {258, 72}, 34).GetTransform();
    Icon("Coin", chest, {-94, 0}, {34, 34}, NavalIcon::Coin, Gold);
    money = &Label("", chest, {20, 1}, {204, 38}, 27, Pale);
}

void CombatHud::BuildPauseButton() {
    engine::Button& pause = RoundButton("Pause", safe->GetTransform(), TopRight, {-58, -59}, 67, Gold,
                                        Command(&NavalCombat::TogglePause));
    pauseIcon = &Icon("Pause Icon", pause.GetTransform(), {0, 0}, {27, 27}, NavalIcon::Pause, Pale);
}

// These texts first show in the middle of a fight (the first toast, hit, combo or kill), so each has
// room made here for the longest text it shows (a toast's tags and all, a combo's colour tag, a hit's
// and a reward's digits): showing one then lays it out into storage it has. The loot labels are made
// once here and only switched on and off during the battle.
void CombatHud::BuildFeedbackTexts() {
    constexpr size_t ToastCharacters = 96;
    constexpr size_t ComboCharacters = 48;
    constexpr size_t AmountCharacters = 16;
    engine::Transform& area = safe->GetTransform();
    toast = &OverScene(Label("", area, {0, -161}, {1100, 45}, 25, {1.0f, 0.88f, 0.6f, 1.0f}, TopCentre));
    toast->ReserveCharacters(ToastCharacters);
    comboLabel = &OverScene(Label("", area, {190, -195}, {360, 60}, 32, Gold, TopLeft));
    comboLabel->ReserveCharacters(ComboCharacters);
    damageLabel = &OverScene(Label("", area, {0, -115}, {210, 42}, 25, {1.0f, 0.38f, 0.26f, 1.0f}));
    damageLabel->ReserveCharacters(AmountCharacters);
    for (LootLabel& entry : loot) {
        engine::TextLabel& label = OverScene(Label("", area, {0, 0}, {120, 38}, 23, Gold));
        label.ReserveCharacters(AmountCharacters);
        label.Object().SetActive(false);
        entry = LootLabel{&label, engine::Vec3(0.0f), 0.0f};
    }
}

// Only the disc takes hits, and its hit test is its circle: every press inside it reaches the stick,
// none outside it does.
void CombatHud::BuildHelm() {
    engine::Transform& area = safe->GetTransform();
    NavalGraphic& disc = Graphic("Helm", area, BottomLeft, {150, 145}, {210, 210}, NavalShape::Disc,
                                 {0.02f, 0.1f, 0.14f, 0.65f}, 0);
    disc.SetRaycastTarget(true);
    engine::Transform& stick = disc.GetTransform();
    Ring("Helm Rim", stick, 210, 3, Gold.WithAlpha(Gold.a * 0.76f));
    Ring("Compass", stick, 174, 1, {0.34f, 0.67f, 0.72f, 0.45f});
    Icon("Compass Marks", stick, {0, 0}, {185, 185}, NavalIcon::Compass, {0.6f, 0.77f, 0.75f, 0.6f});
    NavalGraphic& knob = Graphic("Handle", stick, Centre, {0, 0}, {82, 82}, NavalShape::Disc, Navy, 0);
    Ring("Handle Rim", knob.GetTransform(), 82, 4, Gold);
    Icon("Helm Wheel", knob.GetTransform(), {0, 0}, {49, 49}, NavalIcon::Helm, Pale);
    MobileHelm& control = disc.Object().AddComponent<MobileHelm>();
    control.handle = &knob.Rect();
    control.radius = HelmRadius;
    helm = &control;
    OverScene(Label("항해", area, {150, 22}, {150, 26}, 20, {0.72f, 0.83f, 0.8f, 1.0f}, BottomLeft));
}

void CombatHud::BuildActionButtons() {
    engine::Transform& area = safe->GetTransform();
    engine::Transform& skill =
        RoundButton("Skill", area, BottomRight, {-126, 137}, 190, Gold, Command(&NavalCombat::Skill))
            .GetTransform();
    Icon("Dragon Cannon", skill, {0, 30}, {76, 70}, NavalIcon::Burst, {1.0f, 0.8f, 0.39f, 1.0f});
    skillLabel = &Label("", skill, {0, -41}, {164, 66}, 24, Pale);
    skillArc = &Ring("Skill Charge", skill, 174, 4, {1.0f, 0.82f, 0.4f, 1.0f});

    engine::Transform& dash =
        RoundButton("Dash", area, BottomRight, {-310, 109}, 136, Cyan, Command(&NavalCombat::Dash))
            .GetTransform();
    Icon("Dash Wake", dash, {0, 23}, {50, 45}, NavalIcon::Dash, Cyan);
    dashLabel = &Label("", dash, {0, -29}, {119, 52}, 22, Pale);
    dashArc = &Ring("Dash Charge", dash, 122, 3, Cyan);
}

// Hidden until a boss is present.
void CombatHud::BuildBossBar() {
    engine::LayoutRect& plate = Plate("Boss Hull", safe->GetTransform(), TopCentre, {0, -224}, {620, 64}, 25);
    bossTitle = &Label("", plate.GetTransform(), {0, 11}, {560, 28}, 23, {1.0f, 0.55f, 0.38f, 1.0f});
    NavalGraphic& track = Graphic("Boss Track", plate.GetTransform(), Centre, {0, -16}, {574, 8},
                                  NavalShape::Rounded, {0.23f, 0.09f, 0.07f, 1.0f}, 4);
    bossFill = &Fill(track.Rect(), {1.0f, 0.28f, 0.16f, 1.0f});
    bossBar = &plate.Object();
    plate.Object().SetActive(false);
}

}  // namespace Korvane
