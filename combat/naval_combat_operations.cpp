// The operations layer over the fighting: the battle's formation plan and its announcements, and the
// three tactic offers that pause the battle for a choice.
#include <algorithm>
#include <string>
#include <vector>

#include "combat/naval_combat.h"
#include "effects/naval_combat_effects.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/line_renderer.h"
#include "hud/combat_hud.h"

namespace Korvane {

namespace {

constexpr int FormationCount = 3;
constexpr std::array<std::string_view, FormationCount> FormationNames = {"횡대 포격", "양익 협공",
                                                                         "돌파 쐐기"};
constexpr std::array<std::string_view, FormationCount> FormationSuffixes = {
    " — 포격선 돌파!", " — 양쪽에서 접근!", " — 돌진 경계!"};
constexpr std::string_view FlagshipFormationName = "기함 결전";
// Fleet progress at which each of the three offers comes.
constexpr std::array<float, 3> OfferThresholds = {0.12f, 0.38f, 0.64f};
constexpr int MaxTacticRank = 2;
// Fleet progress at which the first and the second objective may start.
constexpr std::array<float, 2> ObjectiveThresholds = {0.22f, 0.55f};

constexpr int ObjectiveRingPoints = 48;
constexpr float ObjectiveRingWidth = 0.11f;

struct TacticTexts {
    std::string_view firstRank;
    std::string_view secondRank;
};
// By NavalTactic; the last entry also serves any other value.
constexpr std::array<TacticTexts, 6> TacticDescriptions = {{
    {"포탄에 4초 화상\n폭발 반경 1.4m", "폭발 반경 2.1m\n불붙은 배 격파 시 화염 전파"},
    {"가까운 적 1척에 번개\n포탄 위력의 20%", "번개가 2척으로 연쇄\n포탄 위력의 25%"},
    {"4회마다 추가 포탄 2발\n자동으로 여러 적을 공격", "4회마다 추가 포탄 4발\n집중 사격을 더 크게"},
    {"돌진 재사용 4.4초\n충각 +25% · 파동 5m", "돌진 재사용 3.3초\n충각 +50% · 파동 6m"},
    {"선체 10%만큼 방벽\n용포 사용 시 방벽 재충전", "선체 20%만큼 방벽\n용포 사용 시 방벽 재충전"},
    {"명중한 적을 20% 감속\n빙결 지속 2초", "명중한 적을 35% 감속\n빙결 지속 3초"},
}};

int TacticIndex(NavalTactic tactic) {
    return static_cast<int>(tactic);
}

}  // namespace

void NavalCombat::Notify(std::string_view message) {
    if (hud) hud->Notify(message);
}

// --- Start-up ------------------------------------------------------------------------------------------

void NavalCombat::InitializeOperations() {
    operationRandom = engine::SeededRandom(engine::Random::Range(1, 2147483647));
    operationPlan = (stageNumber + operationRandom.Next(FormationCount) - 1) % FormationCount;

    engine::SceneObject& beacon = GetScene().CreateObject("Optional objective beacon");
    objectiveRing = &beacon.AddComponent<engine::LineRenderer>();
    objectiveRing->SetUseWorldSpace(true);
    objectiveRing->SetLoop(true);
    objectiveRing->SetPositionCount(ObjectiveRingPoints);
    objectiveRing->SetStartWidth(ObjectiveRingWidth);
    objectiveRing->SetEndWidth(ObjectiveRingWidth);
    objectiveRing->SetSharedMaterial(content->glow);
    objectiveRing->SetShadowCasting(engine::ShadowCastingMode::Off);
    objectiveRing->SetEnabled(false);

    objectiveBeacon = &Visual("Supply pennant", content->gold);
    objectiveBeacon->Object().SetActive(false);
}

// --- Formation -----------------------------------------------------------------------------------------

// Each battle runs through all three formations, in a rotating order that starts at its plan.
int NavalCombat::Formation() const {
    const float progress = FleetProgress();
    const int turn = progress < 0.25f ? 0 : progress < 0.55f ? 1 : 2;
    return (operationPlan + turn) % FormationCount;
}

std::string NavalCombat::FormationName() const {
    if (boss && boss->alive) return std::string(FlagshipFormationName);
    return std::string(FormationNames[Formation()]);
}

// --- Operations step -----------------------------------------------------------------------------------

void NavalCombat::TickOperations(float dt) {
    tacticalClock += dt;
    frostClock = std::max(0.0f, frostClock - dt);
    stormClock = std::max(0.0f, stormClock - dt);

    const int formation = Formation();
    if (formation != lastFormation) {
        lastFormation = formation;
        NotifyFormatted("적 공세 · {}{}", FormationName(), FormationSuffixes[formation]);
    }

    // A threshold passed while a choice is pending is offered at the first step after it.
    if (choicesMade < static_cast<int>(OfferThresholds.size()) &&
        FleetProgress() >= OfferThresholds[choicesMade]) {
        OfferTactics();
        return;
    }

    // The second objective waits for the first to end, however far the fleet has come meanwhile.
    if (!objectiveActive && objectivesStarted < static_cast<int>(ObjectiveThresholds.size()) &&
        FleetProgress() >= ObjectiveThresholds[objectivesStarted])
        BeginObjective();
    if (objectiveActive) AdvanceObjective(dt);
}

// --- Tactic offers -------------------------------------------------------------------------------------

// Three choices a battle let at most one tactic reach the top rank, so five candidates always remain.
void NavalCombat::OfferTactics() {
    // In a fixed array: an offer comes in the middle of a fight.
    std::array<NavalTactic, TacticNames.size()> candidates{};
    auto end = candidates.begin();
    for (int t = 0; t < static_cast<int>(tactics.size()); ++t)
        if (tactics[t] < MaxTacticRank) *end++ = static_cast<NavalTactic>(t);

    const auto owned =
        std::find_if(candidates.begin(), end, [this](NavalTactic t) { return TacticRank(t) == 1; });
    for (size_t slot = 0; slot < tacticOffers.size(); ++slot) {
        // The first card raises an owned tactic when there is one to raise.
        auto pick =
            slot == 0 && owned != end
                ? owned
                : candidates.begin() + operationRandom.Next(static_cast<int>(end - candidates.begin()));
        tacticOffers[slot] = *pick;
        end = std::copy(pick + 1, end, pick);
    }

    choiceWasPaused = paused;
    paused = true;
    tacticChoiceOpen = true;
    if (hud && hud->Helm()) hud->Helm()->ResetStick();
    if (hud) hud->ShowTactics();
}

bool NavalCombat::ChooseTactic(int slot) {
    if (slot < 0 || slot >= static_cast<int>(tacticOffers.size()) || !tacticChoiceOpen || ended) return false;
    const NavalTactic tactic = tacticOffers[slot];
    int& rank = tactics[TacticIndex(tactic)];
    if (rank >= MaxTacticRank) return false;

    rank += 1;
    choicesMade += 1;
    if (tactic == NavalTactic::Guard) RechargeTacticalShield();

    tacticChoiceOpen = false;
    paused = choiceWasPaused;
    if (hud) hud->HideTactics();

    NotifyFormatted("{} {}단계 · 이번 출항 전술", TacticNames[TacticIndex(tactic)], rank);
    effects->Ring(player->Position(), TacticColor(tactic), 1.0f, 6.0f, 0.6f);
    return true;
}

// --- Read-outs -----------------------------------------------------------------------------------------

// A value outside the six tactics owns no rank.
int NavalCombat::TacticRank(NavalTactic tactic) const {
    const int index = TacticIndex(tactic);
    return index >= 0 && index < static_cast<int>(tactics.size()) ? tactics[index] : 0;
}

NavalTactic NavalCombat::TacticOffer(int slot) const {
    return tacticOffers[static_cast<size_t>(std::clamp(slot, 0, static_cast<int>(tacticOffers.size()) - 1))];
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

std::string_view NavalCombat::TacticDescription(NavalTactic tactic) const {
    const int index = TacticIndex(tactic);
    const bool known = index >= 0 && index < static_cast<int>(TacticDescriptions.size());
    const TacticTexts& texts = TacticDescriptions[known ? index : TacticIndex(NavalTactic::Frost)];
    return TacticRank(tactic) > 0 ? texts.secondRank : texts.firstRank;
}

std::string NavalCombat::TacticLoadout() const {
    std::string loadout;
    WriteTacticLoadout(std::back_inserter(loadout));
    return loadout;
}

}  // namespace Korvane
