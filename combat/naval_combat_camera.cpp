// The battle camera's placement after every frame: the opening sweep, the orbit of the boss intro, and
// otherwise the follow of the player's ship with its shake and zoom kick.
#include <algorithm>
#include <cmath>

#include "combat/naval_combat.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace Korvane {

namespace {

constexpr float FollowSize = 11.8f;

// The opening starts high over the bay and holds there for its first 12% before sweeping down.
const engine::Vec3 OverviewPosition{-24.0f, 32.5f, -23.0f};
const engine::Vec3 OverviewTarget{0.0f, 0.0f, 8.0f};
constexpr float OverviewHold = 0.12f;
constexpr float OverviewSweep = 0.88f;
constexpr float OverviewSize = 43.0f;
constexpr float OverviewShrink = 31.2f;  // down to the follow size

constexpr float OrbitRadius = 15.0f;
constexpr float OrbitHeight = 10.0f;
constexpr float OrbitFocusHeight = 1.7f;
constexpr float OrbitStartDegrees = 115.0f;
constexpr float OrbitSweepDegrees = 30.0f;
constexpr float OrbitStartSize = 9.0f;
constexpr float OrbitShrink = 2.0f;

// Per second, on unscaled time, so the camera settles while the battle is paused.
constexpr float FollowRate = 7.0f;
constexpr float TurnBackRate = 5.0f;
constexpr float ZoomRate = 3.0f;
constexpr float KickDecay = 2.4f;
// Per second of scaled frame time.
constexpr float ShakeDecay = 2.0f;

float Smoothstep(float p) {
    return 3.0f * p * p - 2.0f * p * p * p;
}

engine::Vec3 Lerp(engine::Vec3 from, engine::Vec3 to, float t) {
    return from + (to - from) * t;
}

// Looking from a point toward another with the world up as up.
void LookFrom(engine::Transform& camera, engine::Vec3 position, engine::Vec3 target) {
    camera.SetPositionAndRotation(position, engine::LookRotation(target - position, engine::WorldUp));
}

}  // namespace

// During a cinematic the camera is set outright from its clock, so it stands still whenever the clock does.
bool NavalCombat::ApplyCinematicCamera() {
    engine::Camera* camera = view.Get();
    if (!camera || !player) return false;
    engine::Transform& placed = camera->GetTransform();
    if (openingClock > 0.0f) {
        const float p =
            engine::Clamp01(((1.0f - openingClock / OpeningSeconds) - OverviewHold) / OverviewSweep);
        const float s = Smoothstep(p);
        const engine::Vec3 ship = player->Position();
        LookFrom(placed, Lerp(OverviewPosition, ship + cameraOffset, s), Lerp(OverviewTarget, ship, s));
        camera->SetOrthographicSize(OverviewSize - OverviewShrink * s);
        return true;
    }
    if (intro > 0.0f && boss && boss->root) {
        const float p = engine::Clamp01(1.0f - intro / BossArrivalSeconds);
        const float theta = (OrbitStartDegrees + OrbitSweepDegrees * Smoothstep(p)) * engine::DegToRad;
        const engine::Vec3 focus = boss->root->Position() + engine::Vec3(0.0f, OrbitFocusHeight, 0.0f);
        const engine::Vec3 around(OrbitRadius * std::sin(theta), OrbitHeight, OrbitRadius * std::cos(theta));
        LookFrom(placed, focus + around, focus);
        camera->SetOrthographicSize(OrbitStartSize - OrbitShrink * p);
        return true;
    }
    const float turn = std::min(TurnBackRate * engine::Time::UnscaledDeltaTime(), 1.0f);
    placed.SetRotation(
        engine::Slerp(placed.Rotation(), engine::LookRotation(-cameraOffset, engine::WorldUp), turn));
    return false;
}

void NavalCombat::PlaceCamera() {
    engine::Camera* camera = view.Get();
    if (!player || !camera) return;
    if (ApplyCinematicCamera()) return;

    const float unscaled = engine::Time::UnscaledDeltaTime();
    // The size eases toward the kick as it was before this frame's decay.
    const float kick = cameraKick;
    cameraKick = engine::MoveTowards(cameraKick, 0.0f, KickDecay * unscaled);
    const float size = camera->OrthographicSize();
    camera->SetOrthographicSize(size + ((FollowSize + kick) - size) * engine::Clamp01(ZoomRate * unscaled));
    shake = std::max(0.0f, shake - ShakeDecay * engine::Time::DeltaTime());
    // Drawn every frame, also without shake, so the generator's sequence does not depend on it.
    const engine::Vec3 jitter = engine::Random::InsideUnitSphere() * shake;
    engine::Transform& placed = camera->GetTransform();
    const engine::Vec3 position = placed.Position();
    placed.SetPosition(position + ((player->Position() + cameraOffset + jitter) - position) *
                                      engine::Clamp01(FollowRate * unscaled));
}

}  // namespace Korvane
