/*
 * Checks what the workshop shows for a given stage and set of levels: why a purchase is blocked,
 * its price, the effect text and the next evolution. Workshop puts the stage and levels straight
 * into a bare controller through the probe, with no battle, store or gold involved. The texts are
 * compared whole, so wording, rounding and line breaks all count.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "combat/naval_combat.h"
#include "engine/core/scene.h"
#include "naval_combat_probe.h"

namespace Korvane {
namespace {

using Levels = std::array<int, NavalBalance::ModuleCount>;  // Reload, Volley, Pierce, Blast, Coil, Armor

// The read-outs only need the stage and the levels, so a controller that never started serves.
struct Workshop {
    Workshop(int stage, const Levels& levels) : probe(combat) {
        probe.SetStage(stage);
        probe.SetModules(levels);
    }
    // The order of these members matters: they are built from top to bottom, the combat on an
    // object of the scene and the probe on the combat.
    engine::Scene scene;
    NavalCombat& combat = scene.CreateObject("Battle").AddComponent<NavalCombat>();
    NavalCombatProbe probe;
};

// At stage 1 a ship takes 4 points in all and 2 levels of one module. When both caps are reached
// the rank cap's later stage is named, 3 and not 2. Blocked modules still show a price, and only
// the top level shows 0. The price also grows with the points spent anywhere: Reload at level 2
// costs 124 with 2 points and 140 with 4.
TEST(WorkshopReadouts, BlockReasonsFollowTheStageCapsAndTheTopLevel) {
    struct Case {
        const char* name;
        int stage;
        Levels levels;
        NavalModule module;
        std::string reason;
        int cost;
    };
    const Case cases[] = {
        {"a first purchase", 1, {0, 0, 0, 0, 0, 0}, NavalModule::Blast, "", 40},
        {"a second module after one point", 1, {1, 0, 0, 0, 0, 0}, NavalModule::Volley, "", 88},
        {"stage 1's point cap reached, level 0",
         1,
         {2, 1, 1, 0, 0, 0},
         NavalModule::Blast,
         "2해역에서 개방",
         112},
        {"stage 1's point cap reached, level 1",
         1,
         {2, 1, 1, 0, 0, 0},
         NavalModule::Volley,
         "2해역에서 개방",
         125},
        {"stage 1's rank cap reached", 1, {2, 1, 1, 0, 0, 0}, NavalModule::Reload, "3해역에서 개방", 140},
        {"rank cap alone, points to spare",
         1,
         {2, 0, 0, 0, 0, 0},
         NavalModule::Reload,
         "3해역에서 개방",
         124},
        {"the top level", 30, {20, 0, 0, 0, 0, 0}, NavalModule::Reload, "최종 개조 완료", 0},
        {"stage 29's point cap", 29, {20, 20, 20, 20, 20, 14}, NavalModule::Armor, "30해역에서 개방", 1356},
        {"the last point of the campaign", 30, {20, 20, 20, 20, 20, 19}, NavalModule::Armor, "", 1621},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workshop shop(c.stage, c.levels);
        EXPECT_EQ(shop.combat.UpgradeBlockReason(c.module), c.reason);
        EXPECT_EQ(shop.combat.ModuleCost(c.module), c.cost);
    }
}

// Most figures are a fixed step times the level: 3.5% for Reload, so 7% at level 2 and 10.5% at
// level 3, the decimal shown only when needed. Coil takes 0.15 seconds a level and keeps two
// decimals even at zero. Others move in whole steps: Volley gains a shot every 4 levels, so level
// 9 has two extra.
TEST(WorkshopReadouts, EffectTextsDescribeTheCurrentLevel) {
    struct Case {
        NavalModule module;
        int level;
        std::string text;
    };
    const Case cases[] = {
        {NavalModule::Reload, 0, "장전 속도 +0%\n5·15단계: 집중 추가 포격"},
        {NavalModule::Reload, 2, "장전 속도 +7%\n5·15단계: 집중 추가 포격"},
        {NavalModule::Reload, 3, "장전 속도 +10.5%\n5·15단계: 집중 추가 포격"},
        {NavalModule::Volley, 9, "동시 포격 6발 · 위력 +9\n매 4단계: 포문 +1"},
        {NavalModule::Pierce, 7, "관통 1척 · 위력 +35\n5·10·15·20: 탄체 진화"},
        {NavalModule::Blast, 3, "위력 +12 · 폭발 +0.21m\n5단계: 소이탄 / 15단계: 대폭발"},
        {NavalModule::Coil, 0, "기술 재충전 -0.00초\n5단계: 연쇄 번개 개방"},
        {NavalModule::Coil, 4, "기술 재충전 -0.60초\n5단계: 연쇄 번개 개방"},
        {NavalModule::Coil, 5, "기술 재충전 -0.75초\n연쇄 번개 1회 · 15단계: 전격탄"},
        {NavalModule::Coil, 12, "기술 재충전 -1.80초\n연쇄 번개 2회 · 15단계: 전격탄"},
        {NavalModule::Armor, 2, "선체 +32 · 충각 +8\n늘어난 내구도만큼 선체 보강"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Levels levels{};
        // The other modules stay at 0, so the text can only reflect this one.
        levels[static_cast<int>(c.module)] = c.level;
        Workshop shop(1, levels);
        EXPECT_EQ(shop.combat.ModuleEffect(c.module), c.text);
    }
}

// Reaching a tier takes both its points and its stage: 20 points at stage 6 already make tier 2,
// which then names 48 points and stage 13. At tier 5 the answer stays at the campaign's end, 6
// modules * 20 levels = 120 points and stage 30.
TEST(WorkshopReadouts, TheNextEvolutionIsTheNextTiersPointsAndStage) {
    struct Case {
        const char* name;
        int stage;
        Levels levels;
        int tier;
        int points;
        int firstStage;
    };
    const Case cases[] = {
        {"tier 1", 1, {0, 0, 0, 0, 0, 0}, 1, 20, 6},
        {"tier 2", 6, {4, 4, 4, 4, 4, 0}, 2, 48, 13},
        {"tier 5 has nothing further", 30, {20, 20, 20, 20, 20, 20}, 5, 120, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workshop shop(c.stage, c.levels);
        // The tier follows from the levels and the stage set above; if it were wrong, the two
        // answers below would belong to another row.
        ASSERT_EQ(shop.combat.Tier(), c.tier);
        EXPECT_EQ(shop.combat.NextEvolution(), c.points);
        EXPECT_EQ(shop.combat.NextEvolutionStage(), c.firstStage);
    }
}

}  // namespace
}  // namespace Korvane
