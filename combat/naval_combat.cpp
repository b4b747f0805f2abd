// The controller's frame: start-up, the combat step, the end of the battle, the pause sources with the
// host hooks, the one-shot sound routine and the shared effect mesh.
#include "combat/naval_combat.h"

#include <algorithm>

#include "effects/naval_combat_effects.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "hud/combat_hud.h"
#include "hud/mobile_helm.h"
#include "world/naval_world.h"

namespace Korvane {

namespace {

constexpr float MaxStepSeconds = 0.05f;
constexpr float FeedbackSlowFactor = 0.35f;
constexpr float CameraSize = 11.8f;
constexpr float CameraNear = 0.3f;
constexpr float CameraFar = 350.0f;
constexpr engine::Color CameraBackground{0.025f, 0.1f, 0.16f, 1.0f};
constexpr float CombatVolume = 0.9f;
constexpr float AmbienceVolume = 0.28f;
// One model for each name in TierNames; the two counts must change together.
constexpr int PlayerShipCount = 5;

}  // namespace

NavalCombat::NavalCombat() = default;
NavalCombat::~NavalCombat() = default;

// --- Start-up ------------------------------------------------------------------------------------------

// Every entry is tested, not only the count: an empty slot would leave a tier without a ship.
bool NavalCombat::ContentIsComplete() const {
    if (!content || !content->raiderShip || content->playerShips.size() != PlayerShipCount) return false;
    return std::all_of(content->playerShips.begin(), content->playerShips.end(),
                       [](const auto& model) { return model != nullptr; });
}

// The order matters: the camera is placed from the player's position, the effects take the camera,
// the pools need effectMesh, and the world needs the stage that ReadStage stores.
void NavalCombat::Start() {
    if (!ContentIsComplete()) {
        engine::Log::Error(MissingContentError);
        // The player is still null here, so the pause, quit and host hooks leave out their Save
        // and the stored campaign stays untouched.
        SetEnabled(false);
        return;
    }
    ApplyApplicationSettings();
    ReadStage();
    ReadCampaign();
    hull = MaxHull();
    CreatePlayer();
    SetUpCamera();
    SetUpAudio();
    effectMesh = MakeEffectMesh();
    effects = &Object().AddComponent<NavalCombatEffects>();
    effects->Initialize(*content, view.Get());
    BuildAmmoMeshes();
    FillPools();
    hud = &Object().AddComponent<CombatHud>();
    world = &GetScene().CreateObject("Stage Coastline").AddComponent<NavalWorld>();
    world->Build(*stageData, *content);
    hud->Initialize(this, content->koreanFont);
    InitializeOperations();
    InitializeCinematics();
    // The flag is static, so it may still be set from the scene before. This comes last because
    // BrowserPause needs the HUD and the player, and skips its Save without a player.
    if (browserCoverActive) BrowserPause();
}

void NavalCombat::ApplyApplicationSettings() {
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetRunInBackground(true);
    engine::Application::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
}

void NavalCombat::CreatePlayer() {
    player = &GetScene().CreateObject("Player Korvane").GetTransform();
    SetShip();
}

void NavalCombat::SetUpCamera() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) camera = &GetScene().CreateObject("Naval Camera").AddComponent<engine::Camera>();
    view = camera;
    engine::SceneObject& object = camera->Object();
    object.SetTag("MainCamera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(CameraSize);
    camera->SetFarClipPlane(CameraFar);
    camera->SetNearClipPlane(CameraNear);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(CameraBackground);
    // Looking back along the offset puts the ship in the middle of the view: from (17, 25, -26)
    // the camera stands about 40 m away, well inside the far plane.
    object.GetTransform().SetRotation(engine::LookRotation(-cameraOffset, engine::WorldUp));
    object.GetTransform().SetPosition(player->Position() + cameraOffset);
    if (!object.GetComponent<engine::AudioListener>()) object.AddComponent<engine::AudioListener>();
}

