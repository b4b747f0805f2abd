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
//
// Everything runs on the main thread: engine callbacks, button commands and the host hooks.
#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/naval_damage_wave.h"
#include "combat/naval_enemy.h"
#include "combat/naval_shot.h"
#include "combat/naval_spark.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "rules/naval_balance.h"
#include "rules/naval_content.h"
#include "rules/naval_enums.h"
#include "rules/naval_stage.h"

namespace engine {
class AudioSource;
class Camera;
class LineRenderer;
class Material;
class Mesh;
class Model;
class RenderTexture;
class Renderer;
class SoundClip;
}  // namespace engine

namespace Korvane {

class CombatHud;
class NavalCombatEffects;
class NavalWorld;

class NavalCombat final : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<const engine::SoundClip>;
    // Told of every one-shot combat sound with its effective volume (the source's times the caller's).
    using SoundListener = std::function<void(const Clip& clip, float volume)>;

    NavalCombat();
    ~NavalCombat() override;

    // --- Set by the scene's author -------------------------------------------------------------------
    std::shared_ptr<const NavalContent> content;
    bool validationRun = false;  // a battle that writes nothing and reads at most the stage to play
    bool skipOpening = false;    // with validationRun: the battle begins at start-up
    int stagePreview = 0;        // with validationRun and above 0: the stage to play, capped at 30

    // --- Constants and name tables -------------------------------------------------------------------
    static constexpr float EnemyAimWarningSeconds = 1.0f;
    static constexpr float OpeningSeconds = 7.0f;
    static constexpr float BossArrivalSeconds = 4.5f;
    // Battles have no time limit; kept so the number has one home.
    static constexpr float TargetClearSeconds = 300.0f;
    static constexpr int ShotPoolSize = 224;
    static constexpr int SparkPoolSize = 360;
    static constexpr int EnemyPoolSize = 112;
    static constexpr std::string_view MissingContentError =
        "Naval content is missing. Run Korvane editor bootstrap.";

    static constexpr std::array<std::string_view, NavalBalance::ModuleCount> ModuleNames = {
        "쾌속 장전", "다연장 포대", "관통 철갑탄", "폭약 탄두", "번개 코일", "강철 장갑"};
    static constexpr std::array<std::string_view, 6> TacticNames = {"화공탄",    "연쇄 뇌격", "집중 현측포",
                                                                    "파도 충각", "수군 방벽", "빙결 탄두"};
    static constexpr std::array<std::string_view, 3> ObjectiveNames = {"봉화선 구조", "화약 보급 회수",
                                                                       "별동대장 추격"};
    static constexpr std::array<std::string_view, 5> TierNames = {"기본 코르반", "철갑 코르반", "화룡 코르반",
                                                                  "뇌룡 코르반", "해신 코르반"};

    // --- Core read-outs ------------------------------------------------------------------------------
    int StageNumber() const { return stageNumber; }
    // Empty until the start-up has read the stage.
    const std::optional<NavalStage>& StageData() const { return stageData; }
    NavalWorld* World() const { return world; }
    CombatHud* Hud() const { return hud; }
    engine::Transform* Player() const { return player.Get(); }
    int Gold() const { return gold; }
    float Elapsed() const { return elapsed; }
    float Hull() const { return hull; }
    float SkillCooldown() const { return skillCooldown; }
    float DashCooldown() const { return dashCooldown; }
    bool Ended() const { return ended; }
    bool Won() const { return won; }
    bool Paused() const { return paused; }
    int EnemyQuota() const;
    // Ships still to sink: what is left of the quota, and the boss until it is sunk.
    int RemainingEnemies() const;
    // Fleet kills over the quota, not clamped.
    float FleetProgress() const;
    int SalvageLimit() const;
    int CannonCost() const;

