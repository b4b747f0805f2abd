#include <algorithm>
#include <string>

#include "combat/campaign_store.h"
#include "combat/naval_campaign_records.h"
#include "combat/naval_combat.h"
#include "engine/core/runtime.h"

namespace Korvane {

namespace {

constexpr std::string_view StageKey = "Naval.Stage";
constexpr std::string_view ClearedKey = "Naval.Cleared";
constexpr std::string_view TierKey = "Naval.Tier";
constexpr std::string_view CannonKey = "Naval.Cannon";
constexpr std::string_view GoldKey = "Naval.Gold";
constexpr std::string_view ModVersionKey = "Naval.ModVersion";
constexpr std::string_view LegacyKey = "Naval.LegacyBalanceSave";
constexpr std::string_view ArchiveKey = "Naval.PreviousCampaign";

constexpr int MaxTier = 5;
constexpr int MaxCannonLevel = 8;
// Saves of format 1 never held more than eight levels of a module.
constexpr int LegacyMaxLevel = 8;
// The oldest format kept only the tier: these are the module points each tier stood for.
constexpr std::array<int, MaxTier> LegacyPointsByTier = {0, 6, 16, 28, 42};

std::string ModuleKey(int module) {
    return "Naval.Mod." + std::to_string(module);
}

CampaignStore& Store() {
    return CampaignStore::Current();
}

}  // namespace

void NavalCombat::ReadStage() {
    if (validationRun && stagePreview > 0)
        stageNumber = std::min(stagePreview, NavalStage::Count);
    else
        stageNumber = NavalBalance::Stage(Store().GetInt(StageKey, 1));
    stageData.emplace(NavalStage::At(stageNumber));
}

void NavalCombat::ReadCampaign() {
    if (validationRun) {
        highestCleared = 0;
        tier = 1;
        cannonLevel = 1;
        gold = 0;
    } else {
        highestCleared = Store().GetInt(ClearedKey, stageNumber - 1);
        tier = std::clamp(Store().GetInt(TierKey, 1), 1, MaxTier);
        cannonLevel = std::clamp(Store().GetInt(CannonKey, 1), 1, MaxCannonLevel);
        gold = std::max(0, Store().GetInt(GoldKey, 0));
    }
    LoadModules();
}

void NavalCombat::LoadModules() {
    if (validationRun) {
        RecalculateModules();
        return;
    }
    const int version = Store().GetInt(ModVersionKey, 0);
    if (version >= 1) {
        const int cap = version == 1 ? LegacyMaxLevel : NavalBalance::MaxRank;
        for (int i = 0; i < NavalBalance::ModuleCount; ++i)
            modules[i] = std::clamp(Store().GetInt(ModuleKey(i), 0), 0, cap);
        if (version >= NavalBalance::Version) {
            RecalculateModules();
            return;
        }
    } else {
        // Points are dealt round the modules in turn; a point that would pass the old top level is lost.
        const int points =
            std::max(LegacyPointsByTier[std::clamp(tier - 1, 0, MaxTier - 1)], 5 * cannonLevel - 5);
        for (int n = 0; n < points; ++n) {
            int& level = modules[n % NavalBalance::ModuleCount];
            if (level < LegacyMaxLevel) ++level;
        }
    }
    MigrateModules();
}

// The record keeps the campaign as it was, so a player's old progress can be looked up after the
// levels were re-granted under today's caps.
void NavalCombat::MigrateModules() {
    const LegacyBalanceSave legacy{stageNumber, gold, tier, cannonLevel, modules};
    Store().SetString(LegacyKey, engine::ToJson(legacy));
    const int refund = NavalBalance::MigrateLegacy(modules, stageNumber);
    gold = CappedSum(gold, refund);
    RecalculateModules();
    SaveModules();
    Store().SetInt(GoldKey, gold);
    Store().Flush();
    RecalculateModules();
}

// Once a reload has been asked for, the stage it stored must stand: a host cover or a late command
// of the old scene would otherwise write the old stage back.
void NavalCombat::Save() {
    if (validationRun || engine::SceneManager::ReloadPending()) return;
    Store().SetInt(GoldKey, gold);
    Store().SetInt(StageKey, stageNumber);
    Store().SetInt(ClearedKey, highestCleared);
    Store().SetInt(TierKey, tier);
    Store().SetInt(CannonKey, cannonLevel);
    SaveModules();
    Store().Flush();
}

void NavalCombat::SaveModules() {
    if (validationRun) return;
    Store().SetInt(ModVersionKey, NavalBalance::Version);
    for (int i = 0; i < NavalBalance::ModuleCount; ++i) Store().SetInt(ModuleKey(i), modules[i]);
}

void NavalCombat::NextStage() {
    if (!won) return;
    if (!validationRun) {
        Store().SetInt(StageKey, std::min(stageNumber + 1, NavalStage::Count));
        Store().Flush();
    }
    Restart();
}

void NavalCombat::Restart() {
    engine::SceneManager::ReloadActiveScene();
}

void NavalCombat::StartNewCampaign() {
    if (validationRun) return;
    const CampaignArchive archive{NavalBalance::Version, stageNumber, gold, highestCleared, modules};
    Store().SetString(ArchiveKey, engine::ToJson(archive));
    Store().SetInt(StageKey, 1);
    Store().SetInt(ClearedKey, 0);
    Store().SetInt(GoldKey, 0);
    Store().SetInt(TierKey, 1);
    Store().SetInt(CannonKey, 1);
    Store().SetInt(ModVersionKey, NavalBalance::Version);
    for (int i = 0; i < NavalBalance::ModuleCount; ++i) Store().SetInt(ModuleKey(i), 0);
    Store().Flush();
    Restart();
}

}  // namespace Korvane
