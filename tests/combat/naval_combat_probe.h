/*
 * Forwards calls and field access to one NavalCombat so that tests can set up a state, run a
 * single step of the battle and read the result. Most members pass straight through, while a few
 * helpers set several fields together or gather what is in the scene. Writing through a returned
 * reference changes the battle at once, without the bookkeeping that the game's own steps do
 * around it. A test therefore has to put the fields that belong together into agreement itself.
 */
#pragma once
// Reaches the controller's internal state and private steps for the tests that must see them.
#include <array>
#include <string>
#include <vector>

#include "combat/naval_combat.h"
#include "engine/core/scene.h"
#include "engine/render/line_renderer.h"

namespace Korvane {

// Holds a reference and no state of its own, so copies act on the same battle, and the battle must
// outlive them. A const method here protects only the probe: it can still hand out a pointer
// through which the battle can be changed.
class NavalCombatProbe {
public:
    explicit NavalCombatProbe(NavalCombat& combat) : combat(combat) {}

    void Save() { combat.Save(); }
    void Finish(bool won) { combat.Finish(won); }
    void AwardGold(int amount) { combat.AwardGold(amount); }
    void PlayCombatSound(const NavalCombat::Clip& clip, float volume) {
        combat.PlayCombatSound(clip, volume);
    }
    engine::Transform& Visual(std::string label, const std::shared_ptr<engine::Material>& material) {
        return combat.Visual(std::move(label), material);
    }
    // Static, so it can be tested without a battle. The cursor is passed on by reference, so the
    // call works on the caller's own variable.
    static int NextPoolIndex(int& cursor, int poolSize) {
        return NavalCombat::NextPoolIndex(cursor, poolSize);
    }
    const std::shared_ptr<engine::Mesh>& EffectMesh() const { return combat.effectMesh; }
    engine::Camera* View() const { return combat.view.Get(); }
    engine::Transform* Ship() const { return combat.ship.Get(); }
    void SetShip() { combat.SetShip(); }

    int HighestCleared() const { return combat.highestCleared; }
    const std::array<int, NavalBalance::ModuleCount>& Modules() const { return combat.modules; }
    // Recalculates straight after writing, so that the values derived from the levels follow them.
    // A test that also wants a tier of its own should set Tier() after this call, since the
    // recalculation may replace it.
    void SetModules(const std::array<int, NavalBalance::ModuleCount>& levels) {
        combat.modules = levels;
        combat.RecalculateModules();
    }
    // Writes the number and nothing else. Values that follow from both the stage and the modules
    // need a SetModules call afterwards.
    void SetStage(int stage) { combat.stageNumber = stage; }

    // The combat step's clocks and the fleet's progress.
    float& FeedbackSlow() { return combat.feedbackSlow; }
    // These accessors return references, so a test can bring a clock to the edge of its limit
    // instead of stepping the battle all the way there.
    float& FireClock() { return combat.fireClock; }
    float& SpawnClock() { return combat.spawnClock; }
    float& SkillCooldown() { return combat.skillCooldown; }
    float& Invulnerable() { return combat.invulnerable; }
    float& DashTime() { return combat.dashTime; }
    int& FleetKills() { return combat.fleetKills; }
    bool& BossSpawned() { return combat.bossSpawned; }
    bool& BossDefeated() { return combat.bossDefeated; }
    int& StageGoldEarned() { return combat.stageGoldEarned; }
    float& Hull() { return combat.hull; }
    int& Gold() { return combat.gold; }

