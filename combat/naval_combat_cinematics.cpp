// The two cinematics that frame a battle: the opening, and the boss intro with the enemy commander's
// portrait. While one runs it takes the whole combat step.
#include <algorithm>

#include "combat/naval_combat.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "hud/combat_hud.h"

namespace Korvane {

namespace {

// The commander-portrait studio lives on this layer, which only its own camera and light see.
constexpr int PortraitLayer = 30;
constexpr size_t RegionCount = 6;
// Far below the sea, where no battle camera looks.
const engine::Vec3 StudioPosition{0.0f, -500.0f, 0.0f};
constexpr int PortraitWidth = 384;
constexpr int PortraitHeight = 480;
constexpr float BossArrivalDistance = 17.0f;

// The catalogue's entry for a region, when the array holds one per region and that one is set.
template <class Asset>
const Asset* RegionEntry(const std::vector<Asset>& perRegion, int style) {
    if (perRegion.size() != RegionCount || style < 0 || static_cast<size_t>(style) >= RegionCount)
        return nullptr;
    const Asset& entry = perRegion[static_cast<size_t>(style)];
    return entry ? &entry : nullptr;
}

void MoveToLayer(engine::SceneObject& object, int layer) {
    if (!object.ActiveInHierarchy()) return;
    object.SetLayer(layer);
    for (engine::Transform* child : object.GetTransform().Children()) MoveToLayer(child->Object(), layer);
}

}  // namespace

void NavalCombat::InitializeCinematics() {
    if (engine::Camera* camera = view.Get())
        camera->SetCullingMask(camera->CullingMask() & ~engine::Layers::Bit(PortraitLayer));
    const int style = stageData->Style;
    std::shared_ptr<engine::Texture> portrait;
    if (const auto* stored = RegionEntry(content->commanderPortraits, style)) {
        portrait = *stored;
    } else if (const auto* commander = RegionEntry(content->bossCommanders, style)) {
        BuildPortraitStudio(**commander);
        portrait = portraitTexture;
    }
    if (portrait && hud) hud->SetCommanderPortrait(portrait);
    // The flagship arrives in the middle of the fight and hides the ships afloat for its intro: room
    // for every renderer there is, which bounds what it hides, is made here.
    concealedDuringBossIntro.reserve(engine::Renderer::All().size());
    shipRenderers.reserve(engine::Renderer::All().size());
    if (validationRun && skipOpening) {
        openingClock = 0.0f;
        BeginBattle();
        return;
    }
    openingClock = OpeningSeconds;
    if (hud) hud->SetOpening(0.0f);
    ApplyCinematicCamera();
}

// Built in the order studio, commander, texture, camera, light.
void NavalCombat::BuildPortraitStudio(const engine::Model& commander) {
    engine::Scene& scene = GetScene();
    engine::SceneObject& studio = scene.CreateObject("Commander portrait studio");
    engine::Transform& root = studio.GetTransform();
    root.SetPosition(StudioPosition);
    portraitStudio = &studio;
    MoveToLayer(engine::Instantiate(scene, commander, &root), PortraitLayer);

    portraitTexture = engine::RenderTexture::Create(PortraitWidth, PortraitHeight, 24, "Commander close-up");
    portraitTexture->SetAntiAliasing(2);
    portraitTexture->Allocate();

    engine::SceneObject& lens = scene.CreateObject("Commander close-up camera", &root);
    lens.GetTransform().SetLocalPosition({0.0f, 1.55f, 4.6f});
    lens.GetTransform().LookAt(root.Position() + engine::Vec3(0.0f, 1.45f, 0.0f), engine::WorldUp);
    auto& camera = lens.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(1.62f);
    camera.SetNearClipPlane(0.1f);
    camera.SetFarClipPlane(15.0f);
    camera.SetCullingMask(engine::Layers::Bit(PortraitLayer));
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.025f, 0.035f, 0.045f, 1.0f});
    camera.SetTargetTexture(portraitTexture);
    // It renders only while the boss intro shows the portrait.
    camera.SetEnabled(false);
    portraitCamera = &camera;

    engine::SceneObject& key = scene.CreateObject("Commander portrait key", &root);
    key.GetTransform().SetLocalPosition({-2.0f, 3.5f, 3.0f});
    auto& light = key.AddComponent<engine::Light>();
    light.SetType(engine::LightType::Point);
    light.SetRange(10.0f);
    light.SetIntensity(5.0f);
    light.SetColor({1.0f, 0.78f, 0.5f, 1.0f});
    light.SetCullingMask(engine::Layers::Bit(PortraitLayer));
}