    // --- Statistics of this battle -------------------------------------------------------------------
    int Kills() const { return kills; }
    int FleetKills() const { return fleetKills; }
    int EnemiesDeployed() const { return enemiesDeployed; }
    int SalvageEarned() const { return salvageEarned; }
    int StageGoldEarned() const { return stageGoldEarned; }
    int VictoryBonus() const { return victoryBonus; }
    int Combo() const { return combo; }
    float OverdriveRemaining() const { return overdriveRemaining; }
    int BestCombo() const { return bestCombo; }
    int PeakEnemyCount() const { return peakEnemyCount; }
    int SkillKills() const { return skillKills; }
    int RamKills() const { return ramKills; }
    int LightningLinks() const { return lightningLinks; }
    int OverdriveActivations() const { return overdriveActivations; }
    int EnemyShotsFired() const { return enemyShotsFired; }
    int EnemyTelegraphs() const { return enemyTelegraphs; }
    int EnemyCharges() const { return enemyCharges; }
    float DamageTaken() const { return damageTaken; }
    int HitsTaken() const { return hitsTaken; }
    int EnemyHits() const { return enemyHits; }
    int HostileShotsCleared() const { return hostileShotsCleared; }
    int WaterSplashes() const { return waterSplashes; }
    int CurvedShotsFired() const { return curvedShotsFired; }
    int BossPatternsFired() const { return bossPatternsFired; }
    int BossMortarsFired() const { return bossMortarsFired; }
    int TacticEffectsTriggered() const { return tacticEffectsTriggered; }
    int ObjectivesCompleted() const { return objectivesCompleted; }
    int ObjectivesMissed() const { return objectivesMissed; }
    int ObjectiveSuppliesCollected() const { return objectiveSuppliesCollected; }

    // --- Core commands and host hooks ----------------------------------------------------------------
    // The user's pause; refused after the end, during a cinematic, in the workshop and during a tactic
    // choice.
    void TogglePause();
    // A host page covers or uncovers the game. A cover outlives a scene reload: the next scene suspends
    // itself at the end of its start-up until the host uncovers.
    void BrowserPause();
    void BrowserResume();
    // Returns a token for unsubscribing.
    int SubscribeSoundPlayed(SoundListener listener);
    void UnsubscribeSoundPlayed(int token);

    // A new octahedron mesh, "Naval octahedron / 8 triangles", shared by every pooled shot and debris.
    static std::shared_ptr<engine::Mesh> MakeEffectMesh();

    // --- Module levels and ship values ---------------------------------------------------------------
    int ModuleLevel(NavalModule module) const;
    // The points of the balance formulas, 0..120.
    int TotalModules() const;
    // 1..5, from the highest of the Pierce, Blast and Coil levels.
    int ProjectileGrade() const;
    float MaxHull() const;
    int Tier() const { return tier; }
    int CannonLevel() const { return cannonLevel; }

    // --- Campaign --------------------------------------------------------------------------------
    // Stores the next stage and reloads; only after a win.
    void NextStage();
    // Plays the stored stage again from a fresh scene.
    void Restart();
    // Archives the campaign, stores the start values and reloads.
    void StartNewCampaign();

    // --- Player ship ---------------------------------------------------------------------------------
    // Both are refused after the end, while paused, during a cinematic and while their own cooldown runs.
    void Dash();
    void Skill();
    float SkillRechargeSeconds() const;
    float DashRechargeSeconds() const;

    // --- Boss ----------------------------------------------------------------------------------------
    // The flagship is on the water and not yet sunk.
    bool BossPresent() const;
    // Its hull left, 0..1.
    float BossHealth() const;
    // 0 without a flagship afloat, else 1..3 as its hull falls past 70% and 35%.
    int BossPhase() const;
    // Mortars laid and not yet burst.
    int BossHazardsActive() const { return static_cast<int>(bossHazards.size()); }

    // --- Cinematics ----------------------------------------------------------------------------------
    bool CinematicActive() const { return openingClock > 0.0f || intro > 0.0f; }
    bool OpeningActive() const { return openingClock > 0.0f; }
    float OpeningProgress() const;
    void SkipCinematic();

