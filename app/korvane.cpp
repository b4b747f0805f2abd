// The korvane command: the game in a window, or headless at a fixed 1/60 s.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "combat/battle_scene.h"
#include "engine/assets/content_folder.h"
#include "engine/core/command_line.h"
#include "engine/platform/headless/headless_driver.h"
#include "engine/platform/sdl/desktop_loop.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "engine/render/scene_renderer.h"
#include "engine/storage/prefs_database.h"
#include "engine/storage/save_folder.h"
#include "engine/storage/saved_state.h"
#include "engine/ui/interface_renderer.h"

namespace {
constexpr engine::FlagSpec Flags[] = {
    {"validation", engine::FlagKind::Switch, "", "validation run: reads no saved progress, writes nothing"},
    {"stage", engine::FlagKind::Count, "N", "with --validation: the stage to play (1..30)"},
    {"skip-opening", engine::FlagKind::Switch, "", "with --validation: begin the battle at once"},
    {"content", engine::FlagKind::Text, "DIR", "the content pack folder"},
    {"save-dir", engine::FlagKind::Text, "DIR", "where save.sqlite lives"},
    {"window", engine::FlagKind::PixelSize, "WxH", "window size in pixels (default 1600x900)"},
    {"fullscreen", engine::FlagKind::Switch, "", "fill the screen"},
    {"frames", engine::FlagKind::Count, "N", "end after N frames, saving as a quit does"},
    {"screenshot", engine::FlagKind::Text, "FILE", "write the last frame as PNG"},
    {"headless", engine::FlagKind::Switch, "", "no window: run the frames at a fixed 1/60 s"},
    {"help", engine::FlagKind::Switch, "", "show this help"},
};

// The player's saved progress. A validation run writes nothing, so it never makes a save file: without
// one it reads from an empty store in memory.
std::unique_ptr<engine::KeyValueStore> OpenSavedState(const engine::ParsedFlags& flags) {
    const std::filesystem::path folder = engine::ResolveSaveFolder(flags.Text("save-dir"));
    const bool validation = flags.Has("validation");
    if (folder.empty() || (validation && !std::filesystem::exists(folder / engine::PrefsDatabase::FileName)))
        return std::make_unique<engine::KeyValueStore>();
    return std::make_unique<engine::KeyValueStore>(folder);
}

Korvane::BattleSettings ReadBattleSettings(const engine::ParsedFlags& flags) {
    Korvane::BattleSettings settings;
    settings.content = Korvane::LoadNavalContent(engine::FindContentFolder(flags.Text("content")));
    settings.validationRun = flags.Has("validation");
    settings.stagePreview = flags.Count("stage", 0);
    settings.skipOpening = flags.Has("skip-opening");
    return settings;
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto flags = engine::ParseFlags(Flags, argc, argv, error);
    if (!flags) {
        std::fprintf(stderr, "korvane: %s\n%s", error.c_str(), engine::Usage("korvane", Flags).c_str());
        return 2;
    }
    if (flags->Has("help")) {
        std::printf("%s", engine::Usage("korvane", Flags).c_str());
        return 0;
    }

    engine::InstallSavedState(OpenSavedState(*flags));
    // Every scene load, the first and each reload, is one battle.
    const Korvane::BattleSettings settings = ReadBattleSettings(*flags);
    engine::Runtime::SceneBuilder builder = [settings](engine::Scene& scene) {
        Korvane::BuildBattleScene(scene, settings);
    };

    const int frames = flags->Count("frames", 0);
    if (flags->Has("headless")) {
        engine::HeadlessDriver driver(builder);
        for (int i = 0; frames <= 0 || i < frames; ++i) driver.Step();
        driver.ApplicationQuit();
        if (flags->Has("screenshot"))
            std::fprintf(stderr, "korvane: --screenshot needs a window; none written\n");
        return 0;
    }
    engine::Audio::Install(engine::OpenSdlAudio());  // without a device: one warning, no sound
    // The renderer outlives the runtime and is its first drawing system, so the interface draws over it.
    engine::SceneRenderer renderer;
    engine::InterfaceRenderer overlay;
    engine::Runtime runtime(builder);
    runtime.AddSystem(renderer);
    runtime.AddSystem(overlay);
    engine::DesktopOptions options;
    options.renderer = &renderer;
    options.screenshot = flags->Text("screenshot");
    if (auto size = flags->Size("window")) std::tie(options.width, options.height) = *size;
    options.fullscreen = flags->Has("fullscreen");
    options.maxFrames = frames;
    return engine::RunDesktop(runtime, options);
}
