// What the cinematics and the hull hits tell the HUD: the cinematic overlay through the opening and the
// boss intro, the commander portrait, the skill's notice and the damage read-out.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "battle_run.h"
#include "engine/ui/text_label.h"
#include "engine/ui/texture_image.h"

namespace Korvane {
namespace {

// An object that does not exist and one that is switched off, itself or through a parent, both
// read as not showing, so a false result does not tell the two apart.
bool Showing(BattleRun& run, std::string_view name) {
    engine::SceneObject* object = run.Scene().Find(name);
    return object && object->ActiveInHierarchy();
}

bool Overlay(BattleRun& run) {
    return Showing(run, "Naval Cinematic");
}

// Some label of the HUD reads exactly this.
bool Reads(BattleRun& run, std::string_view text) {
    for (const engine::TextLabel* label : run.Scene().FindComponents<engine::TextLabel>())
        if (label->Text() == text) return true;
    return false;
}

// Needs a battle that has started, since the image object and its texture component must exist by
// then.
std::shared_ptr<engine::Texture> Portrait(BattleRun& run) {
    return run.Scene().Find("Commander image")->GetComponent<engine::TextureImage>()->GetTexture();
}

TEST(CinematicOverlay, ShowsThroughTheOpeningAndGoesWhenItEnds) {
    BattleRun run;
    run.Start();
    EXPECT_TRUE(Overlay(run));
    EXPECT_FALSE(Showing(run, "Commander portrait"));
    // The overlay is checked before each step and the loop's condition is read after it, so the
    // step that ends the opening leads straight to the check that the overlay is gone.
    while (run.combat->OpeningActive()) {
        EXPECT_TRUE(Overlay(run));
        run.Steps(1);
    }
    EXPECT_FALSE(Overlay(run));
}

TEST(CinematicOverlay, ASkippedOpeningHidesItAndAValidationRunThatSkipsNeverShowsIt) {
    BattleRun campaign;
    campaign.Start();
    // At 1/60 s a step this is 2 s into the opening, so the skip lands well inside it.
    campaign.Steps(120);
    campaign.combat->SkipCinematic();
    EXPECT_FALSE(Overlay(campaign));

    BattleRun validation(BattleRun::Validation());
    validation.Start();
    EXPECT_FALSE(Overlay(validation));
}

TEST(CinematicOverlay, TheBossIntroShowsThePortraitUntilItEndsAtFullProgress) {
    BattleRun run;
    run.StartFighting();
    run.Probe().BeginBossArrival();
    EXPECT_TRUE(Overlay(run));
    EXPECT_TRUE(Showing(run, "Commander portrait"));
    // Fetched while the card is up and read after it is hidden: hiding must only switch the object
    // off, not destroy it.
    engine::Transform& panel = run.Scene().Find("Commander portrait")->GetTransform();
    while (run.combat->CinematicActive()) run.Steps(1);
    EXPECT_FALSE(Overlay(run));
    // The last progress before the card went away was 1.
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1.0f);
}

TEST(CinematicOverlay, ASkippedIntroHidesTheCard) {
    BattleRun run;
    run.StartFighting();
    run.Probe().BeginBossArrival();
    run.Steps(10);
    run.combat->SkipCinematic();
    EXPECT_FALSE(Overlay(run));
}

TEST(CinematicOverlay, TheCommanderPortraitIsTheStudioTextureOrTheStoredPicture) {
    BattleRun studio;
    studio.Start();
    EXPECT_EQ(Portrait(studio), studio.Probe().PortraitTexture());

    // The edit is made on a copy, so the shared pack stays as it is for other tests. Textures are
    // compared by pointer, so one already in the pack is enough to tell a stored picture from the
    // studio's.
    auto copy = std::make_shared<NavalContent>(*ContentPack());
    copy->commanderPortraits.assign(6, copy->coastRockTexture);
    BattleRun stored({copy, false, 0, false});
    stored.Start();
    EXPECT_EQ(Portrait(stored), copy->coastRockTexture);
}

TEST(PlayerFeedback, TheSkillNamesItselfByTierAndAHitShowsItsDamage) {
    struct Case {
        int tier;
        const char* notice;
    };
    // Tiers 1 and 2 share one notice. Each tier gets a battle of its own, so a label left by an
    // earlier case cannot satisfy the search.
    for (const Case c : {Case{1, "용포 일제사격!"}, Case{2, "용포 일제사격!"}, Case{3, "화룡 폭염!"},
                         Case{4, "연쇄 뇌격!"}, Case{5, "해신의 심판!"}}) {
        SCOPED_TRACE(c.tier);
        BattleRun run;
        run.StartFighting();
        run.Probe().Tier() = c.tier;
        run.combat->Skill();
        EXPECT_TRUE(Reads(run, c.notice));
    }
    BattleRun run;
    run.StartFighting();
    const float scale = NavalBalance::IncomingDamageScale(1, 0, 0.0f);
    // Dividing by the stage's damage scale cancels it, so 12.2 points arrive after scaling. The
    // read-out rounds up: 12.2 shows as 13, where rounding to the nearest would show 12.
    run.Probe().DamageHull(12.2f / scale);
    EXPECT_TRUE(Reads(run, "피격  -13"));
    // A hit the shield takes whole still shows, as nothing.
    run.Probe().Invulnerable() = 0.0f;
    // Invulnerability is cleared just above so that it cannot be what stops the hit; the shield
    // then has far more points than the hit takes, and nothing is left to show but 0.
    run.Probe().TacticalShield() = 100.0f;
    run.Probe().DamageHull(10.0f);
    EXPECT_TRUE(Reads(run, "피격  -0"));
}

}  // namespace
}  // namespace Korvane
