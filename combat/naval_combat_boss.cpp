// The boss flagship: its read-outs, its three phases with their notices, its aimed volleys and the
// mortars it lays from the second phase on.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "combat/naval_combat.h"
#include "effects/naval_combat_effects.h"
#include "engine/core/scene.h"
#include "engine/render/line_renderer.h"
#include "world/naval_world.h"

namespace Korvane {

namespace {

// Runs the flagship on countdowns: UpdateBossAttack works off the reload, arms the guns, tracks
// the player behind a warning line, and hands over to FireBossVolley, which disarms and sets the
// next reload. The phase is recomputed from the hull on each update, and bossPhaseSeen keeps a
// notice from repeating. From the second phase a volley also queues entries in bossHazards, which
// UpdateBossHazards counts down apart from the gun cycle. Marker lines pass between those entries
// and idleMortarMarkers, so a spent one is reused before a new one is created.
constexpr engine::Color PhaseRingTint{1.0f, 0.25f, 0.07f, 1.0f};
constexpr engine::Color MortarMarkerTint{1.0f, 0.22f, 0.035f, 0.8f};
constexpr engine::Color MortarBurstTint{1.0f, 0.3f, 0.055f, 1.0f};
constexpr float MortarDelay = 1.65f;
constexpr float MortarRadius = 2.5f;
constexpr float MortarHeight = 0.17f;
constexpr int MortarMarkerPoints = 48;
// The aim holds still for the last part of the wind-up, so a player who reads the line can dodge.
constexpr float AimFreezeSeconds = 0.4f;

engine::Vec3 DirectionBetween(engine::Vec3 from, engine::Vec3 to) {
    return engine::NormalizedOr(to - from, 0.00001f);
}

// Spherical interpolation of directions (not rotations), as the flagship swings its guns.
engine::Vec3 SlerpDirection(engine::Vec3 from, engine::Vec3 to, float t) {
    // The caller passes 3 * dt, which exceeds 1 on a very long frame; the clamp stops the aim from
    // swinging past its target.
    t = std::clamp(t, 0.0f, 1.0f);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A zero vector has no direction and dividing by its length would give NaN, so the blend is
    // linear here.
    if (fromLength <= 0.0f || toLength <= 0.0f) return from + (to - from) * t;
    const engine::Vec3 a = from / fromLength;
    const engine::Vec3 b = to / toLength;
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float length = fromLength + (toLength - fromLength) * t;
    // Nearly equal directions leave a cross product too short to normalize into an axis.
    if (angle < 1e-6f) return a * length;
    engine::Vec3 axis = glm::cross(a, b);
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: turn about any axis square to them, the vertical first.
        axis = glm::cross(a, engine::WorldUp);
        // Reached when a is itself vertical, so its cross product with the up axis vanishes too.
        if (glm::length(axis) < 1e-6f) axis = glm::cross(a, engine::WorldRight);
    }
    // Angle and length are blended separately: for directions 90 degrees apart, t = 0.05 turns a
    // by 4.5 degrees.
    return engine::AngleAxis(angle * t * engine::RadToDeg, glm::normalize(axis)) * a * length;
}

// The hull only falls, so the phase only rises, and one heavy blow may skip the second.
int PhaseOf(const Enemy& flagship) {
    // The bounds belong to the later phase: a ratio of exactly 0.7f is phase 2 and exactly 0.35f
    // is phase 3.
    const float f = flagship.hp / flagship.maxHp;
    if (f > 0.7f) return 1;
    return f > 0.35f ? 2 : 3;
}

}  // namespace

// --- Read-outs ---------------------------------------------------------------------------------------

bool NavalCombat::BossPresent() const {
    return boss && boss->alive;
}

float NavalCombat::BossHealth() const {
    return BossPresent() ? std::max(0.0f, boss->hp / boss->maxHp) : 0.0f;
}

int NavalCombat::BossPhase() const {
    // Zero means no living flagship, since real phases start at 1.
    return BossPresent() ? PhaseOf(*boss) : 0;
}

// --- Attack ------------------------------------------------------------------------------------------

