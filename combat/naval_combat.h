#pragma once
// The battle controller: one component on the battle scene's object that builds the battle when the
// scene starts, advances it once per frame, ends it and hands over to the next scene load. It is one
// class split by feature; each feature's methods are declared together below and defined in its own
// file, combat/naval_combat_<feature>.cpp.
//
// Naming scheme:
// - Public read-outs are const accessor methods in PascalCase (Gold(), Hull(), RemainingEnemies());
//   the state behind them is a private camelCase field (gold, hull) written only by the controller.
// - Fields set by whoever authors the scene (content, validationRun, skipOpening, stagePreview) are
//   public camelCase members, written before the scene starts and never by the controller.
// - Constants and name tables are public static constexpr members in PascalCase.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "rules/naval_balance.h"
#include "rules/naval_enums.h"
#include "rules/naval_stage.h"

namespace Korvane {

class NavalCombat final : public engine::Behaviour {
public:
    // Set by the scene's author.
    bool validationRun = false;  // a battle that writes nothing and reads at most the stage to play
    bool skipOpening = false;    // with validationRun: the battle begins at start-up
    int stagePreview = 0;        // with validationRun and above 0: the stage to play, capped at 30

    // --- Module levels and ship values -------------------------------------------------------------
    int ModuleLevel(NavalModule module) const;
    // The points of the balance formulas, 0..120.
    int TotalModules() const;
    // 1..5, from the highest of the Pierce, Blast and Coil levels.
    int ProjectileGrade() const;
    float MaxHull() const;
    int Tier() const { return tier; }
    int CannonLevel() const { return cannonLevel; }

    // --- Campaign --------------------------------------------------------------------------------
    int StageNumber() const { return stageNumber; }
    // Empty until the start-up has read the stage.
    const std::optional<NavalStage>& StageData() const { return stageData; }
    int Gold() const { return gold; }
    bool Won() const { return won; }
    bool Ended() const { return ended; }

    // Stores the next stage and reloads; only after a win.
    void NextStage();
    // Plays the stored stage again from a fresh scene.
    void Restart();
    // Archives the campaign, stores the start values and reloads.
    void StartNewCampaign();

private:
    friend class NavalCombatProbe;  // tests reach the internal state through it

    // --- Module levels and ship values -------------------------------------------------------------
    void RecalculateModules();

    // --- Campaign persistence --------------------------------------------------------------------
    // Start-up: the stage to play, then the rest of the campaign with the module levels.
    void ReadStage();
    void ReadCampaign();
    void LoadModules();
    void MigrateModules();
    void Save();
    void SaveModules();

    // --- Rewards ---------------------------------------------------------------------------------
    // total + amount in 64 bits, held inside the int range, so accounts that only grow stay defined.
    static int CappedSum(int total, std::int64_t amount);

    // Campaign state.
    int stageNumber = 0;
    std::optional<NavalStage> stageData;
    int tier = 1;
    int cannonLevel = 1;
    int gold = 0;
    int highestCleared = 0;
    std::array<int, NavalBalance::ModuleCount> modules{};

    // Battle state.
    bool ended = false;
    bool won = false;
};

}  // namespace Korvane