    // --- Cannon and ammunition -----------------------------------------------------------------------
    // Speed in m/s of a hostile shell fired by a ship of this grade (clamped to 1..5).
    static float EnemyCannonSpeed(int grade);
    // The colour of the player's shells, trails and impacts, from the tactics and modules of the moment.
    engine::Color WeaponColor() const;

    // --- Enemy fleet ---------------------------------------------------------------------------------
    // Ships afloat and fighting, the boss included.
    int LivingEnemies() const;

    // --- Operations ----------------------------------------------------------------------------------
    // The formation new packs take (0 line, 1 pincer, 2 wedge): the battle's plan turned on by the
    // fleet's progress.
    int Formation() const;
    std::string FormationName() const;
    bool TacticChoiceOpen() const { return tacticChoiceOpen; }
    int TacticRank(NavalTactic tactic) const;
    // The tactic of a card of the last offer; slots outside 0..2 read the nearest card.
    NavalTactic TacticOffer(int slot) const;
    int TacticsChosen() const { return choicesMade; }
    static engine::Color TacticColor(NavalTactic tactic);
    // What choosing the tactic would give: the next rank's text.
    std::string_view TacticDescription(NavalTactic tactic) const;
    // The owned tactics with their ranks, or the hint of how tactics are won.
    std::string TacticLoadout() const;
    // The same written to out, an output iterator (a formatting buffer's): the HUD's line is written
    // on the stack, as a tactic taken in the middle of a fight changes it.
    template <class Out>
    Out WriteTacticLoadout(Out out) const {
        bool any = false;
        for (size_t t = 0; t < tactics.size(); ++t) {
            if (tactics[t] <= 0) continue;
            out = fmt::format_to(out, "{}{} {}", any ? " · " : "", TacticNames[t], tactics[t]);
            any = true;
        }
        return any ? out : fmt::format_to(out, "격파로 전술 획득 · 이번 출항에만 적용");
    }
    // Guard points spent before the hull.
    float TacticalShield() const { return tacticalShield; }
    // A card of the open offer; false, with the choice left open, for anything but a valid card.
    bool ChooseTactic(int slot);

    // --- Objectives ----------------------------------------------------------------------------------
    bool ObjectiveActive() const { return objectiveActive; }
    // The kind of the running objective, or of the last one.
    NavalObjective ObjectiveKind() const { return objectiveKind; }
    // The hunted ship while there is one, else the objective point.
    engine::Vec3 ObjectivePosition() const;
    float ObjectiveSeconds() const;
    float ObjectiveProgress() const;
    std::string_view ObjectiveInstruction() const;

    // --- Workshop ------------------------------------------------------------------------------------
    bool WorkshopOpen() const { return workshopOpen; }
    // Module points of the next tier (120 at the last), and the first stage it can be reached.
    int NextEvolution() const;
    int NextEvolutionStage() const;
    int CurrentUpgradeCap() const;
    int CurrentRankCap() const;
    int RepairCost() const;
    int RepairsRemaining() const;
    // Whether a repair is due and still allowed; gold and the open workshop are the buttons' business.
    bool CanRepair() const;
    int ModuleCost(NavalModule module) const;
    // Empty when the stage lets the module's next level be bought, else why not.
    std::string UpgradeBlockReason(NavalModule module) const;
    bool CanPurchaseUpgrade(NavalModule module) const;
    // What the module's current level gives, in two lines.
    std::string ModuleEffect(NavalModule module) const;
    // One level of a module, paid and saved at once; false with nothing changed when refused.
    bool PurchaseUpgrade(NavalModule module);
    // One repair of 40% of the hull, at most two a battle, paid and saved at once.
    bool RepairHull();
    bool UpgradeShip();
    bool UpgradeCannon();
    void SetWorkshop(bool open);

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    friend class NavalCombatProbe;  // tests reach the internal state through it

