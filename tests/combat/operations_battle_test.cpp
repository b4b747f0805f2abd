#include <gtest/gtest.h>

#include "battle_run.h"

namespace Korvane {
namespace {

// The operations in a real battle: the fleet's own losses bring the first offer in the first step that
// begins past 12% of stage 1's 152 ships (19 sunk), and the first objective in the first step past 22%
// (34 sunk); the choice resumes the battle.
TEST(OperationsBattle, TheFleetsLossesBringTheFirstOfferAndObjectiveAtTheirShare) {
    BattleRun run(BattleRun::Validation(1));
    run.StartFighting();
    NavalCombat& combat = *run.combat;
    int offers = 0;
    bool objectiveSeen = false;
    for (int frame = 0; frame < 60 * 600 && combat.FleetKills() < 40; ++frame) {
        run.Probe().Invulnerable() = 1.0f;  // the test is about the fleet's losses, not the player's
        const int killsBefore = combat.FleetKills();
        run.Steps(1);
        EXPECT_EQ(combat.TacticChoiceOpen(), offers == 0 && killsBefore >= 19) << killsBefore << " sunk";
        if (!objectiveSeen && killsBefore >= 34) {
            EXPECT_TRUE(combat.ObjectiveActive()) << killsBefore << " sunk";
        }
        objectiveSeen = objectiveSeen || combat.ObjectiveActive();
        if (!combat.TacticChoiceOpen()) continue;
        ++offers;
        const float elapsed = combat.Elapsed();
        run.Steps(3);
        EXPECT_FLOAT_EQ(combat.Elapsed(), elapsed);
        ASSERT_TRUE(combat.ChooseTactic(0));
        EXPECT_FALSE(combat.Paused());
    }
    ASSERT_GE(combat.FleetKills(), 40);
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(objectiveSeen);
    EXPECT_EQ(combat.TacticsChosen(), 1);
}

}  // namespace
}  // namespace Korvane
