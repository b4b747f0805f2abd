#pragma once
// Snapshots of a campaign written for archival and never read back: the campaign as it was before the
// module migration, and the campaign a new one replaced. Their JSON texts are compact, fields in
// declaration order.
#include <array>

#include "engine/storage/json_record.h"
#include "rules/naval_balance.h"

namespace Korvane {

struct LegacyBalanceSave {
    int stage = 0;
    int gold = 0;
    int tier = 0;
    int cannon = 0;
    std::array<int, NavalBalance::ModuleCount> modules{};
};
ENGINE_JSON_RECORD(LegacyBalanceSave, stage, gold, tier, cannon, modules)

struct CampaignArchive {
    int version = 0;
    int stage = 0;
    int gold = 0;
    int cleared = 0;
    std::array<int, NavalBalance::ModuleCount> modules{};
};
ENGINE_JSON_RECORD(CampaignArchive, version, stage, gold, cleared, modules)

}  // namespace Korvane
