#pragma once
// The battle's whole screen interface, built in code by Initialize: the canvas fitted to the safe
// area, the stage plate with the hull bar, the clock, the tier line, the war chest, the pause button,
// the toast, combo and damage texts, the pooled loot labels, the touch stick, the skill and dash
// buttons and the boss bar, then the workshop, the operations panel, the cinematic overlay and the
// result screen, each from the same small layout kit so every panel and button looks and feels alike.
//
// The HUD only reads the controller; its buttons call the controller's commands and leave every guard
// (pause, cinematics, cooldowns) to it. The tree is built once and lives as long as the scene.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/screen.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/text_label.h"
#include "hud/loot_label.h"
#include "hud/mobile_helm.h"
#include "hud/naval_graphic.h"

namespace Korvane {

class NavalCombat;

class CombatHud final : public engine::Behaviour {
public:
    static constexpr int LootPoolSize = 32;

    // Once, by the controller after it has built the world.
    void Initialize(NavalCombat* battle, std::shared_ptr<engine::Font> korean);
    // Fits "Safe Area" to the screen's current safe area.
    void ApplySafeArea();

    // The touch stick; null before Initialize.
    MobileHelm* Helm() const { return helm.Get(); }

private:
    friend class CombatHudProbe;  // tests reach the built elements through it

    using Action = std::function<void()>;
    using Vec2 = engine::Vec2;
    using Color = engine::Color;

    // --- Palette -----------------------------------------------------------------------------------
    static constexpr Color Gold{0.88f, 0.71f, 0.39f, 1.0f};
    static constexpr Color Pale{0.95f, 0.92f, 0.8f, 1.0f};
    static constexpr Color Cyan{0.38f, 0.88f, 0.92f, 1.0f};
    static constexpr Color Navy{0.025f, 0.095f, 0.13f, 0.94f};

    // --- Layout kit: every element has its pivot at its centre and is placed by its centre's offset
    // from an anchor point of its parent --------------------------------------------------------------
    // Anchors that differ stretch the rectangle over their box, overriding position and size.
    static engine::LayoutRect& Rect(const std::string& name, engine::Transform& parent, Vec2 anchorMin,
                                    Vec2 anchorMax, Vec2 position, Vec2 size);
    engine::TextLabel& Label(const std::string& text, engine::Transform& parent, Vec2 position, Vec2 size,
                             int points, Color color, Vec2 anchor = Vec2(0.5f)) const;
    // A gold-rimmed navy panel; returns the rim, so later children draw over the enamel.
    static engine::LayoutRect& Plate(const std::string& name, engine::Transform& parent, Vec2 anchor,
                                     Vec2 position, Vec2 size, float cornerRadius);
    // Makes the rectangle's shape a button with the HUD's tints and press feel.
    static engine::Button& WireButton(engine::LayoutRect& rect, Action action);
    static NavalGraphic& Icon(const std::string& name, engine::Transform& parent, Vec2 position, Vec2 size,
                              NavalIcon icon, Color color);
    // Flat (bottom = colour) and no hit-test target until the caller says otherwise.
    static NavalGraphic& Graphic(const std::string& name, engine::Transform& parent, Vec2 anchor,
                                 Vec2 position, Vec2 size, NavalShape shape, Color color, float cornerRadius);
    // A rounded fill stretched over the track; the read-outs narrow it by its maximum anchor.
    static engine::LayoutRect& Fill(engine::LayoutRect& track, Color color);
    static engine::Button& RoundButton(const std::string& name, engine::Transform& parent, Vec2 anchor,
                                       Vec2 position, float diameter, Color accent, Action action);
    static NavalGraphic& Ring(const std::string& name, engine::Transform& parent, float diameter,
                              float thickness, Color color);

    // --- Battle screen -------------------------------------------------------------------------------
    void BuildCanvas();
    void EnsureEventSystem();
    void BuildStagePlate();
    void BuildStageClock();
    void BuildWarChest();
    void BuildPauseButton();
    void BuildFeedbackTexts();
    void BuildHelm();
    void BuildActionButtons();
    void BuildBossBar();
    // Runs a command of the controller, if it is still there.
    Action Command(void (NavalCombat::*command)());

    // --- Screens and read-outs that live in files of their own ---------------------------------------
    void BuildWorkshop();
    void BuildOperations();
    void BuildCinematics();
    // Null until the result screen is built.
    engine::SceneObject* FullOverlay(const std::string& name, const std::string& message, bool restart);
    void Refresh();

    engine::Handle<MobileHelm> helm;
    engine::Handle<NavalCombat> game;
    std::shared_ptr<engine::Font> font;
    engine::Handle<engine::LayoutRect> safe;  // "Safe Area": every battle element hangs under it
    engine::Handle<engine::LayoutRect> hullFill, bossFill;
    engine::Handle<engine::TextLabel> timeLabel, missionLabel, money, hullLabel, tierLabel, toast, skillLabel,
        dashLabel;
    engine::Handle<NavalGraphic> skillArc, dashArc;
    engine::Handle<NavalGraphic> pauseIcon;
    engine::Handle<engine::SceneObject> bossBar;
    engine::Handle<engine::SceneObject> result;
    engine::Handle<engine::TextLabel> comboLabel, damageLabel, bossTitle;
    std::array<LootLabel, LootPoolSize> loot;
    engine::PixelRect lastArea;  // the safe area last applied, screen pixels
};

}  // namespace Korvane
