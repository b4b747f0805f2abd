#include "engine/platform/web/browser_save_folder.h"

#include <emscripten/emscripten.h>

namespace engine {
namespace {
// clang-format off
EM_JS(void, CopySaveFolderToIndexedDb, (), {
    if (Module.saveFolderUnloaded) return;
    const state = Module.saveFolderFlush || (Module.saveFolderFlush = { running: false, again: false });
    if (state.running) {
        state.again = true;
        return;
    }
    state.running = true;
    FS.syncfs(false, (error) => {
        if (error) console.warn("Saving progress to the browser storage failed (" + error + "); the game runs on.");
        state.running = false;
        if (Module.onSaveFolderFlushed) Module.onSaveFolderFlushed(!error);
        if (state.again) {
            state.again = false;
            _engine_flush_save_folder_again();
        }
    });
});
// clang-format on
}  // namespace

void FlushBrowserSaveFolder() {
    CopySaveFolderToIndexedDb();
}

}  // namespace engine

// The copy that was asked for while the last one ran.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_flush_save_folder_again() {
    engine::FlushBrowserSaveFolder();
}
