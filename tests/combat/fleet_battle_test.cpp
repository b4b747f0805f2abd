// The fleet in real battle frames: the opening packs close in, telegraph and fire, and stay on the water.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle_run.h"
#include "world/naval_world.h"

namespace Korvane {
namespace {

TEST(FleetInBattle, TheOpeningPacksCloseInTelegraphAndFire) {
    BattleRun run(BattleRun::Validation());
    run.Start();
    NavalCombatProbe probe = run.Probe();
    // The player's guns and the next packs held back, so the opening six are the ships on the water.
    probe.FireClock() = 1e9f;
    probe.SpawnClock() = 1e9f;
    const auto distanceToPlayer = [&](const Enemy& e) {
        return glm::distance(e.root->Position(), run.combat->Player()->Position());
    };
    std::vector<std::pair<const Enemy*, float>> opening;
    for (const Enemy& e : probe.Enemies())
        if (e.alive) opening.emplace_back(&e, distanceToPlayer(e));
    ASSERT_EQ(opening.size(), 6u);

    run.Steps(6 * 60);  // six seconds
    EXPECT_GT(run.combat->EnemyTelegraphs(), 0);
    EXPECT_GT(run.combat->EnemyShotsFired() + run.combat->EnemyCharges(), 0);
    for (const auto& [ship, start] : opening) {
        EXPECT_TRUE(ship->alive);
        EXPECT_LT(distanceToPlayer(*ship), start) << ship->root->Object().Name() << " closed in";
    }
    for (const Enemy& e : probe.Enemies()) {
        if (!e.alive) continue;
        SCOPED_TRACE(e.root->Object().Name());
        EXPECT_EQ(e.root->Position().y, 0.0f);
        const engine::Vec3 p = e.root->Position();
        EXPECT_LE(glm::length(engine::Vec2(p.x, p.z)), NavalWorld::ArenaRadius);
    }
}

}  // namespace
}  // namespace Korvane