void NavalCombat::SetUpAudio() {
    audioSource = &Object().AddComponent<engine::AudioSource>();
    audioSource->SetSpatialBlend(0.0f);
    audioSource->SetVolume(CombatVolume);
    if (!content->battleAmbience) return;
    // A second source, because the volume of the first scales every combat sound. A missing
    // ambience clip only leaves this one out.
    auto& ambience = Object().AddComponent<engine::AudioSource>();
    ambience.SetClip(content->battleAmbience);
    ambience.SetLoop(true);
    ambience.SetSpatialBlend(0.0f);
    ambience.SetVolume(AmbienceVolume);
    ambience.Play();
}

// Pool entries are made once, inactive, and only switched on and off during the battle.
void NavalCombat::FillPools() {
    shots.reserve(ShotPoolSize);
    targets.reserve(EnemyPoolSize);
    waves.reserve(4);
    chainTargets.reserve(6);
    for (int i = 0; i < ShotPoolSize; ++i) {
        engine::Transform& root = Visual("Pooled cannonball", content->fire);
        root.Object().SetActive(false);
        auto& trail = root.Object().AddComponent<engine::LineRenderer>();
        trail.SetSharedMaterial(content->glow);
        trail.SetUseWorldSpace(true);
        trail.SetPositionCount(2);
        trail.SetNumCapVertices(2);
        trail.SetShadowCasting(engine::ShadowCastingMode::Off);
        Shot shot;
        shot.root = &root;
        // Looked up once, so that later code can reach these components through the Shot without
        // searching the object.
        shot.renderer = root.GetComponent<engine::MeshRenderer>();
        shot.filter = root.GetComponent<engine::MeshFilter>();
        shot.trail = &trail;
        shots.push_back(shot);
    }
    sparks.reserve(SparkPoolSize);
    for (int i = 0; i < SparkPoolSize; ++i) {
        engine::Transform& root = Visual("Pooled debris", content->gold);
        root.Object().SetActive(false);
        Spark spark;
        spark.root = &root;
        sparks.push_back(spark);
    }
    BuildFleet();
}

// --- Frame ---------------------------------------------------------------------------------------------

void NavalCombat::Update() {
    AdvanceCombat(std::min(engine::Time::DeltaTime(), MaxStepSeconds));
}

void NavalCombat::LateUpdate() {
    // Runs after every Update, so the camera sees where the ship stands in this frame and not in
    // the last.
    PlaceCamera();
}

void NavalCombat::OnDestroy() {
    ClearBossHazards();
    ReleasePortraitStudio();
}

void NavalCombat::OnApplicationPause(bool pausing) {
    // Only going to the background counts. Coming back leaves the battle paused until the player
    // resumes it.
    if (!pausing || !player || validationRun) return;
    paused = true;
    Save();
}

void NavalCombat::OnApplicationQuit() {
    if (player) Save();
}

