// What warns the player of an attack: a raider's red aim line and the flagship's red mortar circle on the
// water, seen through the battle camera.
#include <gtest/gtest.h>

#include <string>

#include "battle_coverage.h"
#include "battle_run.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_fixture.h"

namespace Korvane {
namespace {

struct Marks {
    bool aimLine = false;
    bool mortar = false;
};

// Once the battle has started, puts the marks asked for on the sea; just before the frame is drawn it
// switches off every other renderer, so every pixel that is not the clear colour belongs to a mark.
class MarksOnly final : public engine::Behaviour {
public:
    NavalCombat* combat = nullptr;
    Marks marks;

protected:
    void Update() override {
        if (placed || !combat || !combat->Player()) return;
        placed = true;
        NavalCombatProbe probe(*combat);
        probe.FireClock() = 1e9f;
        probe.SpawnClock() = 1e9f;
        probe.EmptyFleet();
        const engine::Vec3 player = combat->Player()->Position();
        if (marks.aimLine) {
            Enemy& raider = probe.Enemies()[0];
            raider.root->Object().SetActive(true);
            raider.root->SetPosition(player + engine::Vec3(6.0f, 0.0f, 0.0f));
            raider.alive = raider.armed = true;
            raider.windup = 100.0f;
            raider.warning->SetEnabled(true);
            probe.UpdateEnemyAttack(raider, {-1.0f, 0.0f, 0.0f}, 6.0f, 0.0f);
        }
        if (marks.mortar) probe.ScheduleBossMortar(player);
    }
    void LateUpdate() override {
        for (engine::Renderer* renderer : engine::Renderer::All()) {
            const std::string& name = renderer->Object().Name();
            const bool aimLine = dynamic_cast<engine::LineRenderer*>(renderer) && name == "Raider 0";
            const bool mark = aimLine || name == "Boss mortar warning";
            if (!mark) renderer->SetEnabled(false);
        }
    }

private:
    bool placed = false;
};

class EnemyMarksRender : public engine::testing::RenderTest {
protected:
    EnemyMarksRender() { NavalCombatProbe::ClearHostCover(); }

    Coverage DrawMarks(const std::string& name, Marks marks) {
        return Covered(Draw(
            name,
            [&](engine::Scene& scene) {
                NavalCombat& combat = BuildBattleScene(scene, BattleRun::Validation());
                auto& arrange = scene.CreateObject("Marks only").AddComponent<MarksOnly>();
                arrange.combat = &combat;
                arrange.marks = marks;
            },
            2));
    }

    CampaignRecorder store;
};

TEST_F(EnemyMarksRender, TheMortarCircleRingsThePlayerInRedAndTheAimLineReachesAcross) {
    const Coverage none = DrawMarks("enemy_marks_none", {});
    const Coverage mortar = DrawMarks("enemy_marks_mortar", {false, true});
    const Coverage line = DrawMarks("enemy_marks_aim_line", {true, false});
    EXPECT_EQ(none.pixels, 0);
    EXPECT_GT(mortar.pixels, 40);
    EXPECT_GT(mortar.red, mortar.pixels * 3 / 4);
    // The camera follows the player, so the circle round the player's spot sits in the middle.
    EXPECT_NEAR(mortar.x, 0.5f, 0.08f);
    EXPECT_NEAR(mortar.y, 0.5f, 0.08f);
    EXPECT_GT(line.pixels, 10);
    EXPECT_GT(line.red, line.pixels * 3 / 4);
    // From a raider 6 m east of the player toward the player: the line lies right of the middle.
    EXPECT_GT(line.x, 0.5f);
}

}  // namespace
}  // namespace Korvane
