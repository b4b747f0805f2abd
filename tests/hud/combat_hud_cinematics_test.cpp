// The cinematic overlay over a locked battle screen, its captions and portrait, and the result screen
// with its headline, statistics and the button that sails on or replays.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "battle_hud.h"
#include "engine/core/runtime.h"
#include "engine/render/texture.h"
#include "engine/ui/text_label.h"
#include "engine/ui/texture_image.h"
#include "hud_expect.h"

using namespace engine;

namespace Korvane {
namespace {

// Starts a fresh stage 7 validation battle on a 1600 by 900 screen for each test. The helpers
// dereference what they look up, so a misspelt or missing element crashes the test instead of
// failing an expectation.
class CombatHudCinematics : public ::testing::Test {
protected:
    BattleHud battle;
    NavalCombat& combat() { return *battle.run.combat; }
    CombatHud& hud() { return *battle.hud; }
    TextLabel& LabelOf(std::string_view field) { return *battle.Element(field).GetComponent<TextLabel>(); }
    SceneObject& Named(std::string_view name) { return *battle.run.Scene().Find(name); }
    float PortraitScale() { return battle.Element("portraitPanel").GetTransform().LocalScale().x; }
    // Checks that the battle interface is shown or hidden as a whole. The list must not be empty,
    // or the loop would pass without checking a group. Touchability is checked through both
    // Interactable and BlocksRaycasts, as a transparent group could otherwise still take a
    // pointer.
    void ExpectChrome(float alpha, bool touchable) {
        const auto& chrome = battle.Probe().BattleChrome();
        ASSERT_FALSE(chrome.empty());
        for (const Handle<CanvasGroup>& group : chrome) {
            EXPECT_EQ(group->Alpha(), alpha);
            EXPECT_EQ(group->Interactable(), touchable);
            EXPECT_EQ(group->BlocksRaycasts(), touchable);
        }
    }
};

TEST_F(CombatHudCinematics, TheChromeIsEveryBattleElementBuiltBeforeTheOverlay) {
    const Transform& area = battle.Element("safe").GetTransform();
    const auto& chrome = battle.Probe().BattleChrome();
    // The extra one is the cinematic overlay, which must be the last child of the safe area. The
    // chrome has to match the children before it in order, so a battle element added to the area
    // without joining the chrome fails here.
    ASSERT_EQ(static_cast<int>(chrome.size()) + 1, area.ChildCount());
    for (size_t i = 0; i < chrome.size(); ++i)
        EXPECT_EQ(&chrome[i]->Object(), &area.Child(static_cast<int>(i))->Object());
    EXPECT_EQ(&area.Child(area.ChildCount() - 1)->Object(), &battle.Element("cinematicOverlay"));
    EXPECT_FALSE(battle.Element("cinematicOverlay").ActiveSelf());
    EXPECT_FALSE(battle.Element("portraitPanel").ActiveSelf());
    // The captions sit on their text's midline at the left.
    for (const char* caption : {"cinematicKicker", "cinematicTitle", "cinematicDescription"})
        EXPECT_EQ(LabelOf(caption).Alignment(), TextAlignment::MidlineLeft());
    // The letterbox bars span the width, 76 units high, flush with their edges.
    const UnitRect bottom = Named("Bottom letterbox").GetComponent<LayoutRect>()->ScreenRect();
    // Heights are measured upward from the bottom of the screen: the top bar starts at 824 and
    // ends at 900.
    const UnitRect top = Named("Top letterbox").GetComponent<LayoutRect>()->ScreenRect();
    EXPECT_NEAR(bottom.y, 0.0f, 0.01f);
    EXPECT_NEAR(bottom.height, 76.0f, 0.01f);
    EXPECT_NEAR(bottom.width, 1600.0f, 0.01f);
    EXPECT_NEAR(top.y + top.height, 900.0f, 0.01f);
    EXPECT_NEAR(top.height, 76.0f, 0.01f);
}

TEST_F(CombatHudCinematics, TheOpeningCardNamesTheStageAndFadesInItsLastEighth) {
    const NavalStage& stage = *combat().StageData();
    struct Case {
        float progress;
        float alpha;
    };
    // The captions stay opaque up to 0.875, then fade linearly over the remaining 0.125: at 0.95
    // the alpha is (1 - 0.95) / 0.125 = 0.4.
    for (const Case test :
         {Case{0.0f, 1.0f}, Case{0.5f, 1.0f}, Case{0.875f, 1.0f}, Case{0.95f, 0.4f}, Case{1.0f, 0.0f}}) {
        SCOPED_TRACE(test.progress);
        hud().SetOpening(test.progress);
        EXPECT_TRUE(battle.Element("cinematicOverlay").ActiveSelf());
        EXPECT_FALSE(battle.Element("portraitPanel").ActiveSelf());
        EXPECT_EQ(LabelOf("cinematicKicker").Text(), fmt::format("STAGE 07 / 30  ·  {}", stage.Region));
        EXPECT_EQ(LabelOf("cinematicTitle").Text(), stage.Name);
        EXPECT_EQ(LabelOf("cinematicDescription").Text(),
                  fmt::format("{}\n적 함대 {}척 + 기함 격파 · 시간 제한 없음", stage.Description,
                              combat().EnemyQuota()));
        for (const char* caption : {"cinematicKicker", "cinematicTitle", "cinematicDescription"})
            EXPECT_NEAR(LabelOf(caption).GetColor().a, test.alpha, 1e-5f);
        // The chrome stays hidden and untouchable at every progress from 0 to 1, even when the
        // captions have faded out completely.
        ExpectChrome(0.0f, false);
    }
    // A negative progress closes the card and gives the chrome back. The title keeps its text,
    // since closing hides the overlay without clearing the captions.
    hud().SetOpening(-1.0f);
    EXPECT_FALSE(battle.Element("cinematicOverlay").ActiveSelf());
    ExpectChrome(1.0f, true);
    EXPECT_EQ(LabelOf("cinematicTitle").Text(), stage.Name);
}

TEST(CombatHudOpening, TheLastStageWritesItsNumberAsIs) {
    BattleHud battle(30);
    battle.hud->SetOpening(0.0f);
    const std::string& kicker = battle.Element("cinematicKicker").GetComponent<TextLabel>()->Text();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the region that follows is left unchecked. Stage 7 is padded to 07, while 30 needs no
    // padding.
    EXPECT_EQ(kicker.rfind("STAGE 30 / 30  ·  ", 0), 0u) << kicker;
}

TEST_F(CombatHudCinematics, TheBossIntroShowsTheCommanderAndGrowsThePortrait) {
    const NavalStage& stage = *combat().StageData();
    hud().SetOpening(0.0f);
    // Sent while the opening card is up and the portrait panel is inactive, so the progress must
    // be ignored.
    hud().SetBossIntroProgress(1.0f);
    EXPECT_FLOAT_EQ(PortraitScale(), 1.0f);  // untouched while the panel is hidden

    hud().SetBossIntro(true);
    EXPECT_TRUE(battle.Element("portraitPanel").ActiveSelf());
    EXPECT_EQ(LabelOf("cinematicKicker").Text(), fmt::format("적장 출현  ·  {}", stage.Region));
    EXPECT_EQ(LabelOf("cinematicTitle").Text(), stage.BossShipName);
    EXPECT_EQ(LabelOf("cinematicDescription").Text(),
              fmt::format("적장 {}  ·  기함의 포격을 피해 격파하라", stage.BossName));
    EXPECT_EQ(LabelOf("commanderName").Text(), stage.BossName);
    EXPECT_FLOAT_EQ(LabelOf("cinematicKicker").GetColor().a, 1.0f);
    ExpectChrome(0.0f, false);
    struct Case {
        float progress;
        float scale;
    };
    // The scale runs from 0.94 to 1 as 0.94 + 0.06 * progress, giving 0.97 halfway. Progress
    // outside 0 to 1 is clamped, so -0.5 gives 0.94 and 1.5 gives 1.
    for (const Case test :
         {Case{0.0f, 0.94f}, Case{0.5f, 0.97f}, Case{1.0f, 1.0f}, Case{-0.5f, 0.94f}, Case{1.5f, 1.0f}}) {
        hud().SetBossIntroProgress(test.progress);
        EXPECT_NEAR(PortraitScale(), test.scale, 1e-6f) << test.progress;
    }
    // A quarter of the way leaves the scale near 0.955, which differs from the 1.0 that a progress
    // applied after hiding would give. Ending at full progress here would make the last check pass
    // for nothing.
    hud().SetBossIntroProgress(0.25f);
    const float kept = PortraitScale();
    hud().SetBossIntro(false);
    EXPECT_FALSE(battle.Element("cinematicOverlay").ActiveSelf());
    EXPECT_FALSE(battle.Element("portraitPanel").ActiveSelf());
    ExpectChrome(1.0f, true);
    hud().SetBossIntroProgress(1.0f);
    EXPECT_FLOAT_EQ(PortraitScale(), kept);
}

TEST_F(CombatHudCinematics, DuringACinematicOnlyTheSkipButtonTakesATouch) {
    HeadlessDriver& d = battle.run.driver;
    hud().SetOpening(0.0f);
    // The press is followed by a step so the event system handles it before the steering is read.
    // The release gets its own step, leaving pointer 0 up before pointer 1 is used.
    d.PointerDown(0, {163, 145});
    d.Step();
    EXPECT_EQ(hud().Helm()->Steering(), Vec2(0.0f));
    d.PointerUp(0, {163, 145});
    d.Step();
    auto& skip = *Named("Skip cinematic").GetComponent<Button>();
    d.PointerDown(1, {1600 - 136, 900 - 40});
    d.Step();
    // The state is read between press and release, while the pointer is still held down.
    EXPECT_EQ(skip.CurrentState(), Button::State::Pressed);
    d.PointerUp(1, {1600 - 136, 900 - 40});
    d.Step();
}

TEST_F(CombatHudCinematics, ThePortraitShowsTheTextureItIsGiven) {
    const std::shared_ptr<Texture> texture = Texture2D::Create(4, 4, "Portrait");
    hud().SetCommanderPortrait(texture);
    // Compares shared pointers, so the image must hold this very texture and not an equal copy.
    EXPECT_EQ(battle.Element("portraitImage").GetComponent<TextureImage>()->GetTexture(), texture);
}

TEST_F(CombatHudCinematics, TheEndOfTheBattleShowsTheResult) {
    EXPECT_FALSE(battle.Element("result").ActiveSelf());
    // Ends the battle as a loss through the combat itself; the test never calls ShowResult, so the
    // panel must open as a consequence of the ending.
    battle.run.Probe().Finish(false);
    EXPECT_TRUE(battle.Element("result").ActiveSelf());
    EXPECT_EQ(LabelOf("resultButtonLabel").Text(), "다시 출항");
}

// The result screen of a campaign battle, so the button's choice shows in the saved stage.
class CombatHudResult : public ::testing::TestWithParam<std::tuple<int, bool>> {};

// Sets the outcome directly instead of playing it, opens the result screen, then clicks its button
// and reads what was written to the store. The saved progress puts the campaign on the stage under
// test with the one before it cleared.
TEST_P(CombatHudResult, TheHeadlineAndButtonFollowTheOutcomeAndTheStage) {
    const auto [stage, won] = GetParam();
    BattleRun run(BattleRun::Campaign(), {{"Naval.Stage", stage}, {"Naval.Cleared", stage - 1}});
    run.Start();
    NavalCombatProbe state = run.Probe();
    state.Won() = won;
    state.Ended() = true;
    state.Kills() = 14;
    state.StageGoldEarned() = 520;
    CombatHud& hud = ShownHud(*run.combat);
    CombatHudProbe probe(hud);
    // Setting the fields, Ended included, does not open the panel. They are filled in before
    // ShowResult so that its message can carry the 14 kills and 520 gold.
    EXPECT_FALSE(probe.Element("result")->ActiveSelf());
    hud.ShowResult();
    SceneObject& result = *probe.Element("result");
    EXPECT_TRUE(result.ActiveSelf());

    // A win names the stage in its headline; a loss uses one fixed sentence for any stage.
    const std::string headline = won ? fmt::format("{} 방어 성공!", run.combat->StageData()->Name)
                                     : std::string("코르반이 침몰했습니다");
    const TextLabel* message = nullptr;
    for (Transform* child : result.GetTransform().Children())
        if (child->Object().Name() == "Message") message = child->Object().GetComponent<TextLabel>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(
        message->Text(),
        fmt::format("{}\n\n<size=28>격파 14척 · 이번 보상 520냥\n선택 임무 0 / 2 · 전술 0회\n개조 {} / 120 · "
                    "강화와 군자금은 유지됩니다</size>",
                    headline, run.combat->TotalModules()));
    // Stage 30 is the last, so winning it offers a replay just as losing stage 12 does; winning
    // stage 12 leads on to 13.
    const bool sailsOn = won && stage < 30;
    EXPECT_EQ(probe.Element("resultButtonLabel")->GetComponent<TextLabel>()->Text(),
              sailsOn ? "다음 해역 출항" : "다시 출항");

    // Drops the writes recorded so far, so that a match below can come only from the click.
    run.store.ClearLog();
    // Invokes the click handler directly, without a pointer, so the button's place on screen plays
    // no part here.
    run.Scene().Find("Try Again")->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_TRUE(SceneManager::ReloadPending());
    // The whole entry must match: for stage 12 it is Naval.Stage=13. After a won stage 30 the
    // entry for 31 must be absent.
    const bool storedNext = std::find(run.store.writes.begin(), run.store.writes.end(),
                                      fmt::format("Naval.Stage={}", stage + 1)) != run.store.writes.end();
    EXPECT_EQ(storedNext, sailsOn);
    // The reload is still pending here, so the driver gets a frame before the run is destroyed.
    run.Steps(1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, CombatHudResult,
                         ::testing::Values(std::tuple{12, true}, std::tuple{30, true}, std::tuple{12, false}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique, hence stage12_won and stage12_lost.
                             return fmt::format("stage{}_{}", std::get<0>(info.param),
                                                std::get<1>(info.param) ? "won" : "lost");
                         });

}  // namespace
}  // namespace Korvane
