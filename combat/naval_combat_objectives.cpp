// The optional objectives beside the main fight: a beacon to hold, supply marks to sail through or an
// escort leader to sink, each with 35 s to do it, a ring on the sea and a pennant above its target.
#include <algorithm>
#include <cmath>
#include <string>

#include "combat/naval_combat.h"
#include "effects/naval_combat_effects.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/render/line_renderer.h"
#include "world/naval_world.h"

namespace Korvane {

namespace {

constexpr float ObjectiveLength = 35.0f;  // s
constexpr float HunterHullFactor = 1.2f;
constexpr float SignalRadius = 3.6f;
constexpr float SignalHoldSeconds = 3.0f;
constexpr float PowderRadius = 2.8f;
// A little wider than the drawn ring, so a mark is collected just before the ship's centre reaches
// the line.
constexpr float PowderReach = 3.1f;
constexpr int PowderMarks = 3;
constexpr engine::Color SeaMarkColor{0.28f, 1.0f, 0.82f, 1.0f};
constexpr engine::Color HunterColor{1.0f, 0.78f, 0.25f, 1.0f};
constexpr engine::Color SuccessColor{0.3f, 1.0f, 0.85f, 1.0f};

constexpr int PointTries = 16;
constexpr float PointClearance = 3.0f;

// Must equal the position count InitializeOperations gives the line, which is kept in a separate
// constant.
constexpr int RingPoints = 48;
constexpr float MarkerHeight = 0.24f;
constexpr float PennantLift = 2.6f;
constexpr engine::Vec3 PennantScale{0.35f, 0.8f, 0.35f};
constexpr float PennantTurnDegrees = 70.0f;

constexpr float TwoPi = 2.0f * engine::Pi;

}  // namespace

// --- Read-outs -----------------------------------------------------------------------------------------

engine::Vec3 NavalCombat::ObjectivePosition() const {
    // A hunt follows its ship as it moves; the other kinds stay at their stored point.
    if (objectiveKind == NavalObjective::Hunter && objectiveEnemy) return objectiveEnemy->root->Position();
    return objectivePoint;
}

float NavalCombat::ObjectiveSeconds() const {
    // The clock can drop below zero in the last step, which a read-out should not show.
    return std::max(0.0f, objectiveClock);
}

// A sunk ship's hull may lie below 0 until the next operations step ends the hunt, so it is not clamped.
float NavalCombat::ObjectiveProgress() const {
    switch (objectiveKind) {
        case NavalObjective::Signal:
            return holdProgress / SignalHoldSeconds;
        case NavalObjective::Powder:
            return static_cast<float>(supplyCollected) / static_cast<float>(PowderMarks);
        default:
            // BeginObjective sets maxHp to the raised hull, so a hunt starts at 0 progress.
            // Without a target it stays at 0.
            return objectiveEnemy ? 1.0f - objectiveEnemy->hp / objectiveEnemy->maxHp : 0.0f;
    }
}

// The 3 seconds and 3 marks in these texts repeat SignalHoldSeconds and PowderMarks, so change
// them together.
std::string_view NavalCombat::ObjectiveInstruction() const {
    switch (objectiveKind) {
        case NavalObjective::Signal:
            return "봉화 원 안에서 3초 머물기";
        case NavalObjective::Powder:
            return "청록 보급 표식 3곳을 차례로 통과";
        default:
            return "금빛 표식의 별동대장을 격파";
    }
}

// --- Course of an objective ----------------------------------------------------------------------------

void NavalCombat::BeginObjective() {
    // Plan 1 at stage 4 gives 5 % 3 = 2 for the first objective and 6 % 3 = 0 for the second, so
    // the kind moves on each time. The count must be read before it is raised below.
    auto kind = static_cast<NavalObjective>((operationPlan + stageNumber + objectivesStarted) % 3);
    objectivesStarted += 1;
    supplyCollected = 0;
    // Cleared before the search, which takes null to mean that no escort has been found yet.
    objectiveEnemy = nullptr;
    objectiveClock = ObjectiveLength;
    holdProgress = 0.0f;

    if (kind == NavalObjective::Hunter) {
        // The strongest escort afloat, the first in the pool on a tie; it takes a fifth more sinking.
        for (Enemy& enemy : enemies)
            if (enemy.alive && !enemy.isBoss && (!objectiveEnemy || enemy.grade > objectiveEnemy->grade))
                objectiveEnemy = &enemy;
        if (objectiveEnemy) {
            // Scales the present hull, not the full one: a ship at 50 of 100 becomes 60 of 60.
            objectiveEnemy->hp = HunterHullFactor * objectiveEnemy->hp;
            objectiveEnemy->maxHp = objectiveEnemy->hp;
        } else {
            // With no escort afloat there is nothing to hunt, so the supply marks take its place.
            kind = NavalObjective::Powder;
        }
    }
    // Stored before the announcement, because ObjectiveInstruction reads it.
    objectiveKind = kind;

    // Drawn for a hunt too, although its marker follows the ship. The draws advance
    // operationRandom, which the tactic offers share, so skipping them would change later cards
    // for the same seed.
    objectivePoint = FindObjectivePoint(9.0f, 13.0f);
    objectiveActive = true;
    // Zero makes the first pulse of the marker come with its first update.
    markerClock = 0.0f;
    NotifyFormatted("선택 임무 · {} — {}", ObjectiveNames[static_cast<int>(kind)], ObjectiveInstruction());
}

void NavalCombat::AdvanceObjective(float dt) {
    objectiveClock -= dt;
    const float distance = glm::distance(player->Position(), objectivePoint);
    switch (objectiveKind) {
        case NavalObjective::Signal:
            // Outside the circle the hold drains at half speed: 2 s held and 1 s away leave 1.5 s.
            holdProgress += distance < SignalRadius ? dt : -0.5f * dt;
            holdProgress = std::clamp(holdProgress, 0.0f, SignalHoldSeconds);
            if (holdProgress >= SignalHoldSeconds) return EndObjective(true);
            break;
        case NavalObjective::Powder:
            if (distance < PowderReach) {
                supplyCollected += 1;
                // This total runs on across objectives, while supplyCollected starts again with
                // each one.
                objectiveSuppliesCollected += 1;
                effects->Ring(objectivePoint, SuccessColor, 0.5f, 4.0f, 0.45f);
                if (supplyCollected >= PowderMarks) return EndObjective(true);
                // The next mark lies closer than the first, and the clock is not reset: one time
                // limit covers all three.
                objectivePoint = FindObjectivePoint(7.0f, 11.0f);
            }
            break;
        default:
            // A hunt without a target ends as missed; a sunk target completes it, whatever sank
            // it.
            if (!objectiveEnemy) return EndObjective(false);
            if (!objectiveEnemy->alive) return EndObjective(true);
            break;
    }
    // A completion above wins over the clock running out in the same step.
    if (objectiveClock <= 0.0f) return EndObjective(false);
    // Reached only while the objective goes on. After EndObjective this call would switch the
    // hidden marker on again.
    UpdateObjectiveMarker(dt);
}

void NavalCombat::EndObjective(bool completed) {
    objectiveActive = false;
    HideObjectiveMarker();
    if (!completed) {
        // A miss is only counted and announced; it costs no hull or charge.
        objectivesMissed += 1;
        Notify("선택 임무 종료 · 남은 함대 격파를 계속하십시오");
        return;
    }
    objectivesCompleted += 1;
    const float maxHull = MaxHull();
    // Capped at the full hull: at 190 of 200 the gain of 24 stops at 200.
    hull = std::min(maxHull, hull + 0.12f * maxHull);
    skillCooldown = std::max(0.0f, skillCooldown - 8.0f);
    // Raises the time left to 7 s rather than adding to it: 4 s left becomes 7, not 11. While it
    // runs, RegisterKill starts no overdrive of its own.
    overdriveRemaining = std::max(overdriveRemaining, 7.0f);
    Notify("임무 성공! 선체 +12% · 용포 충전 -8초 · 7초 포격 폭주");
    effects->Ring(player->Position(), SuccessColor, 1.0f, 7.0f, 0.6f);
    PlayCombatSound(content->comboSound, 0.3f);
}

// A ship that sinks in the battle's last step still counts for its hunt; any other objective left
// running just stops.
void NavalCombat::SettleFinalObjective(bool won) {
    if (won && objectiveActive && objectiveKind == NavalObjective::Hunter && objectiveEnemy &&
        !objectiveEnemy->alive)
        EndObjective(true);
    // EndObjective clears the flag, so a hunt completed just above returns here. What is still
    // running is counted neither as completed nor as missed.
    if (!objectiveActive) return;
    objectiveActive = false;
    HideObjectiveMarker();
}

// The coast may push a candidate back toward the player; the point then falls back to the farthest try.
engine::Vec3 NavalCombat::FindObjectivePoint(float near, float far) {
    const engine::Vec3 from = player->Position();
    // If every try lands on the player's own position, that position is returned.
    engine::Vec3 farthest = from;
    float farthestDistance = 0.0f;
    for (int attempt = 0; attempt < PointTries; ++attempt) {
        // Two separate statements fix the order of the draws, so a seed gives the same angle and
        // reach.
        const float u = static_cast<float>(operationRandom.NextDouble());
        const float v = static_cast<float>(operationRandom.NextDouble());
        const float angle = u * TwoPi;
        const float reach = near + (far - near) * v;
        const engine::Vec3 candidate = world->ClampShipPosition(
            from + engine::Vec3(std::sin(angle) * reach, 0.0f, std::cos(angle) * reach), PointClearance);
        const float distance = glm::distance(candidate, from);
        // Measured again after the clamp: a reach of 11 m pushed back to 6 fails a near limit of 9
        // and is tried again.
        if (distance >= near) return candidate;
        if (distance > farthestDistance) {
            farthestDistance = distance;
            farthest = candidate;
        }
    }
    return farthest;
}

// --- Marker --------------------------------------------------------------------------------------------

void NavalCombat::UpdateObjectiveMarker(float dt) {
    const engine::Vec3 center = ObjectivePosition();
    const bool hunting = objectiveKind != NavalObjective::Signal && objectiveKind != NavalObjective::Powder;
    // A hunt's ring stays 1 m outside the ship's radius, so a grade 3 escort of radius 1.46 gets
    // 2.46.
    const float radius = objectiveKind == NavalObjective::Signal   ? SignalRadius
                         : objectiveKind == NavalObjective::Powder ? PowderRadius
                         : objectiveEnemy                          ? objectiveEnemy->radius + 1.0f
                                                                   : 1.0f;
    const engine::Color color = hunting ? HunterColor : SeaMarkColor;

    // The ring lies just above the sea whatever the height of its centre.
    objectiveRing->SetEnabled(true);
    objectiveRing->SetStartColor(color);
    objectiveRing->SetEndColor(color);
    for (int i = 0; i < RingPoints; ++i) {
        // Points stand 7.5 degrees apart. The last does not repeat the first, since the line is
        // set to loop and closes itself.
        const float angle = TwoPi * static_cast<float>(i) / static_cast<float>(RingPoints);
        objectiveRing->SetPosition(
            i, {center.x + radius * std::sin(angle), MarkerHeight, center.z + radius * std::cos(angle)});
    }

    engine::Transform& pennant = *objectiveBeacon;
    pennant.Object().SetActive(true);
    // Bobs 0.3 m either way around a height of 2.84 m.
    pennant.SetPosition(
        {center.x, MarkerHeight + PennantLift + 0.3f * std::sin(3.0f * tacticalClock), center.z});
    pennant.SetLocalScale(PennantScale);
    // Added to the present rotation and scaled by dt, so the turning speed does not depend on the
    // step length.
    pennant.SetLocalRotation(pennant.LocalRotation() * engine::Euler(0.0f, PennantTurnDegrees * dt, 0.0f));

    markerClock -= dt;
    if (markerClock <= 0.0f) {
        // Set rather than added to, so a long step still gives one ring. Each lasts 0.9 s and ends
        // before the next.
        markerClock = 1.0f;
        effects->Ring({center.x, MarkerHeight, center.z}, color, 0.3f, radius, 0.9f);
    }
}

// The ring and the pennant are separate objects, so both are switched off. UpdateObjectiveMarker
// shows them again at each step, so callers clear objectiveActive first.
void NavalCombat::HideObjectiveMarker() {
    objectiveRing->SetEnabled(false);
    objectiveBeacon->Object().SetActive(false);
}

}  // namespace Korvane
