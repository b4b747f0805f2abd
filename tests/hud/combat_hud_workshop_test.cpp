// The workshop: the evolution line on the battle screen, the panel that pauses the battle, its repair
// and module cards read from the controller, and the new-campaign dialog.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "battle_hud.h"
#include "engine/core/runtime.h"
#include "engine/ui/text_label.h"
#include "hud_expect.h"

using namespace engine;

namespace Korvane {
namespace {

constexpr int ModuleCount = NavalBalance::ModuleCount;

// The helpers look elements up anew on each call and dereference them unchecked, so a wrong name
// crashes the test and does not fail it politely.
class CombatHudWorkshop : public ::testing::Test {
protected:
    BattleHud battle;
    NavalCombat& combat() { return *battle.run.combat; }
    // The probe is returned by value, but its accessors refer to the battle's own state, so
    // assigning through a temporary changes the running battle.
    NavalCombatProbe state() { return battle.run.Probe(); }
    CombatHud& hud() { return *battle.hud; }
    TextLabel& LabelOf(std::string_view field) { return *battle.Element(field).GetComponent<TextLabel>(); }
    SceneObject& Named(std::string_view name) { return *battle.run.Scene().Find(name); }
    // Runs the click handlers directly, with no pointer and no hit test. It therefore says nothing
    // about whether a player could reach the button.
    void Press(std::string_view button) { Named(button).GetComponent<Button>()->OnClick().Invoke(); }
    bool Open() { return battle.Element("workshop").ActiveSelf(); }
    // Unlike Open, this also requires the parents to be active, so the dialog counts as asking
    // only while it can be seen.
    bool Asking() { return battle.Element("newCampaignConfirm").ActiveInHierarchy(); }
};

TEST_F(CombatHudWorkshop, TheEvolutionLineNamesTheNextTierOrTheLastHull) {
    // State written through the probe does not show by itself. Refresh brings the read-outs up to
    // date without a tick.
    battle.Probe().Refresh();
    EXPECT_EQ(LabelOf("evolutionLabel").Text(),
              fmt::format("진화 0 / {} · {}해역", combat().NextEvolution(), combat().NextEvolutionStage()));
    // The line counts the levels of all modules together: five modules at 5 give the 25 expected
    // below.
    state().SetModules({5, 5, 5, 5, 5, 0});
    battle.Probe().Refresh();
    EXPECT_EQ(LabelOf("evolutionLabel").Text(),
              fmt::format("진화 25 / {} · {}해역", combat().NextEvolution(), combat().NextEvolutionStage()));
    // Tier 5 is the last hull, so there is no next evolution and the line has no numbers.
    state().Tier() = 5;
    battle.Probe().Refresh();
    EXPECT_EQ(LabelOf("evolutionLabel").Text(), "해신 코르반 · 최종 선체");
}

TEST_F(CombatHudWorkshop, TheShipyardOpensAPanelThatPausesAndReturnToSeaResumes) {
    EXPECT_FALSE(Open());
    Press("Shipyard");
    EXPECT_TRUE(Open());
    EXPECT_TRUE(combat().WorkshopOpen());
    EXPECT_TRUE(combat().Paused());
    EXPECT_EQ(LabelOf("workshopGold").Text(), fmt::format("군자금 {} 냥", combat().Gold()));
    EXPECT_EQ(LabelOf("workshopHint").Text(),
              fmt::format("7해역 · 개조 0 / {}회 · 부품 한도 {}단계\n전투 수입 0냥 · 최종 개조는 30해역 개방",
                          combat().CurrentUpgradeCap(), combat().CurrentRankCap()));
    // The panel takes every touch: the stick beneath stays still.
    battle.run.driver.PointerDown(0, {163, 145});
    battle.run.Steps(1);
    // The press was 13 pixels right of the stick's centre, which would steer 0.2 if the panel let
    // it through.
    EXPECT_EQ(hud().Helm()->Steering(), Vec2(0.0f));
    battle.run.driver.PointerUp(0, {163, 145});
    Press("Return to Sea");
    EXPECT_FALSE(Open());
    EXPECT_FALSE(combat().WorkshopOpen());
    EXPECT_FALSE(combat().Paused());
}

// A refusal must also leave the pause as it was, not only keep the panel closed.
TEST_F(CombatHudWorkshop, TheShipyardRefusesAfterTheEndAndDuringATacticChoice) {
    struct Case {
        const char* name;
        std::function<void(NavalCombatProbe)> set;
    };
    const Case cases[] = {{"ended", [](NavalCombatProbe p) { p.Ended() = true; }},
                          {"choosing a tactic", [](NavalCombatProbe p) { p.OpenTacticChoice(); }}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case needs an untouched battle, since neither state is undone afterwards.
        BattleHud fresh;
        test.set(fresh.run.Probe());
        // Read after the case is set up, because that alone may already have paused the battle.
        const bool paused = fresh.run.combat->Paused();
        fresh.run.Scene().Find("Shipyard")->GetComponent<Button>()->OnClick().Invoke();
        EXPECT_FALSE(fresh.Element("workshop").ActiveSelf());
        EXPECT_FALSE(fresh.run.combat->WorkshopOpen());
        EXPECT_EQ(fresh.run.combat->Paused(), paused);
    }
}

TEST_F(CombatHudWorkshop, TheRepairCaptionAndButtonFollowWhatTheControllerAllows) {
    struct Case {
        const char* name;
        int repairsUsed;
        float hullShare;
        int gold;
        const char* caption;  // null: the price line
        bool enabled;
    };
    // Each refused row has a single obstacle and is fine otherwise, so the caption can only come
    // from that one. Too little gold keeps the price line, and there only the grey text and the
    // disabled button show the refusal.
    const Case cases[] = {
        {"no repairs left", 2, 0.2f, 100000, "수리 기회 소진", false},
        {"hull too full", 0, 1.0f, 100000, "선체 상태 양호", false},
        {"too little gold", 1, 0.2f, 0, nullptr, false},
        {"a repair to buy", 0, 0.2f, 100000, nullptr, true},
    };
    hud().ShowWorkshop(true);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // All three values are written for every row, so nothing carries over from the row before.
        state().RepairsThisRun() = test.repairsUsed;
        state().Hull() = test.hullShare * combat().MaxHull();
        state().Gold() = test.gold;
        battle.Probe().Refresh();
        const std::string caption =
            test.caption
                ? test.caption
                : fmt::format("수리 {}회 · {}냥", combat().RepairsRemaining(), combat().RepairCost());
        EXPECT_EQ(LabelOf("repairPrice").Text(), caption);
        EXPECT_EQ(battle.Element("repairButton").GetComponent<Button>()->Interactable(), test.enabled);
        ExpectColor(LabelOf("repairPrice").GetColor(), test.enabled ? Pale : Dimmed);
    }
    // This relies on the last row of the table, which leaves a repair that can be bought. A row
    // added after it would have to do the same.
    const float before = combat().Hull();
    Press("Repair Hull");
    EXPECT_GT(combat().Hull(), before);
    // The read-outs follow at once, without waiting for a tick.
    EXPECT_EQ(LabelOf("workshopGold").Text(), fmt::format("군자금 {} 냥", combat().Gold()));
    // Searching backwards from position 0 finds only a match at the very start, so this is a
    // prefix test. The hull is cut to a whole number, as in the label.
    EXPECT_EQ(LabelOf("hullLabel")
                  .Text()
                  .rfind(fmt::format("선체 내구도  {} /", static_cast<int>(combat().Hull())), 0),
              0u);
}

TEST_F(CombatHudWorkshop, ModuleCardsShowLevelEffectAndPriceOrWhyNot) {
    hud().ShowWorkshop(true);
    state().Gold() = 0;
    // Slot 0 is at its highest level and the others at zero, so one pass covers both a finished
    // module and modules still to be bought.
    state().SetModules({NavalBalance::MaxRank, 0, 0, 0, 0, 0});
    battle.Probe().Refresh();
    for (int slot = 0; slot < ModuleCount; ++slot) {
        SCOPED_TRACE(slot);
        const auto module = static_cast<NavalModule>(slot);
        EXPECT_EQ(battle.Probe().ModuleLabel(slot)->Text(),
                  fmt::format("<color=#FFE1A0>{} / 20단계</color>\n{}", combat().ModuleLevel(module),
                              combat().ModuleEffect(module)));
        // An empty reason means the controller has no objection to name, and the card then shows
        // the cost.
        const std::string reason = combat().UpgradeBlockReason(module);
        EXPECT_EQ(battle.Probe().ModulePrice(slot)->Text(),
                  reason.empty() ? fmt::format("+1 개조 · {} 냥", combat().ModuleCost(module)) : reason);
        // Without gold nothing can be bought, and every price is grey.
        EXPECT_FALSE(battle.Probe().ModuleButton(slot)->Interactable());
        ExpectColor(battle.Probe().ModulePrice(slot)->GetColor(), Dimmed);
    }
    EXPECT_EQ(battle.Probe().ModulePrice(0)->Text(), "최종 개조 완료");

    // Gold lifts the refusal for slot 1 but not for slot 0, which has no level left to buy.
    state().Gold() = 100000;
    battle.Probe().Refresh();
    EXPECT_FALSE(battle.Probe().ModuleButton(0)->Interactable());
    ASSERT_TRUE(battle.Probe().ModuleButton(1)->Interactable());
    ExpectColor(battle.Probe().ModulePrice(1)->GetColor(), Gold);
    // The object names count from zero like the slots, so this is the Volley card.
    Press("Module 1");
    EXPECT_EQ(combat().ModuleLevel(NavalModule::Volley), 1);
    EXPECT_EQ(battle.Probe().ModuleLabel(1)->Text().rfind("<color=#FFE1A0>1 / 20단계</color>\n", 0), 0u);
    EXPECT_EQ(LabelOf("workshopGold").Text(), fmt::format("군자금 {} 냥", combat().Gold()));
}

TEST_F(CombatHudWorkshop, TheDialogAsksAndClosingThePanelDismissesIt) {
    Press("Shipyard");
    Press("New Campaign");
    EXPECT_TRUE(Asking());
    Press("Cancel Fresh");
    EXPECT_FALSE(Asking());
    // The dialog is left open on purpose when the panel closes. Only reopening the panel shows
    // whether it was dismissed or merely hidden along with its parent.
    Press("New Campaign");
    Press("Return to Sea");
    Press("Shipyard");
    EXPECT_TRUE(Open());
    EXPECT_FALSE(Asking());
}

TEST(CombatHudNewCampaign, StartFreshArchivesTheCampaignAndReloads) {
    // The stored progress, stage 9 with 8 cleared, gives the fresh start something to replace.
    BattleRun run(BattleRun::Campaign(), {{"Naval.Stage", 9}, {"Naval.Cleared", 8}});
    run.StartFighting();
    CombatHud& hud = ShownHud(*run.combat);
    hud.ShowWorkshop(true);
    run.Scene().Find("New Campaign")->GetComponent<Button>()->OnClick().Invoke();
    run.Scene().Find("Start Fresh")->GetComponent<Button>()->OnClick().Invoke();
    // The handler only requests the reload, while the store already holds stage 1, so the scene
    // that comes up next reads the new campaign.
    EXPECT_TRUE(SceneManager::ReloadPending());
    EXPECT_EQ(run.store.Stored("Naval.Stage"), 1);
    run.Steps(1);
}

}  // namespace
}  // namespace Korvane
