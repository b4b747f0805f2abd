// The flagship in real battle frames: it arrives, announces itself, fires, lays mortars at a
// second-phase hull and takes them all down with it when it sinks.
#include <gtest/gtest.h>

#include <string>

#include "battle_run.h"

namespace Korvane {
namespace {

TEST(FlagshipInBattle, AnnouncesFiresLaysMortarsAndClearsThemWhenSunk) {
    BattleRun run(BattleRun::Validation(7));
    run.Start();
    NavalCombatProbe probe = run.Probe();
    // The player's guns held, the raiders back in port and no pack due: only the flagship acts.
    probe.FireClock() = 1e9f;
    probe.SpawnClock() = 1e9f;
    probe.EmptyFleet();
    probe.BeginBossArrival();
    run.combat->SkipCinematic();
    Enemy* flagship = probe.Boss();
    ASSERT_NE(flagship, nullptr);
    run.Steps(1);
    EXPECT_EQ(run.Toast(), std::string(NavalStage::At(7).BossShipName) + " · 집중 포격");
    EXPECT_EQ(run.combat->BossPhase(), 1);

    // A first volley after its 1.5 s timer and a 1.05 s wind-up from stage 6 on.
    run.Steps(3 * 60);
    EXPECT_EQ(run.combat->BossPatternsFired(), 1);
    EXPECT_EQ(run.combat->EnemyShotsFired(), 5);
    EXPECT_EQ(run.combat->BossMortarsFired(), 0);

    flagship->hp = flagship->maxHp * 0.5f;
    run.Steps(1);
    EXPECT_EQ(run.Toast(), "대장선 포대 개방 · 붉은 착탄 구역을 피하세요!");
    run.Steps(6 * 60);
    EXPECT_GE(run.combat->BossMortarsFired(), 3);
    EXPECT_GT(run.combat->HitsTaken(), 0) << "a player standing still is caught by the middle mortar";

    flagship->attack = 1e9f;  // no further volley: the mortars laid last are still pending below
    flagship->armed = true;
    flagship->windup = 0.0f;
    run.Steps(1);
    ASSERT_GT(run.combat->BossHazardsActive(), 0);
    probe.Hit(*flagship, flagship->hp + 1.0f);
    EXPECT_EQ(run.combat->BossHazardsActive(), 0);
    EXPECT_EQ(run.combat->BossPhase(), 0);
    EXPECT_EQ(run.combat->BossHealth(), 0.0f);
    run.Steps(2);
    EXPECT_EQ(run.CountShown("Boss mortar warning"), 0);
}

}  // namespace
}  // namespace Korvane
