// The battle scene's first frame through the offscreen driver: what a player sees when a battle opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "battle_run.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fixture.h"

namespace Korvane {
namespace {

using engine::testing::Near;
using engine::testing::Rgb;

int Sum(Rgb c) {
    return c.r + c.g + c.b;
}

class BattleRender : public engine::testing::RenderTest {
protected:
    BattleRender() { NavalCombatProbe::ClearHostCover(); }

    // The first frame of a validation battle that skips its opening; `change` edits the built scene.
    engine::Image DrawBattle(const std::string& name,
                             const std::function<void(engine::Scene&)>& change = {}) {
        return Draw(name, [&](engine::Scene& scene) {
            NavalCombat& combat = BuildBattleScene(scene, BattleRun::Validation());
            // The guns held: a first volley's glowing muzzles would outshine the ship, sun or none.
            NavalCombatProbe(combat).FireClock() = 1000.0f;
            if (change) change(scene);
        });
    }

    // The brightest pixel of the middle of the picture, where the camera frames the player's ship.
    static Rgb BrightestAtTheCentre(const engine::Image& image) {
        Rgb best{0, 0, 0};
        for (int y = Height * 2 / 5; y < Height * 3 / 5; ++y)
            for (int x = Width * 2 / 5; x < Width * 3 / 5; ++x) {
                const auto p = image.At(x, y);
                if (p[0] + p[1] + p[2] > Sum(best)) best = {p[0], p[1], p[2]};
            }
        return best;
    }

    // The median brightness of the picture's outer fifths, where the sea is: its swell rolls bands of
    // light across it, so one pixel may catch a crest or a trough.
    static int SeaBrightness(const engine::Image& image) {
        std::vector<int> sums;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (x < Width / 5 || x >= Width * 4 / 5) {
                    const auto p = image.At(x, y);
                    sums.push_back(p[0] + p[1] + p[2]);
                }
        std::nth_element(sums.begin(), sums.begin() + sums.size() / 2, sums.end());
        return sums[sums.size() / 2];
    }

    CampaignRecorder store;
};

TEST_F(BattleRender, TheSeaFillsTheViewAndTheSunlitShipStandsInItsMiddle) {
    const engine::Image battle = DrawBattle("battle_first_frame");
    ASSERT_FALSE(battle.Empty());
    const engine::Image noSea = DrawBattle("battle_without_sea", [](engine::Scene& scene) {
        scene.Find("South Coast Ocean")->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    });
    const engine::Image noSun = DrawBattle("battle_without_sun", [](engine::Scene& scene) {
        scene.Find("Sun")->GetComponent<engine::Light>()->SetEnabled(false);
    });

    // Without the sea the corners show the camera's clear colour (0.025, 0.1, 0.16); with it, water.
    const Rgb clear{6, 26, 41};
    for (const auto& [fx, fy] : {std::pair{0.03f, 0.03f}, {0.97f, 0.97f}, {0.03f, 0.97f}, {0.97f, 0.03f}}) {
        EXPECT_TRUE(Near(At(noSea, fx, fy), clear, 3));
        EXPECT_FALSE(Near(At(battle, fx, fy), clear, 3));
    }
    // The ship is much brighter than the sea around it, and the sun is what lights it.
    const Rgb ship = BrightestAtTheCentre(battle);
    EXPECT_GT(Sum(ship), 3 * SeaBrightness(battle));
    EXPECT_GT(Sum(ship), Sum(BrightestAtTheCentre(noSun)) + 60);
}

}  // namespace
}  // namespace Korvane
