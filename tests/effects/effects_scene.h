#pragma once
// A battle object carrying the combat effects, and a battle camera, on the headless driver: what the
// controller's start-up gives the effects, with plain unlit materials standing in for the catalogue's.
#include <functional>
#include <memory>

#include "effects/naval_combat_effects.h"
#include "engine/core/scene.h"
#include "engine/platform/headless/headless_driver.h"

namespace Korvane {

struct NavalCombatEffectsTestAccess {
    static auto& Rings(NavalCombatEffects& fx) { return fx.rings; }
    static auto& Flares(NavalCombatEffects& fx) { return fx.flares; }
    static auto& Bolts(NavalCombatEffects& fx) { return fx.bolts; }
    static auto& Puffs(NavalCombatEffects& fx) { return fx.puffs; }
    static const std::shared_ptr<engine::Material>& SmokeMaterial(NavalCombatEffects& fx) {
        return fx.smokeMaterial;
    }
    static int RingCursor(const NavalCombatEffects& fx) { return fx.ringCursor; }
    static int PuffCursor(const NavalCombatEffects& fx) { return fx.puffCursor; }
};

// The battle camera's view: looking along (-17, -25, 26) from that far behind its target.
inline const engine::Vec3 BattleCameraLook{-17.0f, -25.0f, 26.0f};

inline NavalContent EffectsContent() {
    NavalContent content;
    content.glow =
        engine::Material::Create(engine::Shader::Find(engine::EngineShaders::UnlitAdditive), "Glow");
    content.flare =
        engine::Material::Create(engine::Shader::Find(engine::EngineShaders::UnlitAdditive), "Flare");
    content.flare->SetColor("_BaseColor", engine::Color(0.9f, 0.8f, 0.7f, 1.0f));
    // Flashes turn with the camera and show it their back face.
    content.flare->SetFloat("_Cull", 0.0f);
    return content;
}

class EffectsScene {
public:
    using Dressing = std::function<void(engine::Scene&)>;

    // The dressing adds what a test wants around the effects (a sea, a sun) before they are built.
    explicit EffectsScene(NavalContent catalogue = EffectsContent(), int width = 1600, int height = 900,
                          Dressing dressing = {})
        : content(std::move(catalogue)),
          dress(std::move(dressing)),
          driver([this](engine::Scene& scene) { Build(scene); }, width, height) {
        driver.Step();
    }

    NavalContent content;
    Dressing dress;
    engine::HeadlessDriver driver;
    engine::Camera* camera = nullptr;
    NavalCombatEffects* effects = nullptr;

    auto& Rings() { return NavalCombatEffectsTestAccess::Rings(*effects); }
    auto& Flares() { return NavalCombatEffectsTestAccess::Flares(*effects); }
    auto& Bolts() { return NavalCombatEffectsTestAccess::Bolts(*effects); }
    auto& Puffs() { return NavalCombatEffectsTestAccess::Puffs(*effects); }

private:
    void Build(engine::Scene& scene) {
        if (dress) dress(scene);
        engine::SceneObject& cameraObject = scene.CreateObject("Naval Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        cameraObject.GetTransform().SetPositionAndRotation(-BattleCameraLook,
                                                           engine::LookRotation(BattleCameraLook));
        effects = &scene.CreateObject("Naval Combat").AddComponent<NavalCombatEffects>();
        effects->Initialize(content, camera);
    }
};

}  // namespace Korvane
