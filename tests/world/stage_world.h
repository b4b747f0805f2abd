#pragma once
// A scene as the battle's start-up leaves it for the coast: the sun, the sea and the "Stage Coastline"
// object with its world built for a stage, on the headless driver with the real content pack.
#include <memory>
#include <optional>

#include "combat/battle_content.h"
#include "combat/battle_sea.h"
#include "engine/core/scene.h"
#include "engine/platform/headless/headless_driver.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "rules/naval_content.h"
#include "rules/naval_stage.h"
#include "world/coast_islands.h"

namespace Korvane {

// Which of the scene objects the world looks for are there.
struct StageScenery {
    bool sun = true;
    bool ocean = true;
    bool sunLight = true;
};

inline NavalWorld& BuildStageWorld(engine::Scene& scene, int stage, const NavalContent& content,
                                   StageScenery scenery = {}) {
    if (scenery.sun) {
        engine::SceneObject& sun = scene.CreateObject("Sun");
        sun.GetTransform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
        if (scenery.sunLight) sun.AddComponent<engine::Light>();
    }
    if (scenery.ocean) {
        auto& sea = scene.CreateObject("South Coast Ocean").AddComponent<SeaSurface>();
        sea.Renderer().SetSharedMaterial(content.ocean);
    }
    auto& world = scene.CreateObject("Stage Coastline").AddComponent<NavalWorld>();
    world.Build(NavalStage::At(stage), content);
    return world;
}

// The world of one stage, built on the first frame; `stage` 0 builds an empty scene, so a reload can
// show what the last world left behind.
struct StageWorldRun {
    explicit StageWorldRun(int stageNumber, std::shared_ptr<const NavalContent> pack = ContentPack(),
                           StageScenery parts = {})
        : stage(stageNumber), content(std::move(pack)), scenery(parts) {
        driver.Step(0.0f);
    }
    NavalWorld& World() const { return *world; }
    engine::Scene& Scene() { return driver.GetScene(); }
    int Count(std::string_view name) {
        int n = 0;
        for (const auto& object : Scene().Objects()) n += object->Name() == name;
        return n;
    }

    int stage;
    std::shared_ptr<const NavalContent> content;
    StageScenery scenery;
    NavalWorld* world = nullptr;
    engine::HeadlessDriver driver{[this](engine::Scene& scene) {
        world = stage > 0 ? &BuildStageWorld(scene, stage, *content, scenery) : nullptr;
    }};
};

}  // namespace Korvane