void NavalCombat::AdvanceCombat(float dt) {
    if (!player || ended || paused) return;

    // Counted in real time, as the slowed dt would stretch the effect to almost three times its
    // length. A validation run counts its own steps, so its course does not hang on the wall
    // clock.
    feedbackSlow = std::max(0.0f, feedbackSlow - (validationRun ? dt : engine::Time::UnscaledDeltaTime()));
    if (feedbackSlow > 0.0f) dt *= FeedbackSlowFactor;

    // Nothing below runs during a cinematic: battle time, cooldowns and the spawn clock all stand
    // still.
    if (TickCinematics(dt)) return;
    elapsed += dt;
    TickOperations(dt);
    // TickOperations may just have opened the choice; the rest of the step is then left out, so
    // nothing moves or fires behind the cards.
    if (tacticChoiceOpen) return;

    for (float* timer : {&skillCooldown, &dashCooldown, &invulnerable, &dashTime})
        *timer = std::max(0.0f, *timer - dt);
    UpdateMomentum(dt);
    SteerShip(dt);
    if (!validationRun) {
        if (MobileHelm::DashPressed()) Dash();
        if (MobileHelm::SkillPressed()) Skill();
    }

    fireClock -= dt;
    if (fireClock <= 0.0f) Fire();

    spawnClock -= dt;
    if (spawnClock <= 0.0f && enemiesDeployed < EnemyQuota()) {
        // Rises with the kills and is full at 80% of the quota: with a quota of 50, 20 kills give
        // 0.5 and 40 or more give 1. The casts keep the division from being cut to whole numbers.
        const float pressure =
            engine::Clamp01(static_cast<float>(fleetKills) / static_cast<float>(EnemyQuota()) / 0.8f);
        const float distance = engine::Random::Range(17.0f, 21.0f);
        SpawnPack(NavalBalance::PackSize(stageNumber, pressure), distance);
        spawnClock = NavalBalance::SpawnInterval(stageNumber, pressure);
    }

    // Tested after the spawn, so a pack due in this step still sails. The return keeps enemies,
    // shells and waves still once the arrival has begun.
    if (!bossSpawned && fleetKills >= NavalBalance::BossTrigger(stageNumber)) {
        BeginBossArrival();
        return;
    }

    // If one of these updates ends the battle, the ones after it still run in this step; ended
    // stops only the next one.
    UpdateBossHazards(dt);
    UpdateEnemies(dt);
    UpdateShots(dt);
    UpdateWaves(dt);
    UpdateSparks(dt);
    effects->Tick(dt);
    // A loss above leaves the win test out, so a battle ends once and stays lost.
    if (!ended && fleetKills >= EnemyQuota() && bossDefeated) Finish(true);
}

void NavalCombat::Finish(bool victory) {
    if (ended) return;
    SettleFinalObjective(victory);
    won = victory;
    ended = true;
    // A stage pays its clear reward once. With highestCleared at 6, winning stage 7 pays and
    // raises it to 7; winning stage 7 again pays nothing and leaves victoryBonus at 0. Both
    // changes come before Save, so they are stored together.
    if (victory && highestCleared < stageNumber) {
        victoryBonus = NavalBalance::ClearReward(stageNumber);
        AwardGold(victoryBonus);
        highestCleared = stageNumber;
    }
    Save();
    // After the save, so the result's button reloads a stored campaign.
    if (hud) hud->ShowResult();
}

// --- Pause sources -------------------------------------------------------------------------------------

void NavalCombat::TogglePause() {
    if (ended || CinematicActive() || workshopOpen || tacticChoiceOpen) return;
    paused = !paused;
}

void NavalCombat::BrowserPause() {
    // A repeated call must not get past here: it would take the pause set by the first one for the
    // user's own, and the battle would stay paused after the cover lifts.
    if (browserSuspended) return;
    // Under a cover carried over from the last scene the listener is already silenced by this
    // method. Reading it again would store true, and the sound would stay off after BrowserResume.
    if (!browserCoverActive) browserAudioWasPaused = engine::AudioListener::Paused();
    browserSuspended = true;
    browserCoverActive = true;
    browserWasPaused = paused;
    paused = true;
    engine::AudioListener::SetPause(true);
    // The finger that held the stick is lost with the page; left held, the ship would sail on alone.
    if (hud && hud->Helm()) hud->Helm()->ResetStick();
    if (player) Save();
}

void NavalCombat::BrowserResume() {
    // The two flags are tested apart because the cover belongs to the process and the suspension
    // to this controller. A controller that never suspended itself still gives the sound back, but
    // leaves its own pause alone.
    if (browserCoverActive) {
        browserCoverActive = false;
        engine::AudioListener::SetPause(browserAudioWasPaused);
    }
    if (!browserSuspended) return;
    browserSuspended = false;
    // A battle the user had paused before the cover stays paused.
    paused = browserWasPaused;
    if (hud && hud->Helm()) hud->Helm()->ResetStick();
}

// --- Sound ---------------------------------------------------------------------------------------------