    // --- Core ----------------------------------------------------------------------------------------
    bool ContentIsComplete() const;
    void ApplyApplicationSettings();
    void CreatePlayer();
    void SetUpCamera();
    void SetUpAudio();
    void FillPools();
    void AdvanceCombat(float dt);
    void Finish(bool won);
    void PlayCombatSound(const Clip& clip, float volume);
    engine::Transform& Visual(std::string label, const std::shared_ptr<engine::Material>& material);
    float CannonDamage() const;
    // The next index of a pool walked in rotation (Launch and Burst walk theirs with it). The cursor
    // wraps inside the pool, so it never overflows however long a battle runs.
    static int NextPoolIndex(int& cursor, int poolSize);

    // --- Player ship ---------------------------------------------------------------------------------
    void SetShip();
    // One step of steering: the stick read from the HUD's helm, then MoveShip.
    void SteerShip(float dt);
    // Moves, turns and bobs the ship for one step under a stick vector of length at most 1.
    void MoveShip(engine::Vec2 stick, float dt);
    void DamageHull(float damage);
    // The dash and the skill are locked after the end, while paused and during a cinematic.
    bool ManoeuvresLocked() const;

    // --- Campaign persistence ------------------------------------------------------------------------
    void ReadStage();
    void ReadCampaign();
    void LoadModules();
    void MigrateModules();
    void Save();
    void SaveModules();

    // --- Module levels and ship values ---------------------------------------------------------------
    void RecalculateModules();
    // Whether the stage lets the module's next level be bought: UpgradeBlockReason without its text.
    bool UpgradeOpen(NavalModule module) const;

    // --- Cannon and ammunition -----------------------------------------------------------------------
    void BuildAmmoMeshes();
    // A new shell mesh for grade 1..5: a surface of revolution about z, the shell's flight axis.
    static std::shared_ptr<engine::Mesh> AmmoMesh(int grade);
    void StyleShot(Shot& shot, int grade, bool hostile);
    // Does nothing for a missing shell, so callers may pass Launch's result straight on.
    void StyleEnemyShot(Shot* shot, const Enemy& enemy);
    void Fire();
    // The launched shell, or null when every shell of the pool is flying.
    Shot* Launch(engine::Vec3 position, engine::Vec3 velocity, bool hostile, float damage, float splash);
    void ConfigureBallistics(Shot* shot, float distance, float height);
    // False once the shell has fallen into the water (it is then retired).
    bool AdvanceCannonball(Shot& shot, float dt);
    void CannonMuzzle(engine::Vec3 point, engine::Vec3 direction, float calibre, bool playerGun);

    // --- Shot resolution and rewards -----------------------------------------------------------------
    void UpdateShots(float dt);
    // A player shell's direct hit on e, with the tactics' and modules' extras.
    void StrikeEnemy(Shot& shot, Enemy& e);
    // The one way an enemy loses hull; it also decides, counts and pays the kill. Nothing for a ship
    // already sinking.
    void Hit(Enemy& e, float damage);
    // The squared distance on the sea plane from the point to the segment a-b; heights are ignored.
    static float SegmentDistance(engine::Vec3 point, engine::Vec3 a, engine::Vec3 b);
    void FlashEnemy(Enemy& e);
    // Gives the ship the colours of its damage state.
    void ResetFlash(Enemy& enemy);
    void PaintEnemy(engine::Renderer& renderer, engine::Color color);
    void UpdateSparks(float dt);
    void Burst(engine::Vec3 point, int count, const std::shared_ptr<engine::Material>& material, float size);
    void AwardGold(int amount);
    // total + amount in 64 bits, held inside the int range, so accounts that only grow stay defined.
    static int CappedSum(int total, std::int64_t amount);

