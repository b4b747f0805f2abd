/*
 * Forwards both calls to JavaScript's Module.saveFolder, which must be set up before either runs.
 */
#include "engine/platform/web/browser_save_folder.h"

#include <emscripten/emscripten.h>

namespace engine {
namespace {
// clang-format off
EM_JS(void, FlushSaveFolder, (), { Module.saveFolder.flush(); });
EM_JS(void, KeepSaveFolder, (), { Module.saveFolder.keepForNextVisit(); });
// clang-format on
}  // namespace

void FlushBrowserSaveFolder() {
    // No result comes back, so the caller can't tell when the copy ends.
    FlushSaveFolder();
}

void KeepBrowserSaveFolderForTheNextVisit() {
    KeepSaveFolder();
}

}  // namespace engine