void NavalCombat::PlayCombatSound(const Clip& clip, float volume) {
    if (!clip || !audioSource) return;
    audioSource->PlayOneShot(clip, volume);
    // The source applies its own volume to the one-shot, so listeners are told the product: 0.9
    // times a caller's 0.5 gives 0.45.
    const float effective = audioSource->Volume() * volume;
    // A listener may unsubscribe while being told, so the list is walked as it was at the start.
    const std::vector<SoundSubscriber> listeners = soundSubscribers;
    // Because of the copy, a listener removed during this walk is still told of this sound, and
    // one added during it hears only the next.
    for (const SoundSubscriber& subscriber : listeners) subscriber.listener(clip, effective);
}

int NavalCombat::SubscribeSoundPlayed(SoundListener listener) {
    // Tokens count up and are not handed out again, so an old token cannot remove a later
    // subscriber.
    const int token = nextSoundToken++;
    soundSubscribers.push_back({token, std::move(listener)});
    return token;
}

void NavalCombat::UnsubscribeSoundPlayed(int token) {
    std::erase_if(soundSubscribers, [token](const SoundSubscriber& s) { return s.token == token; });
}

// --- Shared effect mesh --------------------------------------------------------------------------------

std::shared_ptr<engine::Mesh> NavalCombat::MakeEffectMesh() {
    auto mesh = engine::Mesh::Create("Naval octahedron / 8 triangles");
    mesh->SetVertices({{0.0f, 1.0f, 0.0f},
                       {0.0f, -1.0f, 0.0f},
                       {-1.0f, 0.0f, 0.0f},
                       {1.0f, 0.0f, 0.0f},
                       {0.0f, 0.0f, 1.0f},
                       {0.0f, 0.0f, -1.0f}});
    // Four faces around the top, then four around the bottom. The corner order makes the cross
    // product of a face's edges point outward: 0, 4, 3 gives (1, 1, 1). Swapping two corners would
    // turn that face inside out.
    mesh->SetTriangles({0, 4, 3, 0, 3, 5, 0, 5, 2, 0, 2, 4, 1, 3, 4, 1, 5, 3, 1, 2, 5, 1, 4, 2});
    // Each corner is shared by four faces and has a single normal, so the shading runs smoothly
    // across the edges.
    mesh->RecalculateNormals();
    return mesh;
}

engine::Transform& NavalCombat::Visual(std::string label, const std::shared_ptr<engine::Material>& material) {
    engine::SceneObject& object = GetScene().CreateObject(std::move(label));
    // Every visual shares one mesh and its caller's material, so a change to either shows on all
    // of them. effectMesh must exist before the first call.
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(effectMesh);
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    return object.GetTransform();
}

// Returns the cursor as it was, then moves it on: in a pool of 224, cursor 223 returns 223 and
// becomes 0. poolSize must be above 0.
int NavalCombat::NextPoolIndex(int& cursor, int poolSize) {
    const int index = cursor;
    cursor = (cursor + 1) % poolSize;
    return index;
}

// --- Read-outs -----------------------------------------------------------------------------------------

int NavalCombat::EnemyQuota() const {
    return NavalBalance::EnemyQuota(stageNumber);
}

// The boss counts even before it arrives: with a quota of 40 and 38 kills, 3 ships remain. Kills
// beyond the quota do not lower the count further.
int NavalCombat::RemainingEnemies() const {
    return std::max(0, EnemyQuota() - fleetKills) + (bossDefeated ? 0 : 1);
}

float NavalCombat::FleetProgress() const {
    return static_cast<float>(fleetKills) / static_cast<float>(EnemyQuota());
}

int NavalCombat::SalvageLimit() const {
    return NavalBalance::SalvageLimit(stageNumber);
}

// The cannon has no price of its own; it costs what the next Volley level costs.
int NavalCombat::CannonCost() const {
    return ModuleCost(NavalModule::Volley);
}

// Worked out anew at each call, so a tier or module level gained during the battle counts from the
// next call on.
float NavalCombat::CannonDamage() const {
    return NavalBalance::CannonDamage(tier, ModuleLevel(NavalModule::Pierce), ModuleLevel(NavalModule::Blast),
                                      ModuleLevel(NavalModule::Volley));
}

}  // namespace Korvane