    // The effect rings on the water now, as they were emitted (their scale starts at the first radius).
    struct RingSeen {
        engine::Vec3 center;
        engine::Color tint;
        // Taken from the x scale of the ring's root, so it is the first radius only as long as the
        // ring has not grown since it was emitted.
        float radius;
    };
    // Returns copies, so the list stays as it was when rings later grow, fade or go back to the
    // pool.
    std::vector<RingSeen> ActiveRings() const {
        std::vector<RingSeen> seen;
        for (const auto& object : combat.GetScene().Objects()) {
            // Rings are found by the name of their scene object, so renaming the pooled object
            // would leave this list empty without an error. Inactive ones are pool entries waiting
            // for use.
            if (object->Name() != "Pooled shock ring" || !object->ActiveSelf()) continue;
            const engine::Transform& root = object->GetTransform();
            // The renderer is used without a null check: an object with this name must carry a
            // LineRenderer.
            seen.push_back({root.Position(), object->GetComponent<engine::LineRenderer>()->StartColor(),
                            root.LocalScale().x});
        }
        return seen;
    }
    // Operations.
    int& OperationPlan() { return combat.operationPlan; }
    int LastFormation() const { return combat.lastFormation; }
    int& ChoicesMade() { return combat.choicesMade; }
    std::array<NavalTactic, 3>& TacticOffers() { return combat.tacticOffers; }
    void OfferTactics() { combat.OfferTactics(); }
    void ApplyTacticHit(Enemy& enemy, float damage) { combat.ApplyTacticHit(enemy, damage); }
    void OnTacticalKill(Enemy& enemy) { combat.OnTacticalKill(enemy); }
    float& FrostClock() { return combat.frostClock; }
    float& StormClock() { return combat.stormClock; }
    // Pool entry i made alive at the point, neither burning nor chilled.
    Enemy& PlaceEnemy(size_t i, engine::Vec3 at) {
        // Throws std::out_of_range when the pool has no entry i, so a wrong index stops the test
        // instead of touching other memory.
        Enemy& enemy = combat.enemies.at(i);
        enemy.alive = true;
        // Only these three are reset. Hull, grade, the flagship mark and the ram lock keep what
        // the entry held before, so a test that depends on them must set them itself. The ship is
        // not counted as deployed either.
        enemy.burn = enemy.burnTick = enemy.chill = 0.0f;
        enemy.root->SetPosition(at);
        return enemy;
    }
    // Objectives.
    void BeginObjective() { combat.BeginObjective(); }
    void AdvanceObjective(float dt) { combat.AdvanceObjective(dt); }
    engine::Vec3 FindObjectivePoint(float near, float far) { return combat.FindObjectivePoint(near, far); }
    void SettleFinalObjective(bool won) { combat.SettleFinalObjective(won); }
    int& ObjectivesStarted() { return combat.objectivesStarted; }
    int& SupplyCollected() { return combat.supplyCollected; }
    float& ObjectiveClock() { return combat.objectiveClock; }
    float& HoldProgress() { return combat.holdProgress; }
    engine::Vec3& ObjectivePoint() { return combat.objectivePoint; }
    // Points at the hunted ship inside the Enemies() pool, and is null when a hunt was due but
    // powder took its place.
    Enemy* ObjectiveEnemy() const { return combat.objectiveEnemy; }
    const engine::LineRenderer* ObjectiveRing() const { return combat.objectiveRing; }
    engine::Transform* ObjectiveBeacon() const { return combat.objectiveBeacon.Get(); }
    // As an offer leaves it: the choice open and the battle paused.
    void OpenTacticChoice() {
        // Sets the two flags only. TacticOffers() keeps its old contents, so a test that goes on
        // to pick an offer has to fill it or call OfferTactics() instead.
        combat.tacticChoiceOpen = true;
        combat.paused = true;
    }
    // The player ship.
    void MoveShip(engine::Vec2 stick, float dt) { combat.MoveShip(stick, dt); }
    void DamageHull(float damage) { combat.DamageHull(damage); }
    engine::Vec3& Heading() { return combat.heading; }
    engine::Vec3& PlayerVelocity() { return combat.playerVelocity; }
    engine::Vec3& CannonRecoil() { return combat.cannonRecoil; }
    float& DashCooldown() { return combat.dashCooldown; }
    float& OverdriveRemaining() { return combat.overdriveRemaining; }
    float& TacticalShield() { return combat.tacticalShield; }

    // The camera's jitter and zoom kick, and the cinematic clocks.
    float& Shake() { return combat.shake; }
    float& CameraKick() { return combat.cameraKick; }
    float& OpeningClock() { return combat.openingClock; }
    float& Intro() { return combat.intro; }
    bool ApplyCinematicCamera() { return combat.ApplyCinematicCamera(); }
    void PlaceCamera() { combat.PlaceCamera(); }
    void BeginBossArrival() { combat.BeginBossArrival(); }
    engine::SceneObject* PortraitStudio() const { return combat.portraitStudio.Get(); }
    engine::Camera* PortraitCamera() const { return combat.portraitCamera.Get(); }
    const std::shared_ptr<engine::RenderTexture>& PortraitTexture() const { return combat.portraitTexture; }

