// Formations, tactic offers and the optional objectives.
#include "combat/naval_combat.h"

namespace Korvane {

// The battle screen has no toast line yet, so a notice goes nowhere.
void NavalCombat::Notify(const std::string&) {}

// No tactic is offered and no objective started yet; the battle runs on plain fighting.
void NavalCombat::InitializeOperations() {}
void NavalCombat::TickOperations(float) {}
void NavalCombat::SettleFinalObjective(bool) {}
// No tactic is owned yet, so hits and kills carry no tactic effects.
void NavalCombat::ApplyTacticHit(Enemy&, float) {}
void NavalCombat::OnTacticalKill(Enemy&) {}
void NavalCombat::RechargeTacticalShield() {}

int NavalCombat::TacticRank(NavalTactic tactic) const {
    return tactics[static_cast<size_t>(tactic)];
}

engine::Color NavalCombat::TacticColor(NavalTactic tactic) {
    switch (tactic) {
        case NavalTactic::Fire:
            return {1.0f, 0.43f, 0.16f, 1.0f};
        case NavalTactic::Storm:
            return {0.48f, 0.75f, 1.0f, 1.0f};
        case NavalTactic::Broadside:
            return {1.0f, 0.78f, 0.36f, 1.0f};
        case NavalTactic::Ram:
            return {0.33f, 0.93f, 0.78f, 1.0f};
        case NavalTactic::Guard:
            return {0.62f, 0.86f, 1.0f, 1.0f};
        case NavalTactic::Frost:
            break;
    }
    return {0.48f, 1.0f, 1.0f, 1.0f};
}

// No formation plan is drawn yet: every pack sails in line.
int NavalCombat::Formation() const {
    return 0;
}

}  // namespace Korvane
