// What the battle camera shows: the opening's overview of the bay, then the close follow of the ship.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle_coverage.h"
#include "battle_run.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/render/renderer.h"

namespace Korvane {
namespace {

// Switches off, just before the frame is drawn, every renderer that is not part of the player ship, so
// every pixel that is not the clear colour is the ship.
class ShipOnly final : public engine::Behaviour {
protected:
    void LateUpdate() override {
        const engine::Transform* root =
            GetScene().Find("Player Korvane") ? &GetScene().Find("Player Korvane")->GetTransform() : nullptr;
        for (engine::Renderer* renderer : engine::Renderer::All())
            if (!root || !renderer->GetTransform().IsChildOf(*root)) renderer->SetEnabled(false);
    }
};

class CameraRender : public engine::testing::RenderTest {
protected:
    CameraRender() { NavalCombatProbe::ClearHostCover(); }

    // The battle's first frame, whole or with the ship alone.
    engine::Image DrawBattle(const std::string& name, const BattleSettings& settings, bool shipOnly) {
        return Draw(name, [&](engine::Scene& scene) {
            BuildBattleScene(scene, settings);
            if (shipOnly) scene.CreateObject("Ship only").AddComponent<ShipOnly>();
        });
    }

    CampaignRecorder store;
};

// The overview frames the bay at size 43, the follow the ship at 11.8: the ship covers about 13 times
// the pixels up close, in the middle of the picture.
TEST_F(CameraRender, TheOpeningShowsTheBayFromHighAndTheFollowFramesTheShip) {
    ASSERT_FALSE(DrawBattle("camera_opening_overview", BattleRun::Campaign(), false).Empty());
    DrawBattle("camera_follow", BattleRun::Validation(), false);
    const Coverage overview = Covered(DrawBattle("camera_opening_ship_only", BattleRun::Campaign(), true));
    const Coverage follow = Covered(DrawBattle("camera_follow_ship_only", BattleRun::Validation(), true));
    EXPECT_GT(overview.pixels, 0);
    EXPECT_GT(follow.pixels, 6 * overview.pixels);
    EXPECT_NEAR(follow.x, 0.5f, 0.1f);
    EXPECT_NEAR(follow.y, 0.5f, 0.1f);
    // From the overview, looking past the ship toward the bay, the ship sits below the middle.
    EXPECT_LT(overview.y, 0.5f);
}

}  // namespace
}  // namespace Korvane
