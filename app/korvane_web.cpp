// The web main: the same battle as the korvane command, in the page's canvas. The host page
// (app/web/) downloads the module and the content pack, turns its address into the arguments
// (?validation&stage=7&skip-opening) and calls the exported hooks below when it covers the game, when
// the page goes away, and, in the browser tests, to read the battle's state.
#include <emscripten/emscripten.h>
#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "app/battle_flags.h"
#include "app/battle_state.h"
#include "combat/naval_combat.h"
#include "engine/audio/audio_output.h"
#include "engine/platform/headless/headless_driver.h"
#include "engine/platform/web/browser_loop.h"
#include "engine/platform/web/browser_save_folder.h"
#include "engine/platform/web/web_audio.h"
#include "engine/render/camera.h"
#include "engine/render/scene_renderer.h"
#include "engine/storage/saved_state.h"
#include "engine/ui/interface_renderer.h"
#include "engine/ui/layout_rect.h"
#include "hud/combat_hud.h"

namespace {

constexpr auto Flags = Korvane::WithBattleFlags(std::to_array<engine::FlagSpec>({
    {"frames", engine::FlagKind::Positive, "N", "stop after N frames (N >= 1), saving as a quit does"},
    {"fixed-step", engine::FlagKind::Switch, "", "step every frame 1/60 s, as the desktop's --headless"},
}));

// The preloaded content pack (the site's content.data).
constexpr const char* ContentFolder = "/content";

// The game lives as long as the page: the browser runs its frames after main has returned.
struct Game {
    engine::SceneRenderer renderer;
    engine::InterfaceRenderer overlay;
    engine::Runtime runtime;

    explicit Game(engine::Runtime::SceneBuilder builder) : runtime(std::move(builder)) {
        // The renderer is the first drawing system, so the interface draws over it.
        runtime.AddSystem(renderer);
        runtime.AddSystem(overlay);
    }
};
Game* game = nullptr;

Korvane::NavalCombat* Battle() {
    return game ? game->runtime.ActiveScene().FindComponent<Korvane::NavalCombat>() : nullptr;
}

// clang-format off
EM_JS(void, TellThePage, (const char* problem), {
    if (Module.onGameProblem) Module.onGameProblem(UTF8ToString(problem));
});
// clang-format on

}  // namespace

extern "C" {

// The host page covers the game (the page is hidden, or the phone is held upright) and uncovers it.
EMSCRIPTEN_KEEPALIVE void korvane_browser_pause() {
    if (Korvane::NavalCombat* battle = Battle()) battle->BrowserPause();
}
EMSCRIPTEN_KEEPALIVE void korvane_browser_resume() {
    if (Korvane::NavalCombat* battle = Battle()) battle->BrowserResume();
}

// The page is going away: the game saves as a quit does, kept at once for the next visit.
EMSCRIPTEN_KEEPALIVE void korvane_page_hide() {
    if (!game) return;
    game->runtime.ApplicationQuit();
    engine::KeepBrowserSaveFolderForTheNextVisit();
}

// For the browser tests: the battle's state as JSON, with the centres of the buttons a finger presses
// in drawable pixels (origin bottom-left) and the way the screen's right points on the sea, for a
// test to tell where a key sailed the ship. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* korvane_test_state() {
    static std::string json;
    const Korvane::NavalCombat* battle = Battle();
    if (!battle || !battle->Player()) return json.assign("{}").c_str();
    std::string buttons;
    for (const char* name : {"Pause", "Helm", "Dash", "Skip cinematic"}) {
        const engine::SceneObject* object = game->runtime.ActiveScene().Find(name);
        const engine::LayoutRect* rect = object ? object->GetComponent<engine::LayoutRect>() : nullptr;
        if (!rect) continue;
        const engine::Vec2 centre = rect->ScreenRect().Center();
        buttons += fmt::format("{}\"{}\":[{},{}]", buttons.empty() ? "" : ",", name, centre.x, centre.y);
    }
    const engine::Camera* view = engine::Camera::Main();
    const engine::Vec3 right = view ? view->GetTransform().Right() : engine::WorldRight;
    json = Korvane::BattleStateJson(
        *battle, engine::BrowserFramesRun(),
        fmt::format("\"buttons\":{{{}}},\"screenRight\":[{},{}]", buttons, right.x, right.z));
    return json.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
    std::string error;
    const auto flags = engine::ParseFlags(Flags, argc, argv, error);
    if (!flags) {
        std::fprintf(stderr, "korvane: %s\n%s", error.c_str(), engine::Usage("korvane", Flags).c_str());
        TellThePage("arguments");
        return 2;
    }

    // A validation run writes nothing, so it never makes a save file.
    auto store = engine::OpenSaveFolder(engine::BrowserSaveFolder, !flags->Has("validation"));
    store->SetAfterSave(engine::FlushBrowserSaveFolder);
    engine::InstallSavedState(std::move(store));
    engine::Audio::Install(engine::OpenWebAudio());  // without audio: one console line, no sound

    const Korvane::BattleSettings settings = Korvane::ReadBattleSettings(*flags, ContentFolder);
    game = new Game([settings](engine::Scene& scene) { Korvane::BuildBattleScene(scene, settings); });

    engine::BrowserOptions options;
    options.renderer = &game->renderer;
    options.maxFrames = flags->Count("frames", 0);
    if (flags->Has("fixed-step")) options.fixedFrameSeconds = engine::HeadlessDriver::FrameSeconds;
    if (!engine::RunInBrowser(game->runtime, options)) {
        TellThePage("webgl");
        return 1;
    }
    return 0;
}