    // Gunnery: the pools, the fleet's records and the cannon's steps.
    std::vector<Shot>& Shots() { return combat.shots; }
    std::vector<Spark>& Sparks() { return combat.sparks; }
    // The pool itself, not a copy. References from PlaceEnemy and the pointer from ObjectiveEnemy
    // lead into this vector, so adding or removing entries would leave them dangling.
    std::vector<Enemy>& Enemies() { return combat.enemies; }
    // A reference to the pointer, so a test can also choose which ship counts as the flagship, or
    // set it to null.
    Enemy*& Boss() { return combat.boss; }
    int& ShotCursor() { return combat.shotCursor; }
    // Overrides the tier without touching the module levels, which lets a test reach a tier
    // without the points it costs.
    int& Tier() { return combat.tier; }
    // Ranks indexed by NavalTactic; the enum needs a cast to size_t for the index.
    std::array<int, 6>& Tactics() { return combat.tactics; }
    float& Elapsed() { return combat.elapsed; }
    int& TacticEffectsTriggered() { return combat.tacticEffectsTriggered; }
    const std::array<std::shared_ptr<engine::Mesh>, 5>& AmmoMeshes() const { return combat.ammoMeshes; }
    static std::shared_ptr<engine::Mesh> AmmoMesh(int grade) { return NavalCombat::AmmoMesh(grade); }
    void StyleShot(Shot& shot, int grade, bool hostile) { combat.StyleShot(shot, grade, hostile); }
    void StyleEnemyShot(Shot* shot, const Enemy& enemy) { combat.StyleEnemyShot(shot, enemy); }
    // The returned shell is what ConfigureBallistics takes next; UpdateShots then carries it
    // forward. A shell that is only launched stays in place until one of the shot steps runs.
    Shot* Launch(engine::Vec3 position, engine::Vec3 velocity, bool hostile, float damage, float splash) {
        return combat.Launch(position, velocity, hostile, damage, splash);
    }
    void ConfigureBallistics(Shot* shot, float distance, float height) {
        combat.ConfigureBallistics(shot, distance, height);
    }
    bool AdvanceCannonball(Shot& shot, float dt) { return combat.AdvanceCannonball(shot, dt); }
    void Fire() { combat.Fire(); }
    float CannonDamage() const { return combat.CannonDamage(); }
    // The enemy fleet.
    using PackFrame = NavalCombat::PackFrame;
    Enemy* Spawn(bool isBoss, float distance) { return combat.Spawn(isBoss, distance); }
    void SpawnPack(int count, float distance) { combat.SpawnPack(count, distance); }
    void BeginBattle() { combat.BeginBattle(); }
    // Static, so a formation can be checked from a frame alone. The PackFrame alias above lets
    // tests name the controller's nested type through the probe.
    static engine::Vec3 PackSlot(int formation, int index, const PackFrame& frame) {
        return NavalCombat::PackSlot(formation, index, frame);
    }
    float& PackAngle() { return combat.packAngle; }
    void UpdateEnemies(float dt) { combat.UpdateEnemies(dt); }
    bool StragglerHunt() const { return combat.StragglerHunt(); }
    // On a probe that is not const this overload is chosen even for plain reads; the const one
    // further down, which returns a copy, serves const probes.
    float& LastEnemyHitTime() { return combat.lastEnemyHitTime; }
    void UpdateEnemyAttack(Enemy& e, engine::Vec3 direction, float distance, float dt) {
        combat.UpdateEnemyAttack(e, direction, distance, dt);
    }
    float& NextEnemySound() { return combat.nextEnemySound; }
    // The flagship's attack and mortars.
    void UpdateBossAttack(Enemy& e, float dt) { combat.UpdateBossAttack(e, dt); }
    void UpdateBossHazards(float dt) { combat.UpdateBossHazards(dt); }
    void ClearBossHazards() { combat.ClearBossHazards(); }
    void ScheduleBossMortar(engine::Vec3 point) { combat.ScheduleBossMortar(point); }
    std::vector<BossHazard>& BossHazards() { return combat.bossHazards; }
    int& BossPhaseSeen() { return combat.bossPhaseSeen; }
    int& EnemiesDeployed() { return combat.enemiesDeployed; }
    // Every ship back in the pool, none deployed: a fleet as the start-up left it.
    void EmptyFleet() {
        for (Enemy& enemy : combat.enemies) {
            // Clearing the flag alone would not be enough: the sinking clock and the visible
            // object are separate state and have to be put back as well.
            enemy.alive = false;
            enemy.sink = 0.0f;
            enemy.root->Object().SetActive(false);
        }
        // Both counters go back to zero with the ships. The kill counts, the flagship pointer and
        // the flags for its arrival and defeat are left alone, so a test that needs those fresh
        // must reset them too.
        combat.enemiesDeployed = 0;
        combat.peakEnemyCount = 0;
    }

