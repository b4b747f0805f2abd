// The read-outs written from the controller's state, the toast counted in refresh ticks, the damage
// read-out with the hull bar's flash, and the pooled loot labels with the war chest's pulse.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "battle_hud.h"
#include "engine/ui/text_label.h"
#include "hud_expect.h"

using namespace engine;

namespace Korvane {
namespace {

// The bar's colours by hull share: HullLow below 0.3, HullHalf from there to below 0.6, and Cyan
// from 0.6 up.
constexpr Color HullLow{1.0f, 0.27f, 0.18f, 1.0f};
constexpr Color HullHalf{1.0f, 0.69f, 0.22f, 1.0f};
// The flash is blended over whichever of those colours the bar has at the time.
constexpr Color HullFlash{1.0f, 0.2f, 0.13f, 1.0f};
// Longer than the tick's 0.1 s, so every frame runs exactly one refresh tick.
constexpr float TickFrame = 0.15f;

// Protected members are enough here, since the case lambdas get the probe or the controller as an
// argument and do not reach into the fixture.
class CombatHudReadouts : public ::testing::Test {
protected:
    BattleHud battle;
    NavalCombat& combat() { return *battle.run.combat; }
    CombatHud& hud() { return *battle.hud; }
    NavalCombatProbe state() { return battle.run.Probe(); }
    // The reference points at the label's own text, so it should be compared at once and not kept
    // across a refresh.
    const std::string& Text(std::string_view field) {
        return battle.Element(field).GetComponent<TextLabel>()->Text();
    }
    LayoutRect& RectOf(std::string_view field) { return *battle.Element(field).GetComponent<LayoutRect>(); }
    NavalGraphic& HullFill() { return *battle.Element("hullFill").GetComponent<NavalGraphic>(); }
    // Frames of the battle standing still, so nothing but the HUD's clocks moves.
    void PausedFrames(int frames, float seconds = TickFrame) {
        // The pause stays on afterwards; a test that wants the battle to move again must clear it
        // itself.
        state().Paused() = true;
        battle.run.Steps(frames, seconds);
    }
};

TEST_F(CombatHudReadouts, EachLineReadsTheControllersState) {
    struct Case {
        const char* name;
        std::function<void(NavalCombatProbe)> set;
        const char* field;
        std::function<std::string(const NavalCombat&)> expected;
    };
    // The clock drops the fraction and has no hours: 75.9 s reads 01:15, 3599.9 s reads 59:59 and
    // 6000 s reads 100:00. Cooldowns round up instead, so 19.2 s reads 20 and 0.3 s reads 1, and a
    // skill still recharging never reads 0. The combo line appears from three on, or at a lower
    // count while overdrive runs.
    const Case cases[] = {
        {"mission", [](NavalCombatProbe p) { p.Kills() = 12, p.Elapsed() = 75.9f; }, "missionLabel",
         [](const NavalCombat& c) { return fmt::format("격파 12 / {} · 경과 01:15", c.EnemyQuota() + 1); }},
        {"last second of an hour", [](NavalCombatProbe p) { p.Elapsed() = 3599.9f; }, "missionLabel",
         [](const NavalCombat& c) { return fmt::format("격파 0 / {} · 경과 59:59", c.EnemyQuota() + 1); }},
        {"a hundred minutes", [](NavalCombatProbe p) { p.Elapsed() = 6000.0f; }, "missionLabel",
         [](const NavalCombat& c) { return fmt::format("격파 0 / {} · 경과 100:00", c.EnemyQuota() + 1); }},
        {"ships left", [](NavalCombatProbe) {}, "timeLabel",
         [](const NavalCombat& c) { return fmt::format("잔여 {}척", c.RemainingEnemies()); }},
        {"gold", [](NavalCombatProbe p) { p.Gold() = 1234; }, "money",
         [](const NavalCombat&) { return std::string("1234 냥"); }},
        {"hull rounds halves up", [](NavalCombatProbe p) { p.Hull() = 150.5f; }, "hullLabel",
         [](const NavalCombat& c) {
             // Adding a half and taking the floor sends halves up, as the hull line does: 150.5
             // reads 151, where rounding to even would give 150.
             return fmt::format("선체 내구도  151 / {}", static_cast<int>(std::floor(c.MaxHull() + 0.5f)));
         }},
        {"tier line", [](NavalCombatProbe p) { p.Kills() = 4; }, "tierLabel",
         [](const NavalCombat& c) {
             return fmt::format("기본 코르반 · 포탄 {}등급 · 격파 4", c.ProjectileGrade());
         }},
        {"skill recharging", [](NavalCombatProbe p) { p.SkillCooldown() = 19.2f; }, "skillLabel",
         [](const NavalCombat&) { return std::string("용포\n<size=20>20초</size>"); }},
        {"skill ready", [](NavalCombatProbe p) { p.SkillCooldown() = 0.0f; }, "skillLabel",
         [](const NavalCombat&) { return std::string("용포 일제사격\n<size=18>준비 완료</size>"); }},
        {"dash recharging", [](NavalCombatProbe p) { p.DashCooldown() = 0.3f; }, "dashLabel",
         [](const NavalCombat&) { return std::string("돌진\n<size=19>1초</size>"); }},
        {"dash ready", [](NavalCombatProbe p) { p.DashCooldown() = 0.0f; }, "dashLabel",
         [](const NavalCombat&) { return std::string("돌진\n<size=17>준비 완료</size>"); }},
        {"combo of two", [](NavalCombatProbe p) { p.Combo() = 2; }, "comboLabel",
         [](const NavalCombat&) { return std::string(); }},
        {"combo of three", [](NavalCombatProbe p) { p.Combo() = 3; }, "comboLabel",
         [](const NavalCombat&) { return std::string("x3  연속 격파"); }},
        {"overdrive with a small combo",
         [](NavalCombatProbe p) { p.Combo() = 1, p.OverdriveRemaining() = 2; }, "comboLabel",
         [](const NavalCombat&) { return std::string("<color=#70F2FF>포격 폭주</color>  x1"); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The probe is passed by value, but its writes still reach the controller that the refresh
        // reads.
        test.set(state());
        battle.Probe().Refresh();
        EXPECT_EQ(Text(test.field), test.expected(combat()));
        // These values feed lines that more than one case checks, so they go back to zero. The 12
        // kills of the first case would otherwise show in the next, which expects 0.
        state().Kills() = 0, state().Elapsed() = 0, state().Combo() = 0, state().OverdriveRemaining() = 0;
    }
}

TEST_F(CombatHudReadouts, TheHullBarNarrowsAndChangesColourAtItsThresholds) {
    struct Case {
        float share;
        Color colour;
    };
    // Each threshold belongs to the band above it: 0.29 is still low and 0.3 is already half. A
    // share of 1.5 checks that the width stops at the full bar.
    const Case cases[] = {{0.0f, HullLow}, {0.29f, HullLow}, {0.3f, HullHalf}, {0.59f, HullHalf},
                          {0.6f, Cyan},    {1.0f, Cyan},     {1.5f, Cyan}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.share);
        state().Hull() = test.share * combat().MaxHull();
        battle.Probe().Refresh();
        EXPECT_NEAR(RectOf("hullFill").AnchorMax().x, std::min(test.share, 1.0f), 1e-5f);
        // Only the horizontal anchor follows the hull; the fill keeps its full height.
        EXPECT_FLOAT_EQ(RectOf("hullFill").AnchorMax().y, 1.0f);
        ExpectColor(HullFill().GetColor(), test.colour);
        ExpectColor(HullFill().bottom, test.colour);
    }
}

TEST_F(CombatHudReadouts, TheBossBarShowsWhileTheFlagshipSailsWithItsHullAndPhase) {
    SceneObject& bar = battle.Element("bossBar");
    battle.Probe().Refresh();
    EXPECT_FALSE(bar.ActiveSelf());
    // An enemy already in the controller's list is dressed up as the flagship, so no boss has to
    // be spawned. Boss() points into that list, and the loop changes the hull through the same
    // object.
    Enemy& flagship = state().Enemies().front();
    flagship.alive = true;
    flagship.maxHp = 1000.0f;
    state().Boss() = &flagship;
    struct Case {
        float hp;
        const char* phase;
    };
    // The three values are 100%, 50% and 20% of the hull, one inside each phase; the exact points
    // where the phase changes are not pinned down here.
    for (const Case test : {Case{1000.0f, "집중 포격"}, Case{500.0f, "포대 개방"}, Case{200.0f, "광폭화"}}) {
        SCOPED_TRACE(test.phase);
        flagship.hp = test.hp;
        battle.Probe().Refresh();
        EXPECT_TRUE(bar.ActiveSelf());
        EXPECT_NEAR(RectOf("bossFill").AnchorMax().x, test.hp / 1000.0f, 1e-6f);
        EXPECT_EQ(Text("bossTitle"), fmt::format("{} · {}", combat().StageData()->BossShipName, test.phase));
    }
    // Boss() still points at the flagship, so this shows that a sunken one hides the bar even
    // before the pointer is cleared.
    flagship.alive = false;
    battle.Probe().Refresh();
    EXPECT_FALSE(bar.ActiveSelf());
    state().Boss() = nullptr;
}

TEST_F(CombatHudReadouts, ARechargeArcGrowsToAFullRingWhenReady) {
    const float recharge = combat().SkillRechargeSeconds();
    struct Case {
        float left;
        float progress;
    };
    // Progress is one minus the share of the recharge still left: 0.96 left gives 0.04. A cooldown
    // of twice the recharge would give -1 and must be held at 0.
    for (const Case test : {Case{0.0f, 1.0f}, Case{0.5f * recharge, 0.5f}, Case{0.96f * recharge, 0.04f},
                            Case{2.0f * recharge, 0.0f}}) {
        state().SkillCooldown() = test.left;
        // Scales the dash cooldown to the same share of its own recharge time, so one expected
        // progress serves both arcs.
        state().DashCooldown() = test.left * combat().DashRechargeSeconds() / recharge;
        battle.Probe().Refresh();
        EXPECT_NEAR(battle.Element("skillArc").GetComponent<NavalGraphic>()->Progress(), test.progress,
                    1e-5f);
        EXPECT_NEAR(battle.Element("dashArc").GetComponent<NavalGraphic>()->Progress(), test.progress, 1e-5f);
    }
}

TEST_F(CombatHudReadouts, ALaterToastReplacesTheFirstAndLastsThirtyOneTicksFromItself) {
    hud().Notify("첫 소식");
    PausedFrames(5);
    EXPECT_EQ(Text("toast"), "첫 소식");
    // The first toast has used up five ticks by now. Had the second inherited that count, it would
    // be gone before the thirty ticks below are over. Its text is also checked before any frame
    // runs, since Notify writes it at once.
    hud().Notify("둘째 소식");
    EXPECT_EQ(Text("toast"), "둘째 소식");
    PausedFrames(30);
    EXPECT_EQ(Text("toast"), "둘째 소식");
    PausedFrames(1);
    EXPECT_EQ(Text("toast"), "");
}

TEST_F(CombatHudReadouts, TicksAreAtLeastATenthOfASecondApartAndGoOnWhilePaused) {
    hud().Notify("소식");
    // Sixty frames of a sixtieth: one tick every seven frames at most, so about nine ticks.
    PausedFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(Text("toast"), "소식");
    // These frames alone bring 31 ticks, enough to clear the toast however many ran before. That
    // it clears at all shows the ticks go on during the pause.
    PausedFrames(31);
    EXPECT_EQ(Text("toast"), "");
    EXPECT_EQ(battle.Element("pauseIcon").GetComponent<NavalGraphic>()->Icon(), NavalIcon::Play);

    // A two-second hitch is one tick, not twenty made up over the frames after it.
    hud().Notify("소식");
    PausedFrames(1, 2.0f);
    PausedFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(Text("toast"), "소식");
}

TEST_F(CombatHudReadouts, DamageShowsRoundedUpAndFlashesTheHullBarAtTheNextTick) {
    struct Case {
        float amount;
        const char* text;
    };
    // Amounts round up, so a scratch of 0.2 shows as 1, while a plain zero stays 0.
    for (const Case test : {Case{0.2f, "피격  -1"}, Case{0.0f, "피격  -0"}, Case{12.2f, "피격  -13"}}) {
        SCOPED_TRACE(test.text);
        // A full hull makes Cyan the base colour, against which the flash is measured.
        state().Hull() = combat().MaxHull();
        battle.Probe().Refresh();
        hud().DamageFeedback(test.amount);
        EXPECT_EQ(Text("damageLabel"), test.text);
        // DamageFeedback writes the text at once but leaves the bar alone; the colour changes only
        // with the tick in the next frame.
        ExpectColor(HullFill().GetColor(), Cyan);
        PausedFrames(1, 0.1f);
        // 0.6 s left: the full flash.
        ExpectColor(HullFill().GetColor(), HullFlash);
        // The flash has a strength of twice the seconds left, capped at 1: 0.6 s gives the full
        // colour and 0.15 s gives 0.3. It runs down although the battle is paused.
        PausedFrames(1, 0.45f);
        // 0.15 s left: 0.3 of the way from the base to the flash.
        ExpectColor(HullFill().GetColor(),
                    {Cyan.r + (HullFlash.r - Cyan.r) * 0.3f, Cyan.g + (HullFlash.g - Cyan.g) * 0.3f,
                     Cyan.b + (HullFlash.b - Cyan.b) * 0.3f, 1.0f});
        EXPECT_EQ(Text("damageLabel"), test.text);
        // Longer than the 0.15 s left, so text and flash both end and the next case starts from a
        // plain bar.
        PausedFrames(1, 0.2f);
        EXPECT_EQ(Text("damageLabel"), "");
        ExpectColor(HullFill().GetColor(), Cyan);
    }
}

TEST_F(CombatHudReadouts, LootLabelsAreUsedInRotationAndTheOldestIsTakenOver) {
    const auto& loot = battle.Probe().Loot();
    // One call for each entry fills the pool, and using the index as the amount lets a label's
    // text tell which call wrote it.
    for (int i = 0; i < CombatHud::LootPoolSize; ++i) hud().PopLoot({static_cast<float>(i), 0, 0}, i);
    for (const LootLabel& entry : loot) EXPECT_TRUE(entry.label->Object().ActiveSelf());
    // One call more than the pool holds wraps round to entry 0, with a new text and a full life of
    // 0.75 s, while entry 1 keeps its "+1". The stored point lies 2 units above the one given, so
    // a height of 1 becomes 3.
    hud().PopLoot({100, 1, 5}, 7);
    EXPECT_EQ(loot[0].label->Text(), "+7");
    EXPECT_FLOAT_EQ(loot[0].life, 0.75f);
    EXPECT_EQ(loot[0].point, Vec3(100, 3, 5));
    EXPECT_EQ(loot[1].label->Text(), "+1");
    EXPECT_FLOAT_EQ(battle.Probe().MoneyPulse(), 1.0f);
}

TEST_F(CombatHudReadouts, ALootLabelRisesFadesAndGoesIdleAndStandsStillWhilePaused) {
    const auto& loot = battle.Probe().Loot();
    const Vec3 point = combat().Player()->Position();
    hud().PopLoot(point, 5);
    TextLabel& label = *loot[0].label;
    // Leaves 0.5 s of the 0.75 s life. Four times that is 2, capped at 1, so the label is still
    // opaque and only its rise has begun.
    battle.run.Steps(1, 0.25f);
    const Vec2 first = label.Rect().AnchoredPosition();
    EXPECT_FLOAT_EQ(label.Tint().a, 1.0f);
    // Asking for the vertices settles any layout still due, so the count read next is a fair base
    // for the comparison after the fade.
    label.Vertices();
    const int rebuilds = label.RebuildCount();
    battle.run.Steps(1, 0.35f);
    // 0.15 s left: risen 0.35 s × 54 more and fading at 4 × life, through the tint, so neither the rise
    // nor the fade lays the text out again.
    EXPECT_NEAR(label.Rect().AnchoredPosition().y - first.y, 0.35f * 54.0f, 0.5f);
    EXPECT_NEAR(label.Tint().a, 0.6f, 1e-4f);
    // The text's own colour stays Gold; the fade is in the tint alone.
    ExpectColor(label.GetColor(), Gold);
    label.Vertices();
    EXPECT_EQ(label.RebuildCount(), rebuilds);

    const Vec2 before = label.Rect().AnchoredPosition();
    // Neither position nor life moves during the pause, unlike the toast and the damage flash,
    // which go on counting.
    PausedFrames(3, 0.1f);
    EXPECT_EQ(label.Rect().AnchoredPosition(), before);
    EXPECT_FLOAT_EQ(loot[0].life, 0.15f);
    state().Paused() = false;
    // With 0.15 s left, this frame outlasts the label and its object goes inactive.
    battle.run.Steps(1, 0.2f);
    EXPECT_FALSE(label.Object().ActiveSelf());
}

TEST_F(CombatHudReadouts, TheWarChestPopsAndShrinksBackWithinAFifthOfASecond) {
    TextLabel& money = *battle.Element("money").GetComponent<TextLabel>();
    hud().PopLoot({0, 0, 0}, 3);
    // The pulse starts at 1 and loses 5 a second, so after 0.1 s it is 0.5 and the scale is 1 +
    // 0.09 × 0.5 = 1.045. Another 0.1 s brings it to 0 and the scale back to 1.
    battle.run.Steps(1, 0.1f);
    EXPECT_NEAR(money.GetTransform().LocalScale().x, 1.0f + 0.09f * 0.5f, 1e-5f);
    battle.run.Steps(1, 0.1f);
    EXPECT_NEAR(money.GetTransform().LocalScale().y, 1.0f, 1e-6f);
}

TEST_F(CombatHudReadouts, ANewSafeAreaIsFittedOnTheNextFrameAlsoWhilePaused) {
    state().Paused() = true;
    // An inset of 80 pixels on a screen 1600 wide puts the left anchor at 80 / 1600 = 0.05.
    Screen::SetSafeArea({80, 0, 1440, 900});
    battle.run.Steps(1);
    EXPECT_EQ(battle.Probe().LastArea(), (PixelRect{80, 0, 1440, 900}));
    EXPECT_NEAR(RectOf("safe").AnchorMin().x, 0.05f, 1e-6f);
    // The safe area is set on Screen itself and not on this fixture, so the full screen is put
    // back for the tests that run after this one.
    Screen::SetSafeArea({0, 0, 1600, 900});
}

}  // namespace
}  // namespace Korvane