    // --- Enemy fleet ---------------------------------------------------------------------------------
    // The flagship keeps this far off every coast, more than any raider's own radius.
    static constexpr float BossClearance = 6.0f;
    void BuildFleet();
    // The ship taken from the pool, placed and reset; null when the quota is deployed or no ship fits.
    Enemy* Spawn(bool isBoss, float distance);
    void SpawnPack(int count, float distance);
    // A pack's bearing seen from the player: forward points out to the pack, side across it.
    struct PackFrame {
        engine::Vec3 origin;  // the player's position
        engine::Vec3 forward;
        engine::Vec3 side;
        float distance;
        int columns;  // of the line formation
    };
    // Where ship i of a pack stands in the formation, before the coast moves it.
    static engine::Vec3 PackSlot(int formation, int index, const PackFrame& frame);
    void BeginBattle();
    void UpdateEnemies(float dt);
    // The last ships of the quota hunt down a player who has stopped fighting them.
    bool StragglerHunt() const;
    void Burn(Enemy& e, float dt);
    // The sum of the overlaps with every other live ship, pointing away from them.
    engine::Vec3 SeparationPush(const Enemy& e, engine::Vec3 position) const;
    void MoveEnemy(Enemy& e, float dt, bool hunt);
    void SinkEnemy(Enemy& e, float dt);

    // --- Enemy attacks -------------------------------------------------------------------------------
    // direction and distance: the player as the ship saw it before this step's movement.
    void UpdateEnemyAttack(Enemy& e, engine::Vec3 direction, float distance, float dt);
    void AimEnemy(Enemy& e, float distance);
    void FireVolley(Enemy& e, float distance);
    void FireEnemyShell(const Enemy& e, int index, engine::Vec3 muzzle, engine::Vec3 heading, float speed,
                        float range, float arc, float calibre);

    // --- Shock waves and momentum --------------------------------------------------------------------
    // The combo, the loot label and the overdrive of a kill.
    void RegisterKill(int reward, engine::Vec3 point);
    // Lightning from a struck ship to its nearest neighbours; tacticalLinks 0 takes the count from Coil.
    void ChainLightningLinks(Enemy& from, float damage, int tacticalLinks);
    // The floating gold label of a kill on the battle screen.
    void PopLoot(engine::Vec3 point, int reward);
    void UpdateMomentum(float dt);
    void UpdateWaves(float dt);
    void StartWave(engine::Vec3 center, float radius, float damage, bool skill);
    // The dash rams every ship along the ship's move of this step.
    void RamEnemies(engine::Vec3 from, engine::Vec3 to);

    // --- Boss ----------------------------------------------------------------------------------------
    void UpdateBossAttack(Enemy& e, float dt);
    // The notice and ring of a phase newly entered; the third also calls in an escort pack.
    void AnnounceBossPhase(Enemy& e, int phase);
    void FireBossVolley(Enemy& e, int phase);
    void ScheduleBossMortar(engine::Vec3 point);
    void UpdateBossHazards(float dt);
    void ClearBossHazards();
    // A warning circle on the water at the point: one taken off before, or a new one.
    engine::LineRenderer& PlaceMortarMarker(engine::Vec3 point);
    void LiftMortarMarker(const BossHazard& hazard);

    // --- Cinematics ----------------------------------------------------------------------------------
    void InitializeCinematics();
    // True while the opening or the boss intro runs, and in the step in which one ends.
    bool TickCinematics(float dt);
    void BeginBossArrival();
    // The commander's close-up: a studio far below the sea, seen only by its own camera.
    void BuildPortraitStudio(const engine::Model& commander);
    void ReleasePortraitStudio();
    // Hides the enabled renderers under root (active objects only) and remembers them.
    void ConcealForBossIntro(engine::Transform& root);
    void RestoreBossIntroShips();
    void EndOpening();
    void EndBossIntro();

    // --- Camera --------------------------------------------------------------------------------------
    bool ApplyCinematicCamera();
    void PlaceCamera();

