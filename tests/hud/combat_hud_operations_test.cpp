// The operations side of the battle screen: the tactic cards the controller opens and closes, the
// formation and loadout lines, and the objective panel with its pointer.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "battle_hud.h"
#include "engine/render/camera.h"
#include "engine/ui/text_label.h"
#include "hud_expect.h"

using namespace engine;

namespace Korvane {
namespace {

// The members are public because the case tables below hold lambdas that reach them through a
// CombatHudOperations&. Each test body is a class derived from this fixture, and C++ refuses a
// derived class protected members reached through a reference to the base.
class CombatHudOperations : public ::testing::Test {
public:
    BattleHud battle;
    NavalCombat& combat() { return *battle.run.combat; }
    // The probe comes back by value, yet what is assigned through it lands in the controller, so a
    // fresh one can be taken for every write.
    NavalCombatProbe state() { return battle.run.Probe(); }
    CombatHud& hud() { return *battle.hud; }
    // The result of GetComponent is dereferenced unchecked, so the field must name an element
    // whose object carries a TextLabel.
    TextLabel& LabelOf(std::string_view field) { return *battle.Element(field).GetComponent<TextLabel>(); }
    SceneObject& Panel() { return battle.Element("tacticsPanel"); }
    // The press goes through the button's own click event, so a test that uses it also covers the
    // wiring from card to controller. Slots count from 0, and the cards are found by object name,
    // "Tactic 0" to "Tactic 2", which ties this helper to those names.
    void PressCard(int slot) {
        battle.run.Scene().Find("Tactic " + std::to_string(slot))->GetComponent<Button>()->OnClick().Invoke();
    }
};

TEST(CombatHudTacticIcon, EachTacticHasItsEmblem) {
    // Two tactics share the Burst emblem, and the cast value 9, which is none of the tactics
    // listed here, must fall back to Burst too.
    const std::pair<NavalTactic, NavalIcon> table[] = {
        {NavalTactic::Fire, NavalIcon::Burst},           {NavalTactic::Storm, NavalIcon::Burst},
        {NavalTactic::Broadside, NavalIcon::Cannon},     {NavalTactic::Ram, NavalIcon::Dash},
        {NavalTactic::Guard, NavalIcon::Ship},           {NavalTactic::Frost, NavalIcon::Compass},
        {static_cast<NavalTactic>(9), NavalIcon::Burst},
    };
    // The tactic's number is streamed into the message because the loop sets no trace, so a
    // failing row can still be told apart.
    for (const auto& [tactic, icon] : table)
        EXPECT_EQ(CombatHudProbe::TacticIconOf(tactic), icon) << static_cast<int>(tactic);
}

TEST_F(CombatHudOperations, AnOfferFillsTheCardsInTheTacticsColoursOverEverything) {
    // Checked first, so that the panel found open below was opened by ShowTactics.
    EXPECT_FALSE(Panel().ActiveSelf());
    // The title counts the choice being made, not those behind it: two made gives "3 / 3", and
    // none made gives "1 / 3" in the next test.
    state().ChoicesMade() = 2;
    // With Guard already at rank 1, its card must promise rank 2, while the two tactics still at
    // rank 0 promise rank 1. Guard is offered in slot 1, hence the slot == 1 case in the loop.
    state().Tactics()[static_cast<size_t>(NavalTactic::Guard)] = 1;
    state().TacticOffers() = {NavalTactic::Ram, NavalTactic::Guard, NavalTactic::Frost};
    hud().ShowTactics();
    EXPECT_TRUE(Panel().ActiveSelf());
    // The panel must be the last child of the safe area to lie over its siblings, so the test
    // compares the last child's object with the panel by address.
    const Transform& area = battle.Element("safe").GetTransform();
    EXPECT_EQ(&area.Child(area.ChildCount() - 1)->Object(), &Panel());
    EXPECT_EQ(LabelOf("tacticsTitle").Text(), "전술 보급 · 3 / 3");

    const CombatHudProbe probe = battle.Probe();
    const NavalIcon icons[] = {NavalIcon::Dash, NavalIcon::Ship, NavalIcon::Compass};
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        const NavalTactic tactic = combat().TacticOffer(slot);
        // Names, descriptions and colours are taken from the controller rather than written out,
        // so rewording a tactic does not break this test; only the emblems and the rank line are
        // spelled out.
        const Color colour = NavalCombat::TacticColor(tactic);
        EXPECT_EQ(probe.TacticTitle(slot)->Text(), NavalCombat::TacticNames[static_cast<size_t>(tactic)]);
        EXPECT_EQ(probe.TacticDescription(slot)->Text(), combat().TacticDescription(tactic));
        EXPECT_EQ(probe.TacticRank(slot)->Text(), slot == 1 ? "2단계로 확장" : "1단계 획득");
        EXPECT_EQ(probe.TacticIcon(slot)->Icon(), icons[slot]);
        ExpectColor(probe.TacticIcon(slot)->GetColor(), colour);
        // The graphic has a second colour, bottom, which is checked apart from GetColor so that an
        // emblem tinted in only one of the two fails.
        ExpectColor(probe.TacticIcon(slot)->bottom, colour);
        ExpectColor(probe.TacticRank(slot)->GetColor(), colour);
        // Only the emblem and the rank line take the tactic's colour.
        ExpectColor(probe.TacticTitle(slot)->GetColor(), Pale);
        ExpectColor(probe.TacticDescription(slot)->GetColor(), Cyan);
    }
}

TEST_F(CombatHudOperations, AChosenCardClosesThePanelThroughTheController) {
    // The offer is made on the controller, and the HUD is not called here, so the open panel shows
    // that the controller reached it.
    state().OfferTactics();
    ASSERT_TRUE(Panel().ActiveSelf());
    EXPECT_EQ(LabelOf("tacticsTitle").Text(), "전술 보급 · 1 / 3");
    // Read before the press, so the rank check does not depend on what the slot holds once the
    // choice is made.
    const NavalTactic offered = combat().TacticOffer(2);
    PressCard(2);
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_EQ(combat().TacticsChosen(), 1);
    EXPECT_EQ(combat().TacticRank(offered), 1);
}

TEST_F(CombatHudOperations, ACardPressedWithNoOfferOpenLeavesThePanelAsItIs) {
    // ShowTactics only opens the panel and makes no offer in the controller. The press then finds
    // nothing to choose: the count stays at 0 and the panel stays open until HideTactics closes
    // it.
    hud().ShowTactics();
    PressCard(0);
    EXPECT_TRUE(Panel().ActiveSelf());
    EXPECT_EQ(combat().TacticsChosen(), 0);
    hud().HideTactics();
    EXPECT_FALSE(Panel().ActiveSelf());
}

TEST_F(CombatHudOperations, TheLinesNameTheFormationTheLoadoutAndTheShield) {
    struct Case {
        float shield;
        const char* tail;
    };
    // The shield is rounded up, so 12.2 reads 13, and at zero its whole tail is left out,
    // separator included.
    for (const Case test : {Case{0.0f, ""}, Case{12.2f, " · 방벽 13"}}) {
        state().TacticalShield() = test.shield;
        battle.Probe().Refresh();
        EXPECT_EQ(LabelOf("formationText").Text(), "적 공세 · " + combat().FormationName());
        EXPECT_EQ(LabelOf("loadoutLabel").Text(),
                  fmt::format("전술 0/3 · {}{}", combat().TacticLoadout(), test.tail));
    }
}

TEST_F(CombatHudOperations, TheLinesStepAsideForTheWorkshopAndTheResult) {
    struct Case {
        const char* name;
        std::function<void(CombatHudOperations&)> cover;
        std::function<void(CombatHudOperations&)> uncover;
    };
    const Case cases[] = {
        {"the workshop", [](CombatHudOperations& t) { t.hud().ShowWorkshop(true); },
         [](CombatHudOperations& t) { t.hud().ShowWorkshop(false); }},
        {"the end", [](CombatHudOperations& t) { t.state().Ended() = true; },
         [](CombatHudOperations& t) { t.state().Ended() = false; }},
    };
    SceneObject& formation = battle.Element("formationText");
    SceneObject& loadout = battle.Element("loadoutLabel");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Cover and uncover run on the same HUD, so each case must undo exactly what it did or the
        // next one starts covered. The refresh after each step carries the changed state to the
        // two lines.
        test.cover(*this);
        battle.Probe().Refresh();
        EXPECT_FALSE(formation.ActiveSelf());
        EXPECT_FALSE(loadout.ActiveSelf());
        test.uncover(*this);
        battle.Probe().Refresh();
        EXPECT_TRUE(formation.ActiveSelf());
        EXPECT_TRUE(loadout.ActiveSelf());
    }
}

