#include "combat/battle_scene.h"

#include "combat/battle_sea.h"
#include "combat/naval_combat.h"
#include "effects/powder_smoke_shader.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace Korvane {

namespace {

// The game's own shaders, once per process: registering again would make every material of them
// recompile.
void RegisterGameShaders() {
    static const bool registered = [] {
        RegisterPowderSmokeShader();
        return true;
    }();
    (void)registered;
}

}  // namespace

NavalCombat& BuildBattleScene(engine::Scene& scene, const BattleSettings& settings) {
    RegisterGameShaders();
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();

    engine::SceneObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>().SetType(engine::LightType::Directional);

    engine::SceneObject& ocean = scene.CreateObject("South Coast Ocean");

    auto& combat = scene.CreateObject("Naval Combat").AddComponent<NavalCombat>();
    combat.content = settings.content;
    combat.validationRun = settings.validationRun;
    combat.stagePreview = settings.stagePreview;
    combat.skipOpening = settings.skipOpening;
    // After the combat, whose late update places the camera the sea follows.
    auto& sea = ocean.AddComponent<SeaSurface>();
    if (settings.content) sea.Renderer().SetSharedMaterial(settings.content->ocean);
    return combat;
}

}  // namespace Korvane
