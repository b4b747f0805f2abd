#include "combat/battle_scene.h"

#include "combat/naval_combat.h"
#include "effects/powder_smoke_shader.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace Korvane {

namespace {

// Far wider than the 52 m arena, so the orthographic view never shows its edge.
constexpr float OceanSide = 600.0f;

// A flat square on the sea plane, facing up, with its texture square stretched over it.
std::shared_ptr<engine::Mesh> MakeOceanMesh() {
    const float h = OceanSide * 0.5f;
    auto mesh = engine::Mesh::Create("South Coast Ocean quad");
    mesh->SetVertices({{-h, 0.0f, -h}, {-h, 0.0f, h}, {h, 0.0f, h}, {h, 0.0f, -h}});
    mesh->SetNormals({engine::WorldUp, engine::WorldUp, engine::WorldUp, engine::WorldUp});
    mesh->SetUVs({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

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
    ocean.AddComponent<engine::MeshFilter>().SetSharedMesh(MakeOceanMesh());
    auto& oceanRenderer = ocean.AddComponent<engine::MeshRenderer>();
    if (settings.content) oceanRenderer.SetSharedMaterial(settings.content->ocean);
    oceanRenderer.SetShadowCasting(engine::ShadowCastingMode::Off);

    auto& combat = scene.CreateObject("Naval Combat").AddComponent<NavalCombat>();
    combat.content = settings.content;
    combat.validationRun = settings.validationRun;
    combat.stagePreview = settings.stagePreview;
    combat.skipOpening = settings.skipOpening;
    return combat;
}

}  // namespace Korvane
