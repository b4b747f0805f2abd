/*
 * Checks the values NavalCombat derives from its six module levels and the stage, by loading each
 * row of a table into one battle through the probe and comparing the read-outs. The rows share
 * that battle, so a row has to set the stage and all six levels before anything is read.
 */
#include <gtest/gtest.h>

#include <array>

#include "combat/naval_combat.h"
#include "engine/core/scene.h"
#include "naval_combat_probe.h"

namespace Korvane {
namespace {

using Levels = std::array<int, NavalBalance::ModuleCount>;

TEST(ModuleValues, FollowTheLevelsAndTheStage) {
    struct Case {
        const char* name;
        int stage;
        Levels levels;  // Reload, Volley, Pierce, Blast, Coil, Armor
        int total;
        int grade;
        int cannon;
        int tier;
        float maxHull;
    };
    // The hull figures fit 200, plus 50 for each tier above the first, plus 16 for each armour
    // level: tier 4 with armour 14 gives 200 + 150 + 224 = 574.
    const Case cases[] = {
        {"no levels", 1, {0, 0, 0, 0, 0, 0}, 0, 1, 1, 1, 200.0f},
        {"no levels at the last stage", 30, {0, 0, 0, 0, 0, 0}, 0, 1, 1, 1, 200.0f},
        {"pierce 4 and blast 5 give grade 2", 5, {0, 0, 4, 5, 0, 0}, 9, 2, 1, 1, 200.0f},
        {"coil 20 gives grade 5", 30, {0, 0, 0, 0, 20, 0}, 20, 5, 2, 2, 250.0f},
        {"pierce 20 gives grade 5", 30, {0, 0, 20, 0, 0, 0}, 20, 5, 2, 2, 250.0f},
        {"14 points outside armour raise the cannon once", 5, {7, 7, 0, 0, 0, 0}, 14, 1, 2, 1, 200.0f},
        {"armour never raises the cannon", 5, {0, 0, 0, 0, 0, 20}, 20, 1, 1, 1, 520.0f},
        {"98 points outside armour reach cannon level 8", 30, {20, 20, 20, 20, 18, 0}, 98, 5, 8, 4, 350.0f},
        {"the stage-29 cap of 114 points at stage 29 is tier 4",
         29,
         {20, 20, 20, 20, 20, 14},
         114,
         5,
         8,
         4,
         574.0f},
        {"116 points at stage 30 are tier 5", 30, {20, 20, 20, 20, 20, 16}, 116, 5, 8, 5, 656.0f},
    };
    engine::Scene scene;
    NavalCombat& combat = scene.CreateObject("Battle").AddComponent<NavalCombat>();
    NavalCombatProbe probe(combat);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stage goes first because SetStage only writes the number, while SetModules also runs
        // the recalculation.
        probe.SetStage(c.stage);
        probe.SetModules(c.levels);
        EXPECT_EQ(combat.TotalModules(), c.total);
        EXPECT_EQ(combat.ProjectileGrade(), c.grade);
        EXPECT_EQ(combat.CannonLevel(), c.cannon);
        EXPECT_EQ(combat.Tier(), c.tier);
        EXPECT_EQ(combat.MaxHull(), c.maxHull);
        for (int m = 0; m < NavalBalance::ModuleCount; ++m)
            EXPECT_EQ(combat.ModuleLevel(static_cast<NavalModule>(m)), c.levels[m]);
    }
}

}  // namespace
}  // namespace Korvane