TEST_F(CombatHudOperations, TheObjectiveShowsOnlyWhileNothingCoversTheBattle) {
    struct Case {
        const char* name;
        std::function<void(CombatHudOperations&)> cover;
        std::function<void(CombatHudOperations&)> uncover;
    };
    // The "nothing" case is the control, showing both elements with the objective active. The
    // cards are uncovered by pressing one, which closes them through a real choice.
    const Case cases[] = {
        {"nothing", [](CombatHudOperations&) {}, [](CombatHudOperations&) {}},
        {"the workshop", [](CombatHudOperations& t) { t.hud().ShowWorkshop(true); },
         [](CombatHudOperations& t) { t.hud().ShowWorkshop(false); }},
        {"a cinematic", [](CombatHudOperations& t) { t.state().OpeningClock() = 3.0f; },
         [](CombatHudOperations& t) { t.state().OpeningClock() = 0.0f; }},
        {"the tactic cards", [](CombatHudOperations& t) { t.state().OfferTactics(); },
         [](CombatHudOperations& t) { t.PressCard(0); }},
        {"the end", [](CombatHudOperations& t) { t.state().Ended() = true; },
         [](CombatHudOperations& t) { t.state().Ended() = false; }},
    };
    SceneObject& panel = battle.Element("objectivePanel");
    SceneObject& pointer = battle.Element("objectivePointer");
    // Nothing covers the battle here, yet the panel stays hidden: an uncovered screen is not
    // enough without an active objective.
    battle.Probe().Refresh();
    EXPECT_FALSE(panel.ActiveSelf());
    state().ObjectiveActive() = true;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.cover(*this);
        battle.Probe().Refresh();
        // Wrapped in a string_view so that the characters are compared; two const char pointers
        // would be compared by address.
        const bool covered = std::string_view(test.name) != "nothing";
        EXPECT_EQ(panel.ActiveSelf(), !covered);
        EXPECT_EQ(pointer.ActiveSelf(), !covered);
        test.uncover(*this);
        battle.Probe().Refresh();
        EXPECT_TRUE(panel.ActiveSelf());
        EXPECT_TRUE(pointer.ActiveSelf());
    }
    state().ObjectiveActive() = false;
    battle.Probe().Refresh();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(pointer.ActiveSelf());
}

