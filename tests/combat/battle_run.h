#pragma once
// A battle scene on the headless driver, with the real content pack, a recorded campaign store and a
// recorded sound output. Each reload builds the scene again with the same settings.
#include <memory>
#include <string>
#include <vector>

#include "../hud/combat_hud_probe.h"
#include "battle_content.h"
#include "campaign_recorder.h"
#include "combat/battle_scene.h"
#include "combat/naval_combat.h"
#include "engine/audio/audio_recorder.h"
#include "engine/core/scene.h"
#include "engine/platform/headless/headless_driver.h"
#include "naval_combat_probe.h"

namespace Korvane {

struct BattleRun {
    explicit BattleRun(BattleSettings chosen, const std::vector<StoredEntry>& stored = {})
        : store(stored), settings(std::move(chosen)) {
        NavalCombatProbe::ClearHostCover();
    }
    explicit BattleRun(const std::vector<StoredEntry>& stored = {}) : BattleRun(Campaign(), stored) {}

    // A campaign battle with the real content pack.
    static BattleSettings Campaign() { return {ContentPack(), false, 0, false}; }
    // A validation battle that begins at once.
    static BattleSettings Validation(int stagePreview = 0) {
        return {ContentPack(), true, stagePreview, true};
    }

    // The first frame, of no length: the scene is built and started, and its first combat step moves
    // nothing.
    BattleRun& Start() {
        driver.Step(0.0f);
        return *this;
    }
    // Past the opening, as the HUD's skip button does.
    BattleRun& StartFighting() {
        Start();
        combat->SkipCinematic();
        return *this;
    }
    void Steps(int frames, float seconds = engine::HeadlessDriver::FrameSeconds) {
        driver.Steps(frames, seconds);
    }
    NavalCombatProbe Probe() { return NavalCombatProbe(*combat); }
    engine::Scene& Scene() { return driver.GetScene(); }
    // The HUD's toast as last shown.
    std::string Toast() {
        const engine::SceneObject* label = CombatHudProbe(*combat->Hud()).Element("toast");
        return label ? label->GetComponent<engine::TextLabel>()->Text() : std::string();
    }
    int Count(std::string_view name) {
        int n = 0;
        for (const auto& object : Scene().Objects()) n += object->Name() == name;
        return n;
    }
    // Of them, those active in the scene.
    int CountShown(std::string_view name) {
        int n = 0;
        for (const auto& object : Scene().Objects())
            n += object->Name() == name && object->ActiveInHierarchy();
        return n;
    }

    CampaignRecorder store;
    engine::AudioRecorder& audio = engine::Audio::UseRecorder();
    BattleSettings settings;
    NavalCombat* combat = nullptr;
    engine::HeadlessDriver driver{
        [this](engine::Scene& scene) { combat = &BuildBattleScene(scene, settings); }};
};

}  // namespace Korvane