    // --- Operations and objectives -------------------------------------------------------------------
    // A toast through the HUD, when there is one.
    void Notify(std::string_view message);
    // A toast made of pieces, formatted in a buffer on the stack: raising one in the middle of a fight
    // takes nothing from the heap.
    template <class... Args>
    void NotifyFormatted(fmt::format_string<Args...> format, Args&&... args) {
        fmt::memory_buffer text;
        fmt::format_to(std::back_inserter(text), format, std::forward<Args>(args)...);
        Notify(std::string_view(text.data(), text.size()));
    }
    void InitializeOperations();
    void TickOperations(float dt);
    // Ends a running objective at the end of the battle, with no toast and no miss counted.
    void SettleFinalObjective(bool won);
    void BeginObjective();
    void AdvanceObjective(float dt);
    void EndObjective(bool completed);
    engine::Vec3 FindObjectivePoint(float near, float far);
    void UpdateObjectiveMarker(float dt);
    void HideObjectiveMarker();
    void OfferTactics();
    void RechargeTacticalShield();
    // After every direct hit of a player shell, with its damage.
    void ApplyTacticHit(Enemy& enemy, float damage);
    // For every ship sunk, before its reward is paid.
    void OnTacticalKill(Enemy& enemy);

    // Process-wide: a host cover spans scene reloads.
    static inline bool browserCoverActive = false;
    static inline bool browserAudioWasPaused = false;

    // Stage and campaign.
    int stageNumber = 0;
    std::optional<NavalStage> stageData;
    NavalWorld* world = nullptr;
    int tier = 1;
    int cannonLevel = 1;
    int gold = 0;
    int highestCleared = 0;
    std::array<int, NavalBalance::ModuleCount> modules{};

    // Battle.
    float elapsed = 0.0f;
    float hull = 0.0f;
    bool ended = false;
    bool won = false;
    bool paused = false;
    bool bossSpawned = false;
    bool bossDefeated = false;

    // Statistics.
    int kills = 0;
    int fleetKills = 0;
    int enemiesDeployed = 0;
    int salvageEarned = 0;
    int stageGoldEarned = 0;
    int victoryBonus = 0;
    int combo = 0;
    float overdriveRemaining = 0.0f;
    int bestCombo = 0;
    int peakEnemyCount = 0;
    int skillKills = 0;
    int ramKills = 0;
    int lightningLinks = 0;
    int overdriveActivations = 0;
    int enemyShotsFired = 0;
    int enemyTelegraphs = 0;
    int enemyCharges = 0;
    float damageTaken = 0.0f;
    int hitsTaken = 0;
    int enemyHits = 0;
    int hostileShotsCleared = 0;
    int waterSplashes = 0;
    int curvedShotsFired = 0;
    int bossPatternsFired = 0;
    int bossMortarsFired = 0;
    int tacticEffectsTriggered = 0;
    int objectivesCompleted = 0;
    int objectivesMissed = 0;
    int objectiveSuppliesCollected = 0;

    // Timers, seconds.
    float feedbackSlow = 0.0f;
    float fireClock = 0.0f;
    float spawnClock = 0.0f;
    float skillCooldown = 0.0f;
    float dashCooldown = 0.0f;
    float invulnerable = 0.0f;
    float dashTime = 0.0f;

    // Pools; their objects live as long as the scene.
    std::vector<Shot> shots;
    std::vector<Spark> sparks;
    int shotCursor = 0;
    int sparkCursor = 0;

    // Scene.
    engine::Handle<engine::Transform> player;
    engine::Handle<engine::Transform> ship;
    engine::Handle<engine::Camera> view;
    engine::Vec3 cameraOffset{17.0f, 25.0f, -26.0f};
    engine::AudioSource* audioSource = nullptr;
    std::shared_ptr<engine::Mesh> effectMesh;
    NavalCombatEffects* effects = nullptr;
    CombatHud* hud = nullptr;

    // Host cover.
    bool browserSuspended = false;
    bool browserWasPaused = false;

    // Sound event.
    struct SoundSubscriber {
        int token;
        SoundListener listener;
    };
    std::vector<SoundSubscriber> soundSubscribers;
    int nextSoundToken = 1;

