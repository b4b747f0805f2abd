// The boss intro through the offscreen driver: the commander's close-up in its render texture, and the
// battle camera's orbit of the flagship.
#include <gtest/gtest.h>

#include "battle_run.h"
#include "engine/render/render_fixture.h"
#include "engine/render/texture.h"

namespace Korvane {
namespace {

using engine::testing::Near;
using engine::testing::Rgb;

class BossIntroRender : public engine::testing::RenderTest {
protected:
    BossIntroRender() { NavalCombatProbe::ClearHostCover(); }

    // A campaign battle past its opening, then the boss's arrival and a few frames of its intro.
    void DrawIntro() {
        Draw("boss_intro_before",
             [this](engine::Scene& scene) { combat = &BuildBattleScene(scene, BattleRun::Campaign()); });
        if (!graphics || !graphics->Ready()) return;
        combat->SkipCinematic();
        NavalCombatProbe(*combat).BeginBossArrival();
        driver->Steps(3);
    }

    // Share of the picture that is not the given background colour.
    static float Covered(const engine::Image& image, Rgb background) {
        int covered = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const auto p = image.At(x, y);
                covered += !Near({p[0], p[1], p[2]}, background, 4);
            }
        return static_cast<float>(covered) / static_cast<float>(image.width * image.height);
    }

    CampaignRecorder store;
    NavalCombat* combat = nullptr;
};

TEST_F(BossIntroRender, TheStudioCameraFramesTheCommanderAgainstItsDarkBackdrop) {
    DrawIntro();
    ASSERT_TRUE(graphics && graphics->Ready());
    const auto& texture = NavalCombatProbe(*combat).PortraitTexture();
    ASSERT_TRUE(texture);
    const engine::Image portrait = graphics->ReadTexture(*texture);
    engine::OffscreenGraphics::Save(portrait, "boss_intro_commander_portrait.png");
    ASSERT_EQ(portrait.width, 384);
    ASSERT_EQ(portrait.height, 480);
    // The studio clears to (0.025, 0.035, 0.045); the commander stands in the middle, lit warm by the key.
    const Rgb backdrop{6, 9, 11};
    EXPECT_TRUE(Near(At(portrait, 0.02f, 0.98f), backdrop, 3));
    EXPECT_TRUE(Near(At(portrait, 0.98f, 0.98f), backdrop, 3));
    EXPECT_GT(Covered(portrait, backdrop), 0.1f);
    const Rgb middle = At(portrait, 0.5f, 0.6f);
    EXPECT_GT(middle.r + middle.g + middle.b, 60);

    const engine::Image orbit = graphics->ReadFrame();
    engine::OffscreenGraphics::Save(orbit, "boss_intro_orbit.png");
    EXPECT_FALSE(orbit.Empty());
}

}  // namespace
}  // namespace Korvane