    // Shot resolution, kills and debris.
    void UpdateShots(float dt) { combat.UpdateShots(dt); }
    void Hit(Enemy& e, float damage) { combat.Hit(e, damage); }
    static float SegmentDistance(engine::Vec3 point, engine::Vec3 a, engine::Vec3 b) {
        return NavalCombat::SegmentDistance(point, a, b);
    }
    void FlashEnemy(Enemy& e) { combat.FlashEnemy(e); }
    void ResetFlash(Enemy& e) { combat.ResetFlash(e); }
    void Burst(engine::Vec3 point, int count, const std::shared_ptr<engine::Material>& material, float size) {
        combat.Burst(point, count, material, size);
    }
    void UpdateSparks(float dt) { combat.UpdateSparks(dt); }
    int& SparkCursor() { return combat.sparkCursor; }
    int& SalvageEarned() { return combat.salvageEarned; }
    float LastEnemyHitTime() const { return combat.lastEnemyHitTime; }

    // HUD: the statistics its read-outs show.
    int& Kills() { return combat.kills; }
    int& Combo() { return combat.combo; }
    bool& Paused() { return combat.paused; }
    bool& Ended() { return combat.ended; }
    bool& Won() { return combat.won; }
    int& RepairsThisRun() { return combat.repairsThisRun; }
    bool& ObjectiveActive() { return combat.objectiveActive; }

    // Shock waves, ramming, chain lightning and the combo.
    void StartWave(engine::Vec3 center, float radius, float damage, bool skill) {
        combat.StartWave(center, radius, damage, skill);
    }
    // Separate from UpdateMomentum: that one may start the automatic wave, while this one makes
    // waves grow, strike and end. A test that calls only one of them sees only that half.
    void UpdateWaves(float dt) { combat.UpdateWaves(dt); }
    std::vector<DamageWave>& Waves() { return combat.waves; }
    void RamEnemies(engine::Vec3 from, engine::Vec3 to) { combat.RamEnemies(from, to); }
    // The last argument asks for links on behalf of a tactic. Passing 0 leaves the coil's own
    // links, and a coil level of 0 leaves just the tactic's.
    void ChainLightningLinks(Enemy& from, float damage, int tacticalLinks) {
        combat.ChainLightningLinks(from, damage, tacticalLinks);
    }
    // Includes the ship the chain started from, so two links give three entries.
    const std::vector<const Enemy*>& ChainTargets() const { return combat.chainTargets; }
    void RegisterKill(int reward, engine::Vec3 point) { combat.RegisterKill(reward, point); }
    void UpdateMomentum(float dt) { combat.UpdateMomentum(dt); }
    float& ComboWindow() { return combat.comboWindow; }
    float& DivineClock() { return combat.divineClock; }
    float& WakeClock() { return combat.wakeClock; }

    // The host cover is process-wide; every test starts uncovered.
    static void ClearHostCover() {
        // Both flags are static members, so building a new battle does not reset them; a test that
        // left the cover on would pass it to the next one in the process.
        NavalCombat::browserCoverActive = false;
        NavalCombat::browserAudioWasPaused = false;
    }

private:
    // A reference member lets the probe be copied but not reassigned to another battle.
    NavalCombat& combat;
};

}  // namespace Korvane
