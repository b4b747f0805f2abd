#pragma once
// Ships put on open water by hand for the fleet's tests, in a battle whose guns, packs and opening are
// held back, so a test sees one ship's own behaviour.
#include <gtest/gtest.h>

#include "shot_targets.h"
#include "world/naval_world.h"

namespace Korvane {

struct FleetSea : GunneryRun {
    explicit FleetSea(BattleSettings settings = BattleRun::Validation()) : GunneryRun(std::move(settings)) {}

    // A raider at the position with the given cruising speed that will not attack during the test.
    Enemy& Raider(engine::Vec3 position, int grade = 1, float speed = 2.0f) {
        EXPECT_TRUE(OpenWater(position, 3.5f)) << "the coast would move the ship";
        Enemy& e = Afloat(run, position, grade);
        e.speed = speed;
        e.contact = e.charge = e.windup = e.sink = 0.0f;
        e.armed = e.rammer = false;
        e.formation = 0;
        e.flank = 1;
        e.attack = 1000.0f;
        e.attackDirection = engine::Vec3(0.0f);
        e.root->SetRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        return e;
    }
    Enemy& Flagship(engine::Vec3 position) {
        EXPECT_TRUE(OpenWater(position, 6.5f)) << "the coast would move the flagship";
        Enemy& e = FlagshipAfloat(run, position);
        e.speed = 1.5f;
        e.attack = 1000.0f;
        e.armed = false;
        e.windup = e.charge = e.contact = 0.0f;
        return e;
    }
    bool OpenWater(engine::Vec3 position, float clearance) {
        return glm::distance(run.combat->World()->ClampShipPosition(position, clearance), position) < 1e-5f;
    }
    // The hull the player loses to a raw hit, after the stage's damage scale.
    float Taken(float raw) {
        return raw * NavalBalance::IncomingDamageScale(run.combat->StageNumber(), run.combat->TotalModules(),
                                                       run.combat->Elapsed());
    }
};

// Vectors agree within the tolerance.
inline testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace Korvane