// The phase is read from the flagship being updated, which is the one in `boss` from its arrival on.
void NavalCombat::UpdateBossAttack(Enemy& e, float dt) {
    const int phase = PhaseOf(e);
    // Comes before the timers, so the shorter reload set on entering phase 3 already counts in
    // this update.
    if (phase != bossPhaseSeen) AnnounceBossPhase(e, phase);
    e.attack -= dt;
    const engine::Vec3 from = e.root->Position();
    const engine::Vec3 target = player->Position();
    // Once armed, control falls through, so the wind-up starts counting in the same update.
    if (!e.armed) {
        if (e.attack > 0.0f) return;
        e.armed = true;
        e.attackDirection = DirectionBetween(from, target);
        e.windup = stageNumber < 6 ? 1.4f : 1.05f;
        ++enemyTelegraphs;
    }
    e.windup -= dt;
    // With a wind-up of 1.4 the aim follows for about one second, then stays fixed for the last
    // 0.4. Each step closes a 3 * dt share of the remaining angle towards where the player would
    // be in 0.65 seconds.
    if (e.windup > AimFreezeSeconds) {
        const engine::Vec3 led = target + playerVelocity * 0.65f;
        e.attackDirection = SlerpDirection(e.attackDirection, DirectionBetween(from, led), 3.0f * dt);
    }
    engine::LineRenderer& line = *e.warning;
    line.SetEnabled(true);
    line.SetWidthMultiplier(0.16f);
    // Redrawn even while the aim is frozen, because the line's origin moves with the ship.
    const engine::Vec3 start = from + engine::Vec3(0.0f, 0.6f, 0.0f);
    line.SetPosition(0, start);
    line.SetPosition(1, start + e.attackDirection * 14.0f);
    if (e.windup > 0.0f) return;
    FireBossVolley(e, phase);
}

void NavalCombat::AnnounceBossPhase(Enemy& e, int phase) {
    bossPhaseSeen = phase;
    static constexpr std::array<std::string_view, 2> Later = {"대장선 포대 개방 · 붉은 착탄 구역을 피하세요!",
                                                              "대장선 광폭화 · 호위 함대 출현!"};
    if (phase == 1) {
        const std::string_view name = stageData ? stageData->BossShipName : std::string_view();
        NotifyFormatted("{} · 집중 포격", name);
    } else {
        Notify(Later[static_cast<size_t>(phase - 2)]);
    }
    effects->Ring(e.root->Position(), PhaseRingTint, 2.0f, 7.0f, 0.7f);
    if (phase == 3) {
        SpawnPack(5, 14.0f);
        e.attack = 0.8f;
    }
}

