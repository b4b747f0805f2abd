/*
 * Runs the workshop's two commands, buying a module level and repairing the hull, in a battle
 * restored from stored campaign entries. Campaign writes those entries, and Shipyard starts the
 * fight, opens the workshop and empties the logs, so what a test finds there came after the
 * opening. Accepted commands are checked for gold, level or hull, toast, sound and the saved
 * entries; refused ones must leave the state as it was. Prices and hull sizes are fixed numbers,
 * so a change of balance shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "battle_run.h"

namespace Korvane {
namespace {

using Levels = std::array<int, NavalBalance::ModuleCount>;  // Reload, Volley, Pierce, Blast, Coil, Armor

// The modules go in as one entry each, Naval.Mod.0 to Naval.Mod.5, numbered in the order of
// Levels. Leaving out the levels stores zeros, a ship with no upgrades.
std::vector<StoredEntry> Campaign(int stage, int gold, const Levels& levels = {}) {
    std::vector<StoredEntry> stored = {{"Naval.Stage", stage}, {"Naval.Gold", gold}, {"Naval.ModVersion", 2}};
    for (int m = 0; m < NavalBalance::ModuleCount; ++m)
        stored.push_back({"Naval.Mod." + std::to_string(m), levels[m]});
    return stored;
}

// A battle under way with the workshop open.
struct Shipyard {
    explicit Shipyard(const std::vector<StoredEntry>& stored) : run(stored) {
        run.StartFighting();
        run.combat->SetWorkshop(true);
        // Cleared last, because starting the battle and opening the workshop may themselves write
        // or sound, and Saved and ComboVolume look at the whole log.
        run.store.ClearLog();
        run.audio.ClearPlayed();
    }
    NavalCombat& Combat() { return *run.combat; }
    // The flush has to be the last write: an entry written after it would make this false.
    bool Saved() const { return !run.store.writes.empty() && run.store.writes.back() == "flush"; }
    bool Wrote(const std::string& entry) const {
        return std::find(run.store.writes.begin(), run.store.writes.end(), entry) != run.store.writes.end();
    }
    // The one combo sound a command plays, at its effective volume.
    float ComboVolume() const {
        // Gives -1, which no expected volume equals, when there was no sound, more than one, or
        // another clip. It therefore has to be read before a second command sounds.
        const auto& played = run.audio.Played();
        if (played.size() != 1 || played[0].clip != run.settings.content->comboSound) return -1.0f;
        return played[0].volume;
    }
    BattleRun run;
};

TEST(WorkshopPurchase, PaysTheCurrentPriceRaisesOneLevelSoundsAndSaves) {
    Shipyard yard(Campaign(1, 500, {1, 0, 0, 0, 0, 0}));
    NavalCombat& combat = yard.Combat();
    // The balances below follow from this price: 500 - 101 = 399.
    ASSERT_EQ(combat.ModuleCost(NavalModule::Reload), 101);
    EXPECT_TRUE(combat.CanPurchaseUpgrade(NavalModule::Reload));

    EXPECT_TRUE(combat.PurchaseUpgrade(NavalModule::Reload));
    EXPECT_EQ(yard.run.Toast(), "쾌속 장전 2단계");
    EXPECT_EQ(combat.Gold(), 399);
    EXPECT_EQ(combat.ModuleLevel(NavalModule::Reload), 2);
    EXPECT_FLOAT_EQ(yard.ComboVolume(), 0.9f * 0.32f);
    EXPECT_TRUE(yard.Wrote("Naval.Gold=399"));
    EXPECT_TRUE(yard.Wrote("Naval.Mod.0=2"));
    EXPECT_TRUE(yard.Saved());
    // A flash a metre above the ship is all the effects show when the tier stays.
    EXPECT_TRUE(yard.run.Probe().ActiveRings().empty());
    int flashes = 0;
    for (const auto& object : yard.run.Scene().Objects()) {
        // Pooled flashes stay in the scene while inactive, so only the active ones count.
        if (object->Name() != "Pooled blast flash" || !object->ActiveSelf()) continue;
        ++flashes;
        EXPECT_EQ(object->GetTransform().Position(),
                  combat.Player()->Position() + engine::Vec3(0.0f, 1.0f, 0.0f));
        EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 2.0f);
    }
    EXPECT_EQ(flashes, 1);

    // These two are shortcuts for one level of Volley and one of Armor, at 96 and 104 gold. They
    // bring the ship to 4 points, the most that stage 1 takes, so a further purchase here would be
    // refused.
    EXPECT_TRUE(combat.UpgradeCannon());
    EXPECT_EQ(combat.ModuleLevel(NavalModule::Volley), 1);
    EXPECT_TRUE(combat.UpgradeShip());
    EXPECT_EQ(combat.ModuleLevel(NavalModule::Armor), 1);
    EXPECT_EQ(combat.Gold(), 399 - 96 - 104);
}

TEST(WorkshopPurchase, IsRefusedWithNothingChanged) {
    struct Case {
        const char* name;
        int gold;
        NavalModule module;
        void (*setUp)(BattleRun&);
    };
    // Each row breaks one condition only. The ship has 3 points, one below the stage's cap, so
    // Blast could be bought for 104 gold if nothing else stood in the way, while Reload at 2 is at
    // its rank cap. The last two rows lie just outside the valid indices 0 to 5.
    const Case cases[] = {
        {"the workshop closed", 1000, NavalModule::Blast,
         [](BattleRun& run) { run.combat->SetWorkshop(false); }},
        {"after the end", 1000, NavalModule::Blast, [](BattleRun& run) { run.Probe().Finish(false); }},
        {"one gold short", 103, NavalModule::Blast, [](BattleRun&) {}},
        {"blocked by the stage", 1000, NavalModule::Reload, [](BattleRun&) {}},
        {"past the last module", 1000, static_cast<NavalModule>(6), [](BattleRun&) {}},
        {"before the first module", 1000, static_cast<NavalModule>(-1), [](BattleRun&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shipyard yard(Campaign(1, c.gold, {2, 1, 0, 0, 0, 0}));
        c.setUp(yard.run);
        // Closing the workshop or ending the battle may save, so the log is emptied again after
        // the set-up.
        yard.run.store.ClearLog();
        const Levels before = yard.run.Probe().Modules();
        const int gold = yard.Combat().Gold();
        EXPECT_FALSE(yard.Combat().CanPurchaseUpgrade(c.module));
        // Called although the query said no: the command has to refuse by itself and not rely on
        // its caller having asked.
        EXPECT_FALSE(yard.Combat().PurchaseUpgrade(c.module));
        EXPECT_EQ(yard.run.Probe().Modules(), before);
        EXPECT_EQ(yard.Combat().Gold(), gold);
        EXPECT_TRUE(yard.run.store.writes.empty());
    }
}

// The damage stays constant, not the share of hull left. With 50 damage the hull goes from 150 of
// 200 to 166 of 216 for one armour level. An evolution adds 50 to the maximum, so the 20th point
// spent on armour gives 16 + 50 = 66.
TEST(WorkshopPurchase, KeepsTheDamageTakenAndAddsTheExtraHull) {
    struct Case {
        const char* name;
        int stage;
        Levels levels;
        NavalModule module;
        float damage;
        float maxHullGain;
        bool evolves;
    };
    const Case cases[] = {
        {"armour at full hull", 1, {}, NavalModule::Armor, 0.0f, 16.0f, false},
        {"armour with 50 damage", 1, {}, NavalModule::Armor, 50.0f, 16.0f, false},
        {"reload leaves the hull", 1, {}, NavalModule::Reload, 50.0f, 0.0f, false},
        {"the 20th point at stage 6", 6, {4, 4, 4, 4, 3, 0}, NavalModule::Coil, 30.0f, 50.0f, true},
        {"the 20th point into armour", 6, {4, 4, 4, 4, 3, 0}, NavalModule::Armor, 0.0f, 66.0f, true},
        {"the 20th point before stage 6", 5, {4, 4, 4, 4, 3, 0}, NavalModule::Coil, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shipyard yard(Campaign(c.stage, 10000, c.levels));
        NavalCombat& combat = yard.Combat();
        NavalCombatProbe probe = yard.run.Probe();
        const float maxHull = combat.MaxHull();
        probe.Hull() = maxHull - c.damage;
        // Kept only to compare addresses; an evolution swaps the model, so this pointer must not
        // be followed after the purchase.
        const engine::Transform* model = probe.Ship();
        const int tier = combat.Tier();

        ASSERT_TRUE(combat.PurchaseUpgrade(c.module));
        EXPECT_FLOAT_EQ(combat.MaxHull(), maxHull + c.maxHullGain);
        EXPECT_FLOAT_EQ(combat.Hull(), combat.MaxHull() - c.damage);
        EXPECT_EQ(combat.Tier(), tier + (c.evolves ? 1 : 0));
        EXPECT_EQ(probe.Ship() != model, c.evolves);
        const auto rings = probe.ActiveRings();
        if (!c.evolves) {
            EXPECT_TRUE(rings.empty());
            continue;
        }
        // Stops the test before rings[0] is read from an empty list.
        ASSERT_EQ(rings.size(), 1u);
        EXPECT_EQ(yard.run.Toast(), std::string(NavalCombat::ModuleNames[static_cast<int>(c.module)]) + " " +
                                        std::to_string(combat.ModuleLevel(c.module)) +
                                        "단계 · 철갑 코르반 진화!");
        EXPECT_EQ(rings[0].tint, combat.WeaponColor());
        EXPECT_FLOAT_EQ(rings[0].radius, 1.0f);
        // The new model has to hang under the player's transform, or it would not move with the
        // ship.
        EXPECT_EQ(probe.Ship()->Parent(), combat.Player());
    }
}

TEST(WorkshopRepair, MendsFortyPercentTwiceABattleAtARisingPrice) {
    Shipyard yard(Campaign(1, 1000));
    NavalCombat& combat = yard.Combat();
    NavalCombatProbe probe = yard.run.Probe();
    const float maxHull = combat.MaxHull();

    // Just short of the 20 missing points from which a repair is allowed.
    probe.Hull() = maxHull - 19.9f;
    EXPECT_FALSE(combat.CanRepair());
    EXPECT_FALSE(combat.RepairHull());

    probe.Hull() = maxHull - 20.0f;
    ASSERT_TRUE(combat.CanRepair());
    ASSERT_EQ(combat.RepairCost(), 88);
    EXPECT_TRUE(combat.RepairHull());
    // 40% of 200 is 80, but only 20 are missing: the repair stops at the maximum.
    EXPECT_FLOAT_EQ(combat.Hull(), maxHull);
    EXPECT_EQ(yard.run.Toast(), "긴급 수리 완료 · 선체 200 / 200");
    EXPECT_EQ(combat.Gold(), 912);
    EXPECT_EQ(combat.RepairsRemaining(), 1);
    // ComboVolume accepts a single sound, so this also shows that the refused repair above was
    // silent.
    EXPECT_FLOAT_EQ(yard.ComboVolume(), 0.9f * 0.25f);
    EXPECT_TRUE(yard.Wrote("Naval.Gold=912"));
    EXPECT_TRUE(yard.Saved());

    // Low enough for the full 80 points to fit: 10 + 80 = 90. The second repair costs 90 more than
    // the first, 178.
    probe.Hull() = 10.0f;
    EXPECT_EQ(combat.RepairCost(), 88 + 90);
    EXPECT_TRUE(combat.RepairHull());
    EXPECT_FLOAT_EQ(combat.Hull(), 10.0f + 0.4f * maxHull);
    EXPECT_EQ(yard.run.Toast(), "긴급 수리 완료 · 선체 90 / 200");
    EXPECT_EQ(combat.Gold(), 912 - 178);
    EXPECT_EQ(combat.RepairsRemaining(), 0);

    // With 110 points missing and 734 gold in hand, only the used-up repairs can be the reason for
    // this refusal.
    EXPECT_FALSE(combat.CanRepair());
    EXPECT_FALSE(combat.RepairHull());
    EXPECT_EQ(combat.Gold(), 912 - 178);
}

TEST(WorkshopRepair, IsRefusedClosedAfterTheEndOrShortOfGold) {
    struct Case {
        const char* name;
        int gold;
        void (*setUp)(BattleRun&);
    };
    const Case cases[] = {
        {"the workshop closed", 1000, [](BattleRun& run) { run.combat->SetWorkshop(false); }},
        {"after the end", 1000, [](BattleRun& run) { run.Probe().Finish(false); }},
        {"one gold short", 87, [](BattleRun&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shipyard yard(Campaign(1, c.gold));
        // Half the hull is gone, so a repair is due in every row and only the row's own condition
        // refuses it. The first repair costs 88, which leaves 87 one short.
        yard.run.Probe().Hull() = 100.0f;
        c.setUp(yard.run);
        const int gold = yard.Combat().Gold();
        EXPECT_FALSE(yard.Combat().RepairHull());
        EXPECT_FLOAT_EQ(yard.Combat().Hull(), 100.0f);
        EXPECT_EQ(yard.Combat().Gold(), gold);
        EXPECT_EQ(yard.Combat().RepairsRemaining(), 2);
    }
}

}  // namespace
}  // namespace Korvane
