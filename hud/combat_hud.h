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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/screen.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/text_label.h"
#include "hud/hud_text.h"
#include "hud/loot_label.h"
#include "hud/mobile_helm.h"
#include "hud/naval_graphic.h"
#include "rules/naval_enums.h"

namespace engine {
class FlatImage;
class Texture;
class TextureImage;
}  // namespace engine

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

    // --- Feedback the controller pushes in -------------------------------------------------------------
    // A toast that replaces any other and is cleared at the 31st refresh tick after this call.
    void Notify(std::string_view message);
    // Hull damage after the shields, shown rounded up for 0.7 s of frame time; the hull bar flashes.
    void DamageFeedback(float amount);
    // A gold label floating up from two metres above a world point, and the war chest's pulse.
    void PopLoot(engine::Vec3 point, int amount);

    // --- Cinematics and the end of the battle --------------------------------------------------------
    // 0 when the opening starts, then its share run after every step; below 0 when it ends.
    void SetOpening(float progress);
    void SetBossIntro(bool visible);
    // The intro's share run, 0..1; scales the portrait while it shows.
    void SetBossIntroProgress(float progress);
    void SetCommanderPortrait(std::shared_ptr<engine::Texture> texture);
    // After the campaign was saved.
    void ShowResult();

    // --- Workshop and tactics --------------------------------------------------------------------------
    // Refused after the end and while a tactic choice is open.
    void ShowWorkshop(bool visible);
    // After the controller has paused, set the choice open and released the stick.
    void ShowTactics();
    void HideTactics();

protected:
    void Update() override;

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
    // The soft halo under text that stands over the open scene.
    static constexpr Color Shade{0.0f, 0.02f, 0.03f, 0.85f};

    // --- Layout kit: every element has its pivot at its centre and is placed by its centre's offset
    // from an anchor point of its parent --------------------------------------------------------------
    // Anchors that differ stretch the rectangle over their box, overriding position and size.
    static engine::LayoutRect& Rect(const std::string& name, engine::Transform& parent, Vec2 anchorMin,
                                    Vec2 anchorMax, Vec2 position, Vec2 size);
    engine::TextLabel& Label(const std::string& text, engine::Transform& parent, Vec2 position, Vec2 size,
                             int points, Color color, Vec2 anchor = Vec2(0.5f)) const;
    // For a label with no panel behind it: a dark halo keeps it readable over a bright island.
    static engine::TextLabel& OverScene(engine::TextLabel& label);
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
    void BuildMeshes();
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
    engine::SceneObject* FullOverlay(const std::string& name, const std::string& message, bool restart);
    void Refresh();
    void RefreshWorkshop();
    void RefreshOperations();
    void ShowCinematic(bool visible);
    static NavalIcon TacticIcon(NavalTactic tactic);
    // The per-frame steps of the read-outs.
    void AnimateLoot();
    void CountDownDamage();
    void TickRefresh();
    // A world point in the local units of "Safe Area", from its centre, through the main camera.
    std::optional<Vec2> SafeAreaPoint(engine::Vec3 world) const;
    // A plain colour over the rectangle.
    static engine::FlatImage& Flat(engine::LayoutRect& rect, Color color, bool catchesTouches);
    // A full-screen flat backdrop on the parent that catches every touch.
    static engine::LayoutRect& Backdrop(const std::string& name, engine::Transform& parent, Color color);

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
    engine::Handle<engine::TextLabel> comboLabel, damageLabel, bossTitle, resultButtonLabel;
    std::array<LootLabel, LootPoolSize> loot;
    int lootCursor = 0;          // counts pops; the pool is used in rotation
    float nextRefresh = 0.0f;    // unscaled time of the next refresh tick
    float toastTime = 0.0f;      // counted down by 0.1 a refresh tick
    float damageTime = 0.0f;     // seconds of frame time
    float moneyPulse = 0.0f;     // 0..1, unscaled time
    engine::PixelRect lastArea;  // the safe area last applied, screen pixels

    // Cinematic overlay.
    engine::Handle<engine::SceneObject> cinematicOverlay, portraitPanel;
    engine::Handle<engine::CanvasGroup> cinematicGroup;
    engine::Handle<engine::TextLabel> cinematicKicker, cinematicTitle, cinematicDescription, commanderName;
    engine::Handle<engine::TextureImage> portraitImage;
    std::vector<engine::Handle<engine::CanvasGroup>> battleChrome;  // hidden while a cinematic plays

    // Operations.
    engine::Handle<engine::SceneObject> tacticsPanel, objectivePanel;
    engine::Handle<engine::TextLabel> loadoutLabel, objectiveText, formationText, tacticsTitle;
    std::array<engine::Handle<engine::TextLabel>, 3> tacticTitles, tacticDescriptions, tacticRanks;
    std::array<engine::Handle<NavalGraphic>, 3> tacticIcons;
    engine::Handle<engine::LayoutRect> objectivePointer;

    // Workshop.
    engine::Handle<engine::SceneObject> workshop, newCampaignConfirm;
    engine::Handle<engine::TextLabel> workshopGold, evolutionLabel, workshopHint, repairPrice;
    engine::Handle<engine::Button> repairButton;
    std::array<engine::Handle<engine::TextLabel>, 6> moduleLabels, modulePrices;
    std::array<engine::Handle<engine::Button>, 6> moduleButtons;
    std::array<KeptText<std::array<int, 2>>, 6> moduleEffects;
    std::array<KeptText<std::array<int, 4>>, 6> blockReasons;
};

}  // namespace Korvane
