/*
 * Holds the process's current store in a function-local static, which SavedState() lends by
 * reference and InstallSavedState() swaps for another.
 */
#include "engine/storage/saved_state.h"

#include <utility>

#include "engine/storage/prefs_database.h"

namespace engine {
namespace {
std::unique_ptr<KeyValueStore>& Current() {
    static std::unique_ptr<KeyValueStore> current = std::make_unique<KeyValueStore>();
    return current;
}
}  // namespace

KeyValueStore& SavedState() {
    return *Current();
}

std::unique_ptr<KeyValueStore> InstallSavedState(std::unique_ptr<KeyValueStore> store) {
    if (!store) store = std::make_unique<KeyValueStore>();
    // Ownership of the old store passes to the caller; once it is destroyed, references taken
    // earlier from SavedState() dangle.
    return std::exchange(Current(), std::move(store));
}

std::unique_ptr<KeyValueStore> OpenSaveFolder(const std::filesystem::path& folder, bool mayCreateFile) {
    if (folder.empty() || (!mayCreateFile && !std::filesystem::exists(folder / PrefsDatabase::FileName)))
        return std::make_unique<KeyValueStore>();
    return std::make_unique<KeyValueStore>(folder);
}

}  // namespace engine
