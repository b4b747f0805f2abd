// The korvane command: the game in a window, or headless at a fixed 1/60 s.
#include <cstdio>
#include <string>

#include "app/battle_flags.h"
#include "engine/assets/content_folder.h"
#include "engine/platform/headless/headless_driver.h"
#include "engine/platform/sdl/desktop_loop.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "engine/render/scene_renderer.h"
#include "engine/storage/save_folder.h"
#include "engine/storage/saved_state.h"
#include "engine/ui/interface_renderer.h"

namespace {
// The same table goes to ParseFlags and to Usage, so an option added here is both accepted and
// listed in the help.
constexpr auto Flags = Korvane::WithBattleFlags(std::to_array<engine::FlagSpec>({
    {"content", engine::FlagKind::Text, "DIR", "the content pack folder"},
    {"save-dir", engine::FlagKind::Text, "DIR", "where save.sqlite lives"},
    {"window", engine::FlagKind::PixelSize, "WxH", "window size in pixels (default 1600x900)"},
    {"fullscreen", engine::FlagKind::Switch, "", "fill the screen"},
    {"frames", engine::FlagKind::Positive, "N",
     "end after N frames (N >= 1), saving as a quit does; without it, run until closed"},
    {"screenshot", engine::FlagKind::Text, "FILE", "write the last frame as PNG"},
    {"headless", engine::FlagKind::Switch, "", "no window: run the frames at a fixed 1/60 s"},
    {"fixed-step", engine::FlagKind::Switch, "", "in the window too, step every frame 1/60 s"},
    {"help", engine::FlagKind::Switch, "", "show this help"},
}));
}  // namespace

// Exits with 2 when the arguments don't parse, 0 after the help or a headless run, and otherwise
// with what RunDesktop returns. The saved state is installed before the driver or the runtime
// receives the scene builder.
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

    // A validation run writes nothing, so it never makes a save file.
    engine::InstallSavedState(engine::OpenSaveFolder(engine::ResolveSaveFolder(flags->Text("save-dir")),
                                                     !flags->Has("validation")));
    // Every scene load, the first and each reload, is one battle.
    const Korvane::BattleSettings settings =
        Korvane::ReadBattleSettings(*flags, engine::FindContentFolder(flags->Text("content")));
    // The settings are captured by value, so the builder carries its own copy and each load starts
    // from the same flags, read once above.
    engine::Runtime::SceneBuilder builder = [settings](engine::Scene& scene) {
        Korvane::BuildBattleScene(scene, settings);
    };

    // 0 means that --frames was not given, as the flag itself takes only N >= 1.
    const int frames = flags->Count("frames", 0);
    if (flags->Has("headless")) {
        engine::HeadlessDriver driver(builder);
        // With --frames 120 this steps i = 0 to 119, two seconds of game time; with 0 the first
        // test holds for good and the loop has no end of its own.
        for (int i = 0; frames <= 0 || i < frames; ++i) driver.Step();
        driver.ApplicationQuit();
        if (flags->Has("screenshot"))
            std::fprintf(stderr, "korvane: --screenshot needs a window; none written\n");
        return 0;
    }
    engine::Audio::Install(engine::OpenSdlAudio());  // without a device: one warning, no sound
    // The renderer outlives the runtime and is its first drawing system, so the interface draws over it.
    engine::SceneRenderer renderer;
    // Locals are destroyed in reverse order, so the runtime goes before both systems added to it.
    engine::InterfaceRenderer overlay;
    engine::Runtime runtime(builder);
    runtime.AddSystem(renderer);
    runtime.AddSystem(overlay);
    engine::DesktopOptions options;
    options.renderer = &renderer;
    options.screenshot = flags->Text("screenshot");
    // 1280x720 sets width 1280 and height 720; without the flag the defaults in DesktopOptions
    // stay.
    if (auto size = flags->Size("window")) std::tie(options.width, options.height) = *size;
    options.fullscreen = flags->Has("fullscreen");
    options.maxFrames = frames;
    // Sharing the headless driver's constant keeps the two step lengths equal.
    if (flags->Has("fixed-step")) options.fixedFrameSeconds = engine::HeadlessDriver::FrameSeconds;
    return engine::RunDesktop(runtime, options);
}
