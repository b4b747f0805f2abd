// The battle builds its stage's coast at start-up, and playing the stage again does not pile up the
// coast's materials and meshes.
#include <gtest/gtest.h>

#include "combat/battle_run.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "world/naval_world.h"

namespace Korvane {
namespace {

TEST(BattleCoast, TheBattleBuildsItsStagesCoastOnceAndAReloadBuildsItAfresh) {
    BattleRun battle(BattleRun::Validation(7));
    battle.Start();
    const NavalWorld* world = battle.combat->World();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->Object().Name(), "Stage Coastline");
    // The signature pins the whole layout as one string, and the replays below compare against the
    // same literal, so a reload that laid the coast out differently would fail there.
    EXPECT_EQ(world->LayoutSignature(), "1:11040:9");
    EXPECT_EQ(world->Stage()->Number, 7);
    EXPECT_EQ(battle.Count("Coastal Island 0"), 1);
    EXPECT_EQ(battle.Scene()
                  .Find("South Coast Ocean")
                  ->GetComponent<engine::MeshRenderer>()
                  ->SharedMaterial()
                  ->Name(),
              "Stage water 7");

    // Counted while one battle stands, so the baseline already includes one full coast.
    const int meshes = engine::Mesh::LiveCount();
    const int materials = engine::Material::LiveCount();
    for (int replay = 0; replay < 3; ++replay) {
        engine::SceneManager::ReloadActiveScene();
        battle.Steps(2);
        ASSERT_NE(battle.combat->World(), nullptr);
        // Asked of the battle again, since the pointer taken above belongs to the scene before the
        // reload.
        EXPECT_EQ(battle.combat->World()->LayoutSignature(), "1:11040:9");
        EXPECT_EQ(battle.Count("Coastal Island 0"), 1);
        // Exact equality, with no allowance: one mesh left behind per reload would read one over
        // the baseline on the first replay and three over on the last.
        EXPECT_EQ(engine::Mesh::LiveCount(), meshes);
        EXPECT_EQ(engine::Material::LiveCount(), materials);
    }
}

}  // namespace
}  // namespace Korvane