// A fan centred on the aim, or in the last phase every other volley an 18-shell ring; from the second
// phase a row of mortars falls where the player is heading.
void NavalCombat::FireBossVolley(Enemy& e, int phase) {
    const int s = stageNumber;
    e.armed = false;
    e.warning->SetEnabled(false);
    // Later stages reload faster: stage 11 in phase 3 gives 2.7 * (1 - 0.08) = 2.484 seconds.
    e.attack = (phase == 3 ? 2.7f : 3.8f) * (1.0f - 0.008f * static_cast<float>(s - 1));
    const int k = e.attackCycle;
    e.attackCycle = k + 1;
    ++bossPatternsFired;

    const bool ring = phase == 3 && k % 2 == 1;
    // The stage bonus is integer division, so it adds one shell per eight stages: stage 17 in
    // phase 2 fires 7 + 2 = 9. The ring ignores it, as 18 shells at 20 degrees close the circle.
    const int n = ring ? 18 : (phase == 1 ? 5 : 7) + s / 8;
    const engine::Vec3 from = e.root->Position();
    const engine::Vec3 target = player->Position();
    const float speed = 6.6f + 0.45f * static_cast<float>(phase);
    const float range = std::max(8.0f, glm::distance(from, target));
    for (int i = 0; i < n; ++i) {
        // Five shells fan out at -16, -8, 0, 8 and 16 degrees. An even count straddles the aim
        // instead: six give -20, -12, -4, 4, 12 and 20.
        const float angle = ring ? 20.0f * static_cast<float>(i)
                                 : (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * 8.0f;
        const engine::Vec3 d = engine::AngleAxis(angle, engine::WorldUp) * e.attackDirection;
        const engine::Vec3 muzzle = from + engine::Vec3(0.0f, 1.4f, 0.0f) + d * 2.3f;
        FireEnemyShell(e, i, muzzle, d, speed, range, 1.4f, 1.6f);
    }

    if (phase >= 2) {
        // The lead is capped at 4 units, however fast the player moves.
        const engine::Vec3 base = target + engine::ClampLength(playerVelocity * 0.65f, 4.0f);
        const int m = phase == 2 ? 3 : 4;
        for (int i = 0; i < m; ++i) {
            // The row lies along world x whatever the heading: three mortars land at -4.3, 0 and
            // 4.3, with odd ones shifted 2.4 along z.
            const float across = (static_cast<float>(i) - static_cast<float>(m - 1) / 2.0f) * 4.3f;
            ScheduleBossMortar(base + engine::Vec3(across, 0.0f, static_cast<float>(i % 2) * 2.4f));
        }
    }
    PlayCombatSound(content->cannonAltSound, 0.7f);
    shake = std::max(shake, 0.12f);
}

// --- Mortars -----------------------------------------------------------------------------------------

void NavalCombat::ScheduleBossMortar(engine::Vec3 point) {
    // Clamped before the marker is placed, so the warning and the burst share one point.
    const engine::Vec3 q = world->ClampShipPosition(point, 0.0f);
    const engine::Vec3 at{q.x, MortarHeight, q.z};
    bossHazards.push_back({at, MortarDelay, MortarRadius, &PlaceMortarMarker(at)});
    ++bossMortarsFired;
}

engine::LineRenderer& NavalCombat::PlaceMortarMarker(engine::Vec3 point) {
    engine::LineRenderer* marker = nullptr;
    // Idle handles that no longer resolve to a marker are dropped until a usable one turns up.
    while (!marker && !idleMortarMarkers.empty()) {
        marker = idleMortarMarkers.back().Get();
        idleMortarMarkers.pop_back();
    }
    if (!marker) {
        engine::SceneObject& object = GetScene().CreateObject("Boss mortar warning");
        marker = &object.AddComponent<engine::LineRenderer>();
        marker->SetSharedMaterial(content->glow);
        // Points are local to the object, so a reused marker only needs moving. The 48 steps of pi
        // / 24 make one full turn, which the loop closes.
        marker->SetUseWorldSpace(false);
        marker->SetLoop(true);
        std::array<engine::Vec3, MortarMarkerPoints> circle;
        for (int k = 0; k < MortarMarkerPoints; ++k) {
            const float a = static_cast<float>(k) * engine::Pi / 24.0f;
            circle[static_cast<size_t>(k)] = {MortarRadius * std::sin(a), 0.0f, MortarRadius * std::cos(a)};
        }
        marker->SetPositions(circle);
        marker->SetWidthMultiplier(0.12f);
        marker->SetShadowCasting(engine::ShadowCastingMode::Off);
    }
    marker->Object().SetActive(true);
    marker->GetTransform().SetPosition(point);
    // A reused marker still carries the last pulse colour from its previous countdown.
    marker->SetStartColor(MortarMarkerTint);
    marker->SetEndColor(MortarMarkerTint);
    return *marker;
}

void NavalCombat::LiftMortarMarker(const BossHazard& hazard) {
    engine::LineRenderer* marker = hazard.marker.Get();
    if (!marker) return;
    marker->Object().SetActive(false);
    idleMortarMarkers.push_back(hazard.marker);
}

// Walked from the last to the first, so a burst may remove its entry on the way.
void NavalCombat::UpdateBossHazards(float dt) {
    for (size_t i = bossHazards.size(); i-- > 0;) {
        BossHazard& hazard = bossHazards[i];
        hazard.delay -= dt;
        // Opacity swings between 0.35 and 0.75.
        const engine::Color pulse{1.0f, 0.19f, 0.025f, 0.55f + 0.2f * std::sin(14.0f * hazard.delay)};
        if (engine::LineRenderer* marker = hazard.marker.Get()) {
            marker->SetStartColor(pulse);
            marker->SetEndColor(pulse);
        }
        if (hazard.delay > 0.0f) continue;
        effects->Splash(hazard.point, 2.8f);
        effects->Impact(hazard.point, MortarBurstTint, 2.4f);
        const engine::Vec3 at = player->Position();
        const float dx = at.x - hazard.point.x;
        const float dz = at.z - hazard.point.z;
        // Height is ignored, and a player exactly on the radius is not hit.
        if (std::sqrt(dx * dx + dz * dz) < hazard.radius)
            DamageHull(1.25f * NavalBalance::EnemyDamage(stageNumber, 5));
        PlayCombatSound(content->impactSound, 0.6f);
        // Must precede the erase, since hazard refers to the element being removed.
        LiftMortarMarker(hazard);
        bossHazards.erase(bossHazards.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void NavalCombat::ClearBossHazards() {
    // Markers are handed back first; clearing alone would leave their rings showing.
    for (const BossHazard& hazard : bossHazards) LiftMortarMarker(hazard);
    bossHazards.clear();
}

}  // namespace Korvane