TEST_F(CombatHudOperations, TheObjectiveLineGivesSecondsDistanceAndProgressRoundedToEven) {
    struct Case {
        float seconds;
        float metres;
        float held;  // of the 3 seconds the signal asks for
        const char* figures;
        const char* percent;
    };
    // Seconds and metres round up: 7.4 reads 8, 37.2 reads 38 and 0.2 reads 1. The percentage
    // rounds to nearest with halves to even: 0.375 of 3 seconds is 12.5%, which reads 12, and 2 of
    // 3 is 66.7%, which reads 67.
    const Case cases[] = {
        {7.4f, 37.2f, 0.375f, "8초  · 38m", "12%"},
        {35.0f, 0.0f, 2.0f, "35초  · 0m", "67%"},
        {0.2f, 12.0f, 3.0f, "1초  · 12m", "100%"},
    };
    state().ObjectiveActive() = true;
    const Vec3 player = combat().Player()->Position();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.figures);
        state().ObjectiveClock() = test.seconds;
        // The offset runs along one axis at the player's height, so the distance is the metres
        // figure itself.
        state().ObjectivePoint() = player + Vec3(test.metres, 0.0f, 0.0f);
        state().HoldProgress() = test.held;
        battle.Probe().Refresh();
        EXPECT_EQ(LabelOf("objectiveText").Text(),
                  fmt::format("<color=#78F0D8>선택 · 봉화선 구조</color>  {}\n<size=19>{}  {} · 성공: "
                              "수리·용포 충전·폭주</size>",
                              test.figures, combat().ObjectiveInstruction(), test.percent));
    }
}

TEST_F(CombatHudOperations, ThePointerMarksTheObjectiveAndStaysInsideItsBand) {
    state().ObjectiveActive() = true;
    LayoutRect& pointer = *battle.Element("objectivePointer").GetComponent<LayoutRect>();
    const Vec3 player = combat().Player()->Position();
    const Camera& camera = *Camera::Main();

    // The objective is put on the player, while the expected position projects a point 3 units
    // higher: the pointer hangs above the objective rather than on it.
    state().ObjectivePoint() = player;
    battle.Probe().Refresh();
    const Vec3 screen = camera.WorldToScreenPoint(player + Vec3(0, 3, 0));
    // The reference screen: one unit a pixel, the safe area's centre at (800, 450).
    EXPECT_NEAR(pointer.AnchoredPosition().x, std::clamp(screen.x - 800.0f, -690.0f, 690.0f), 0.01f);
    // The vertical band is not symmetric, reaching 150 units below the centre but 170 above it.
    // The clamp in the expected value keeps the check valid wherever the camera puts the point.
    EXPECT_NEAR(pointer.AnchoredPosition().y, std::clamp(screen.y - 450.0f, -150.0f, 170.0f), 0.01f);

    // Far off either side, the pointer is pinned 110 units inside that edge, its height in the band.
    const Vec3 right = camera.GetTransform().Right();
    // The camera's right with its height dropped keeps the objective level with the player, and
    // normalizing again makes the factor of 400 a true distance.
    const Vec3 across = glm::normalize(Vec3(right.x, 0.0f, right.z));
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        state().ObjectivePoint() = player + 400.0f * side * across;
        battle.Probe().Refresh();
        EXPECT_NEAR(pointer.AnchoredPosition().x, 690.0f * side, 0.01f);
        EXPECT_GE(pointer.AnchoredPosition().y, -150.0f);
        EXPECT_LE(pointer.AnchoredPosition().y, 170.0f);
    }
}

}  // namespace
}  // namespace Korvane
