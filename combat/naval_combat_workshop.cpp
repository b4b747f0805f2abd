// The workshop: prices, stage caps and effect texts of the modules, the purchases and repairs it sells,
// and the pause it holds while open.
#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "combat/naval_combat.h"
#include "effects/naval_combat_effects.h"

namespace Korvane {

namespace {

constexpr int MaxTier = 5;
constexpr int RepairsPerBattle = 2;
// A repair is only sold once this much of the hull is missing.
constexpr float RepairThreshold = 20.0f;
constexpr float RepairShare = 0.4f;

bool IsModule(NavalModule module) {
    // The enum's value is used as an index into the module levels, so a cast value has to be
    // tested first.
    const int index = static_cast<int>(module);
    return index >= 0 && index < NavalBalance::ModuleCount;
}

// At most one decimal, with no trailing zero.
std::string OneDecimal(float value) {
    // Rounding comes before the test for a trailing zero, so 3.96 becomes 4.0 and then 4, while
    // 24.5 stays as it is.
    std::string text = fmt::format("{:.1f}", value);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

std::string TwoDecimals(float value) {
    return fmt::format("{:.2f}", value);
}

}  // namespace

// --- Read-outs -----------------------------------------------------------------------------------------

int NavalCombat::NextEvolution() const {
    // The tier counts from 1, so as an index it picks the entry after the current tier's own. At
    // the top tier the goal becomes every module at full rank.
    return tier < MaxTier ? NavalBalance::EvolutionPoints[tier]
                          : NavalBalance::ModuleCount * NavalBalance::MaxRank;
}

int NavalCombat::NextEvolutionStage() const {
    return tier < MaxTier ? NavalBalance::EvolutionStages[tier] : NavalStage::Count;
}

int NavalCombat::CurrentUpgradeCap() const {
    return NavalBalance::UpgradeCap(stageNumber);
}

int NavalCombat::CurrentRankCap() const {
    return NavalBalance::RankCap(stageNumber);
}

int NavalCombat::RepairCost() const {
    return NavalBalance::RepairPrice(stageNumber, repairsThisRun);
}

int NavalCombat::RepairsRemaining() const {
    return RepairsPerBattle - repairsThisRun;
}

bool NavalCombat::CanRepair() const {
    // With a full hull of 100, a repair is offered at 80 or less.
    return repairsThisRun < RepairsPerBattle && hull <= MaxHull() - RepairThreshold;
}

int NavalCombat::ModuleCost(NavalModule module) const {
    // The price depends on the total of all modules as well as this one's level, so buying one
    // module can change the price of the others.
    return NavalBalance::Cost(TotalModules(), ModuleLevel(module));
}

bool NavalCombat::UpgradeOpen(NavalModule module) const {
    const int rank = ModuleLevel(module);
    // All three limits must leave room: a module at the stage's rank cap stays closed even while
    // the total is below the upgrade cap.
    return rank < NavalBalance::MaxRank && rank < CurrentRankCap() && TotalModules() < CurrentUpgradeCap();
}

std::string NavalCombat::UpgradeBlockReason(NavalModule module) const {
    // An empty text means only that the caps allow the upgrade; a lack of gold is not reported
    // here.
    if (UpgradeOpen(module)) return {};
    const int rank = ModuleLevel(module);
    // The full rank is tested first, because no later stage can open a finished module.
    if (rank >= NavalBalance::MaxRank) return "최종 개조 완료";
    return std::to_string(NavalBalance::NextUpgradeStage(stageNumber, TotalModules(), rank)) +
           "해역에서 개방";
}

// A value outside the six modules is never buyable, whatever its price would read.
bool NavalCombat::CanPurchaseUpgrade(NavalModule module) const {
    // The range test stands first, so level and price are not looked up for a value outside the
    // modules.
    return IsModule(module) && !ended && workshopOpen && UpgradeOpen(module) && gold >= ModuleCost(module);
}

// The texts show the current level, not the next one. Their factors are written out again here:
// Coil's 0.15 also stands in SkillRechargeSeconds, and both must change together.
std::string NavalCombat::ModuleEffect(NavalModule module) const {
    const int level = ModuleLevel(module);
    switch (module) {
        case NavalModule::Reload:
            return "장전 속도 +" + OneDecimal(3.5f * static_cast<float>(level)) +
                   "%\n5·15단계: 집중 추가 포격";
        case NavalModule::Volley:
            return "동시 포격 " + std::to_string(NavalBalance::VolleyCount(tier, level)) + "발 · 위력 +" +
                   std::to_string(level) + "\n매 4단계: 포문 +1";
        case NavalModule::Pierce:
            // Whole-number division: level 12 shows 2 ships and +60%.
            return "관통 " + std::to_string(level / 5) + "척 · 위력 +" + std::to_string(5 * level) +
                   "\n5·10·15·20: 탄체 진화";
        case NavalModule::Blast:
            return "위력 +" + std::to_string(4 * level) + " · 폭발 +" +
                   TwoDecimals(0.07f * static_cast<float>(level)) + "m\n5단계: 소이탄 / 15단계: 대폭발";
        case NavalModule::Coil:
            return "기술 재충전 -" + TwoDecimals(0.15f * static_cast<float>(level)) + "초\n" +
                   (level >= 5 ? "연쇄 번개 " + std::to_string((level - 5) / 5 + 1) + "회 · 15단계: 전격탄"
                               : std::string("5단계: 연쇄 번개 개방"));
        default:
            // Armor has no case of its own and is described here.
            return "선체 +" + std::to_string(16 * level) + " · 충각 +" + std::to_string(4 * level) +
                   "\n늘어난 내구도만큼 선체 보강";
    }
}

// --- Commands ------------------------------------------------------------------------------------------

bool NavalCombat::PurchaseUpgrade(NavalModule module) {
    if (!CanPurchaseUpgrade(module)) return false;
    // Hull limit and tier are read before RecalculateModules, which can change both.
    const float oldMaxHull = MaxHull();
    const int oldTier = tier;
    // Pay before raising the level: the price is worked out from the level and the total, and
    // afterwards it would no longer be the one that was checked.
    gold -= ModuleCost(module);
    modules[static_cast<int>(module)] += 1;
    RecalculateModules();
    const bool evolved = tier != oldTier;
    const engine::Vec3 at = player->Position();
    // SetShip picks the model from the tier, so it has to follow the recalculation.
    if (evolved) {
        SetShip();
        effects->Ring(at, WeaponColor(), 1.0f, 7.0f, 0.6f);
    }
    // The damage already taken stays; extra hull from armour or a new tier is added to the hull too.
    const float maxHull = MaxHull();
    // If the limit rises from 200 to 216, a hull of 120 becomes 136 and the missing 80 stay
    // missing.
    hull = std::min(maxHull, hull + maxHull - oldMaxHull);
    effects->Flash(at + engine::Vec3(0.0f, 1.0f, 0.0f), WeaponColor(), 2.0f, 0.16f);
    std::string notice = std::string(ModuleNames[static_cast<int>(module)]) + " " +
                         std::to_string(ModuleLevel(module)) + "단계";
    if (evolved) notice += " · " + std::string(TierNames[tier - 1]) + " 진화!";
    Notify(notice);
    PlayCombatSound(content->comboSound, 0.32f);
    // Saved last, so the stored gold, levels and tier belong to the same purchase.
    Save();
    return true;
}

bool NavalCombat::RepairHull() {
    if (ended || !workshopOpen || !CanRepair() || gold < RepairCost()) return false;
    // The price depends on the number of repairs made, so it is taken before the count goes up.
    gold -= RepairCost();
    repairsThisRun += 1;
    const float maxHull = MaxHull();
    // With a limit of 200 a repair adds 80: a hull of 60 becomes 140, and one of 150 stops at 200.
    hull = std::min(maxHull, hull + RepairShare * maxHull);
    // Rounded up, so a ship still afloat with 0.4 hull would not read as 0.
    Notify("긴급 수리 완료 · 선체 " + std::to_string(static_cast<int>(std::ceil(hull))) + " / " +
           std::to_string(static_cast<int>(std::ceil(maxHull))));
    PlayCombatSound(content->comboSound, 0.25f);
    // This stores the gold spent; Save writes neither the hull nor the repair count.
    Save();
    return true;
}

bool NavalCombat::UpgradeShip() {
    return PurchaseUpgrade(NavalModule::Armor);
}

bool NavalCombat::UpgradeCannon() {
    return PurchaseUpgrade(NavalModule::Volley);
}

// Closing gives back the pause state found on opening, so a user pause made before survives.
void NavalCombat::SetWorkshop(bool open) {
    // Asking for the state already held must do nothing: a second opening would record the
    // workshop's own pause as the user's, and closing would then leave the battle paused.
    if (ended || tacticChoiceOpen || open == workshopOpen) return;
    if (open) {
        workshopWasPaused = paused;
        paused = true;
    } else {
        paused = workshopWasPaused;
    }
    workshopOpen = open;
}

}  // namespace Korvane