    // Player ship.
    engine::Vec3 heading{0.0f, 0.0f, 1.0f};  // last steering direction
    engine::Vec3 playerVelocity{0.0f};       // m/s over the last step, after the coast clamp
    engine::Vec3 cannonRecoil{0.0f};         // m, world axes; eased back to zero every step

    // Fleet. The pool is reserved once at its full size, so pointers into it stay good all battle.
    std::vector<Enemy> enemies;
    Enemy* boss = nullptr;  // the flagship's record from its arrival on
    float packAngle = 0.0f;
    bool battleStarted = false;

    // Boss.
    std::vector<BossHazard> bossHazards;
    // Circles taken off the water, kept for the next mortars: a volley lays its row without making objects.
    std::vector<engine::Handle<engine::LineRenderer>> idleMortarMarkers;
    int bossPhaseSeen = 0;

    // Cannon and ammunition.
    std::array<std::shared_ptr<engine::Mesh>, 5> ammoMeshes;
    std::vector<Enemy*> targets;  // the volley's targets, reused by every volley
    int barrageCounter = 0;
    int tacticalVolley = 0;
    int cannonSoundCycle = 0;
    float nextSplashSound = 0.0f;

    // Shot resolution.
    float nextImpactSound = 0.0f;
    float lastEnemyHitTime = 0.0f;

    // Shock waves and momentum; the lists are reserved at start-up and never grow past it.
    std::vector<DamageWave> waves;           // at most 4 live
    std::vector<const Enemy*> chainTargets;  // the links of the current lightning chain
    float comboWindow = 0.0f;
    float divineClock = 3.2f;  // s to the next automatic wave at tier 5
    float wakeClock = 0.0f;

    // Enemy attacks.
    float nextEnemySound = 0.0f;  // battle time before which no further volley sound plays

    // Cinematics.
    float openingClock = 0.0f;
    float intro = 0.0f;
    engine::Handle<engine::SceneObject> portraitStudio;
    engine::Handle<engine::Camera> portraitCamera;
    std::shared_ptr<engine::RenderTexture> portraitTexture;
    std::vector<engine::Handle<engine::Renderer>> concealedDuringBossIntro;
    std::vector<engine::Renderer*> shipRenderers;  // one ship's, found again in the storage kept here

    // Camera.
    float shake = 0.0f;       // m, radius of the camera's jitter
    float cameraKick = 0.0f;  // extra orthographic size, a momentary zoom-out

    // Operations. Nothing of it is saved: every battle starts with no tactics.
    std::array<int, 6> tactics{};  // ranks 0..2 by NavalTactic
    std::array<NavalTactic, 3> tacticOffers{};
    // Drawn in a fixed order: the plan at start-up, then each offer and objective point as they come.
    engine::SeededRandom operationRandom{1};
    int choicesMade = 0;
    int operationPlan = 0;
    int lastFormation = -1;      // so the first operations step announces
    float tacticalClock = 0.0f;  // s of operations steps; drives the objective marker's bobbing
    float frostClock = 0.0f;     // s until a frost ring may show again
    float stormClock = 0.0f;     // s until the storm lightning may strike again
    bool choiceWasPaused = false;
    bool tacticChoiceOpen = false;
    float tacticalShield = 0.0f;

    // Optional objectives. The ring and the pennant live all battle, shown only while one runs.
    int objectivesStarted = 0;
    int supplyCollected = 0;
    float markerClock = 0.0f;     // s until the next pulse ring
    float objectiveClock = 0.0f;  // s left of the running objective
    float holdProgress = 0.0f;    // s held inside the signal ring, 0..3
    Enemy* objectiveEnemy = nullptr;
    engine::Vec3 objectivePoint{0.0f};
    engine::LineRenderer* objectiveRing = nullptr;
    engine::Handle<engine::Transform> objectiveBeacon;
    bool objectiveActive = false;
    NavalObjective objectiveKind = NavalObjective::Signal;

    // Workshop.
    int repairsThisRun = 0;
    bool workshopOpen = false;
    bool workshopWasPaused = false;
};

}  // namespace Korvane
