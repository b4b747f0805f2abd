// The validation battle on the headless driver, as `korvane --headless` runs it (a fixed 1/60 s a
// frame, no input), printing the battle's read-out after the frames asked for, for the browser test
// that runs the same battle in the browser and compares.
//   headless_battle_state STAGE FRAMES
#include <cstdio>
#include <cstdlib>

#include "app/battle_state.h"
#include "combat/battle_scene.h"
#include "engine/assets/content_folder.h"
#include "engine/core/scene.h"
#include "engine/platform/headless/headless_driver.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: headless_battle_state STAGE FRAMES\n");
        return 2;
    }
    Korvane::BattleSettings settings;
    settings.content = Korvane::LoadNavalContent(engine::FindContentFolder(""));
    settings.validationRun = true;
    settings.stagePreview = std::atoi(argv[1]);
    settings.skipOpening = true;
    engine::HeadlessDriver driver(
        [settings](engine::Scene& scene) { Korvane::BuildBattleScene(scene, settings); });
    const int frames = std::atoi(argv[2]);
    driver.Steps(frames);
    const auto* battle = driver.GetScene().FindComponent<Korvane::NavalCombat>();
    if (!battle) return 1;
    std::printf("%s\n", Korvane::BattleStateJson(*battle, frames).c_str());
    return 0;
}
