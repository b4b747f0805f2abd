// Shells in flight through the offscreen driver: a player's top-grade shell and a raider's shell drawn
// over the sea in their ammunition colours, where they fly.
#include <gtest/gtest.h>

#include "battle_run.h"
#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"

namespace Korvane {
namespace {

using engine::testing::Rgb;

// Launches two shells that hang in the air beside the ship, in the frame's update after the battle's
// start-up has filled the shot pool.
class ShellHanger final : public engine::Behaviour {
public:
    NavalCombat* combat = nullptr;
    engine::Vec3 playerShell{0.0f}, hostileShell{0.0f};

protected:
    void Update() override {
        if (launched) return;
        launched = true;
        NavalCombatProbe probe(*combat);
        probe.SetModules({0, 0, 20, 0, 0, 0});  // grade 5: the largest shell
        // Barely moving, so the frame leaves them where they are.
        const engine::Vec3 drift{0.0f, 0.0f, 0.001f};
        probe.Launch(playerShell, drift, false, 1.0f, 0.0f);
        probe.Launch(hostileShell, drift, true, 1.0f, 0.0f);
    }

private:
    bool launched = false;
};

class AmmunitionRender : public engine::testing::RenderTest {
protected:
    AmmunitionRender() { NavalCombatProbe::ClearHostCover(); }

    // The first frame of a battle with the guns held and, when asked, two shells hanging in the air
    // beside the ship: the player's at `PlayerShell`, a raider's at `HostileShell`.
    engine::Image DrawShells(const std::string& name, bool withShells) {
        return Draw(name, [&](engine::Scene& scene) {
            NavalCombat& combat = BuildBattleScene(scene, BattleRun::Validation());
            NavalCombatProbe probe(combat);
            probe.FireClock() = 1000.0f;
            if (!withShells) return;
            auto& hanger = scene.CreateObject("Shell hanger").AddComponent<ShellHanger>();
            hanger.combat = &combat;
            hanger.playerShell = PlayerShell;
            hanger.hostileShell = HostileShell;
        });
    }

    // Where a world point lands in the last drawn frame.
    Rgb Seen(const engine::Image& image, engine::Vec3 world) {
        const engine::Vec3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        const auto p = image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
        return {p[0], p[1], p[2]};
    }

    static constexpr engine::Vec3 PlayerShell{4.0f, 1.25f, 0.0f};
    static constexpr engine::Vec3 HostileShell{-4.0f, 1.25f, 0.0f};
    CampaignRecorder store;
};

TEST_F(AmmunitionRender, ShellsShowInTheirGradesColoursWhereTheyFly) {
    const engine::Image sea = DrawShells("ammunition_none", false);
    ASSERT_FALSE(sea.Empty());
    const Rgb seaAtPlayerShell = Seen(sea, PlayerShell);
    const Rgb seaAtHostileShell = Seen(sea, HostileShell);
    const engine::Image shells = DrawShells("ammunition_in_flight", true);
    const Rgb player = Seen(shells, PlayerShell);
    const Rgb hostile = Seen(shells, HostileShell);

    // The player's grade-5 shell glows pale gold, far brighter than the water under it.
    EXPECT_GT(player.r + player.g + player.b,
              seaAtPlayerShell.r + seaAtPlayerShell.g + seaAtPlayerShell.b + 200);
    EXPECT_GT(player.r, 200);
    EXPECT_GT(player.g, 180);
    // The raider's shell glows orange: red over green over blue, unlike the blue-green sea.
    EXPECT_GT(hostile.r, seaAtHostileShell.r + 80);
    EXPECT_GT(hostile.r, hostile.g);
    EXPECT_GT(hostile.g, hostile.b);
}

}  // namespace
}  // namespace Korvane
