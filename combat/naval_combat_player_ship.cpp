// The player's ship: its tier model under the root, its steering, dash and skill, and the hull hits.
#include <algorithm>
#include <cmath>
#include <string>

#include "combat/naval_combat.h"
#include "effects/naval_combat_effects.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "hud/combat_hud.h"
#include "hud/mobile_helm.h"
#include "world/naval_world.h"

namespace Korvane {

namespace {

// A deflection of 0.1 or less still moves the ship a little but never turns it.
constexpr float SteeringThresholdSquared = 0.01f;
constexpr float CruiseSpeed = 8.2f;
constexpr float OverdriveSpeed = 9.5f;
constexpr float DashSpeed = 29.0f;
constexpr float CoastClearance = 1.5f;
constexpr float TurnRate = 9.0f;
// Both eases work as a share of what is left per second: at 0.02 s a step, TurnRate covers 18% of
// the remaining turn.
constexpr float RecoilReturnRate = 12.0f;
constexpr float BobHeight = 0.055f;
constexpr float BobRate = 2.8f;

constexpr float DashSeconds = 0.48f;
// This is 0.03 s shorter than DashSeconds, so the grace set by a dash does not span the whole
// dash.
constexpr float DashGraceSeconds = 0.45f;
constexpr engine::Color DashRingTint{0.4f, 0.9f, 1.0f, 1.0f};

constexpr int SkillShellCount = 12;
constexpr float SkillShellSpeed = 22.0f;
constexpr float SkillShellHeight = 1.2f;
constexpr float FeedbackSlowSeconds = 0.075f;

// The skill's name as the tier fires it.
std::string_view SkillNotice(int tier) {
    // Tiers 1 and 2 share the default text.
    switch (tier) {
        case 3:
            return "화룡 폭염!";
        case 4:
            return "연쇄 뇌격!";
        case 5:
            return "해신의 심판!";
        default:
            return "용포 일제사격!";
    }
}

constexpr engine::Color HullHitTint{1.0f, 0.14f, 0.07f, 1.0f};

// A direction on the sea plane: the vertical part removed, then normalised.
engine::Vec3 AlongTheSea(engine::Vec3 direction) {
    // A camera tilted down has a forward vector with a short horizontal part; normalising makes a
    // push up the screen as fast as a push sideways.
    return engine::NormalizedOr(direction - engine::WorldUp * glm::dot(direction, engine::WorldUp), 1e-5f);
}

}  // namespace

// The root keeps the position and heading; only the model under it changes with the tier.
void NavalCombat::SetShip() {
    // The old model is hidden and detached before it is destroyed, so it neither shows nor follows
    // the player root beside the new one, whenever the destruction takes effect.
    if (engine::Transform* old = ship.Get()) {
        old->Object().SetActive(false);
        old->SetParent(nullptr);
        GetScene().Destroy(old->Object());
    }
    // The tier counts from 1 and the model list from 0. The index is not checked here, so the list
    // needs a model for every tier.
    const engine::Model& model = *content->playerShips[static_cast<size_t>(tier - 1)];
    engine::Transform& placed = engine::Instantiate(GetScene(), model, player.Get()).GetTransform();
    placed.SetLocalPosition(engine::Vec3(0.0f));
    placed.SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    // MoveShip writes the bob and recoil through this reference, so it must point to the new
    // model.
    ship = &placed;
}

// Tier 3 with Coil at 10 gives 20 - 1.5 = 18.5 s.
float NavalCombat::SkillRechargeSeconds() const {
    return static_cast<float>(23 - tier) - 0.15f * static_cast<float>(ModuleLevel(NavalModule::Coil));
}

// Ram at rank 1 gives 4.4 s, at rank 2 3.3 s.
float NavalCombat::DashRechargeSeconds() const {
    return 5.5f - 1.1f * static_cast<float>(TacticRank(NavalTactic::Ram));
}

// Without the HUD's stick the ship only eases its recoil and bobs.
void NavalCombat::SteerShip(float dt) {
    const MobileHelm* helm = hud ? hud->Helm() : nullptr;
    MoveShip(helm ? helm->Read(!validationRun) : engine::Vec2(0.0f), dt);
}

// The stick is read against the camera's view of the sea, so pushing up always sails up the screen.
// The ship has no inertia: without input it stops at once.
void NavalCombat::MoveShip(engine::Vec2 stick, float dt) {
    engine::Transform& root = *player;
    engine::Vec3 right(0.0f);
    engine::Vec3 forward(0.0f);
    // Without a camera both axes stay zero, and the stick adds no speed.
    if (engine::Camera* camera = view.Get()) {
        right = AlongTheSea(camera->GetTransform().Right());
        forward = AlongTheSea(camera->GetTransform().Forward());
    }
    const engine::Vec3 move = right * stick.x + forward * stick.y;
    const bool steering = stick.x * stick.x + stick.y * stick.y > SteeringThresholdSquared;
    // The heading outlives the input, so a dash started with the stick released still has a
    // direction.
    if (steering) heading = engine::NormalizedOr(move, 1e-5f);

    engine::Vec3 velocity;
    // A dash runs at full speed whatever the stick's deflection. Steering still bends it, because
    // the heading was updated just above.
    if (dashTime > 0.0f)
        velocity = heading * DashSpeed;
    else
        velocity = move * (overdriveRemaining > 0.0f ? OverdriveSpeed : CruiseSpeed);
    const engine::Vec3 old = root.Position();
    const engine::Vec3 moved = world->ClampShipPosition(old + velocity * dt, CoastClearance);
    root.SetPosition(moved);
    // Measured from the clamped positions, so a ship held back by the coast reports the speed it
    // really made, not the one asked for. The lower bound on dt avoids a division by zero.
    playerVelocity = (moved - old) / std::max(dt, 0.001f);
    if (dashTime > 0.0f) RamEnemies(old, moved);
    if (steering)
        root.SetRotation(
            engine::Slerp(root.Rotation(), engine::LookRotation(heading, engine::WorldUp), TurnRate * dt));

    // The clamp matters on long steps: above 1/12 s the factor would pass 1 and throw the recoil
    // to the opposite side instead of ending it.
    cannonRecoil -= cannonRecoil * engine::Clamp01(RecoilReturnRate * dt);
    if (engine::Transform* model = ship.Get()) {
        const float bob = BobHeight * std::sin(BobRate * engine::Time::TimeSinceStart());
        // The recoil is kept in world axes and turned into the root's own here. Only the model is
        // offset, so the root position used for hits and coast clamping never shakes.
        model->SetLocalPosition(root.InverseTransformDirection(cannonRecoil) + engine::Vec3(0.0f, bob, 0.0f));
    }
}

bool NavalCombat::ManoeuvresLocked() const {
    return ended || paused || CinematicActive();
}

void NavalCombat::Dash() {
    if (ManoeuvresLocked() || dashCooldown > 0.0f) return;
    const engine::Vec3 at = player->Position();
    dashTime = DashSeconds;
    // Rank 1 starts the wave with 5 and 40% of the cannon damage, rank 2 with 6 and the same
    // damage.
    if (const int ram = TacticRank(NavalTactic::Ram); ram >= 1) {
        StartWave(at, static_cast<float>(ram + 4), 0.4f * CannonDamage(), false);
        ++tacticEffectsTriggered;
    }
    // While this is above zero, DamageHull drops every hit before the shield or the hull is
    // touched.
    invulnerable = DashGraceSeconds;
    // The recharge is set as the dash begins, so the dash itself is part of the wait.
    dashCooldown = DashRechargeSeconds();
    PlayCombatSound(content->ramSound, 0.62f);
    effects->Ring(at, DashRingTint, 1.0f, 3.0f, 0.32f);
    Burst(at, 12, content->foam, 1.2f);
}

void NavalCombat::Skill() {
    if (ManoeuvresLocked() || skillCooldown > 0.0f) return;
    const engine::Vec3 at = player->Position();
    skillCooldown = SkillRechargeSeconds();
    // The skill also refills the Guard shield; without that tactic the call changes nothing.
    RechargeTacticalShield();
    StartWave(at, static_cast<float>(tier + 8), 2.0f * CannonDamage() + 95.0f, true);
    for (int i = 0; i < SkillShellCount; ++i) {
        // The shells leave 30 degrees apart in world axes, whatever the ship's heading: shell 0
        // flies along +Z, shell 3 along +X.
        const float theta = static_cast<float>(i) * 2.0f * engine::Pi / static_cast<float>(SkillShellCount);
        const engine::Vec3 velocity(SkillShellSpeed * std::sin(theta), 0.0f,
                                    SkillShellSpeed * std::cos(theta));
        Launch(at + engine::Vec3(0.0f, SkillShellHeight, 0.0f), velocity, false, 0.6f * CannonDamage(), 0.6f);
    }
    shake = 0.35f;
    cameraKick = 0.9f;
    feedbackSlow = FeedbackSlowSeconds;
    PlayCombatSound(content->skillSound, 0.72f);
    Notify(SkillNotice(tier));
}

void NavalCombat::DamageHull(float damage) {
    // The recovery time set below also ends up here, so while it runs further shells cost nothing.
    if (invulnerable > 0.0f || ended) return;
    const engine::Vec3 at = player->Position();
    float amount = damage * NavalBalance::IncomingDamageScale(stageNumber, TotalModules(), elapsed);
    // The shield pays first and cannot go below zero. A scaled hit of 30 on a shield of 20 leaves
    // the shield empty and takes 10 from the hull.
    const float absorbed = std::min(tacticalShield, amount);
    tacticalShield -= absorbed;
    if (absorbed > 0.0f) {
        effects->Ring(at, TacticColor(NavalTactic::Guard), 1.8f, 3.0f, 0.3f);
        ++tacticEffectsTriggered;
    }
    amount -= absorbed;
    // A hit the shield absorbs whole still counts here and still starts the recovery time, but
    // adds nothing to damageTaken.
    ++hitsTaken;
    damageTaken += amount;
    hull = std::max(0.0f, hull - amount);
    if (hud) hud->DamageFeedback(amount);
    effects->Flash(at + engine::Vec3(0.0f, 1.0f, 0.0f), HullHitTint, 2.0f, 0.12f);
    invulnerable = NavalBalance::HitRecoverySeconds(stageNumber, TotalModules(), elapsed);
    if (amount >= 1.0f) shake = std::max(shake, 0.18f);
    if (hull <= 0.0f) Finish(false);
}

}  // namespace Korvane