void NavalCombat::ReleasePortraitStudio() {
    if (portraitTexture) {
        portraitTexture->Release();
        portraitTexture->Destroy();
        portraitTexture.reset();
    }
    if (engine::SceneObject* studio = portraitStudio.Get()) GetScene().Destroy(*studio);
}

// The step in which a cinematic ends still belongs to it: combat resumes with the next step.
bool NavalCombat::TickCinematics(float dt) {
    if (openingClock > 0.0f) {
        openingClock = std::max(0.0f, openingClock - dt);
        if (openingClock <= 0.0f)
            EndOpening();
        else if (hud)
            hud->SetOpening(1.0f - openingClock / OpeningSeconds);
        return true;
    }
    if (intro > 0.0f) {
        intro = std::max(0.0f, intro - dt);
        if (hud) hud->SetBossIntroProgress(1.0f - intro / BossArrivalSeconds);
        if (intro <= 0.0f) EndBossIntro();
        return true;
    }
    return false;
}

void NavalCombat::EndOpening() {
    openingClock = 0.0f;
    if (hud) hud->SetOpening(-1.0f);
    BeginBattle();
}

void NavalCombat::EndBossIntro() {
    intro = 0.0f;
    if (hud) hud->SetBossIntro(false);
    RestoreBossIntroShips();
    if (engine::Camera* camera = portraitCamera.Get()) camera->SetEnabled(false);
}

// Without a free flagship entry nothing changes, and the step's trigger tries again next time.
void NavalCombat::BeginBossArrival() {
    Enemy* arrived = Spawn(true, BossArrivalDistance);
    if (!arrived) return;
    boss = arrived;
    bossSpawned = true;
    bossPhaseSeen = 0;
    intro = BossArrivalSeconds;
    for (Shot& shot : shots) {
        shot.life = 0.0f;
        shot.root->Object().SetActive(false);
    }
    for (Enemy& enemy : enemies)
        if (enemy.alive && !enemy.isBoss) ConcealForBossIntro(*enemy.root);
    ConcealForBossIntro(*player);
    if (hud) hud->SetBossIntro(true);
    if (engine::Camera* camera = portraitCamera.Get()) camera->SetEnabled(true);
    PlayCombatSound(content->skillSound, 0.48f);
}

// Renderers already off stay off afterwards, so they are not remembered.
void NavalCombat::ConcealForBossIntro(engine::Transform& root) {
    root.Object().GetComponentsInChildren(shipRenderers);
    for (engine::Renderer* renderer : shipRenderers) {
        if (!renderer->Enabled()) continue;
        renderer->SetEnabled(false);
        concealedDuringBossIntro.emplace_back(renderer);
    }
}

// A renderer destroyed while hidden is passed over.
void NavalCombat::RestoreBossIntroShips() {
    for (const engine::Handle<engine::Renderer>& concealed : concealedDuringBossIntro)
        if (engine::Renderer* renderer = concealed.Get()) renderer->SetEnabled(true);
    concealedDuringBossIntro.clear();
}

void NavalCombat::SkipCinematic() {
    if (openingClock > 0.0f)
        EndOpening();
    else if (intro > 0.0f)
        EndBossIntro();
}

float NavalCombat::OpeningProgress() const {
    return openingClock > 0.0f ? 1.0f - openingClock / OpeningSeconds : 1.0f;
}

}  // namespace Korvane
