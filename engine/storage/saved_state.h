#pragma once
// The saved state of the running game, reachable from anywhere like a preferences facility. Until
// the app installs the player's store it is a store in memory only, so nothing can reach a file by
// accident.
#include <filesystem>
#include <memory>

#include "engine/storage/key_value_store.h"

namespace engine {

KeyValueStore& SavedState();

// Makes `store` the saved state and hands back the one it replaces; null installs a fresh store in
// memory only.
std::unique_ptr<KeyValueStore> InstallSavedState(std::unique_ptr<KeyValueStore> store);

// The store of the player's save folder. A run that must write nothing (mayCreateFile false) never
// makes a save file: without one it reads from an empty store in memory. An empty folder (none known)
// gives a store in memory too.
std::unique_ptr<KeyValueStore> OpenSaveFolder(const std::filesystem::path& folder, bool mayCreateFile);

// For tests: the saved state is `store` while this lives, then what it was before.
class ScopedSavedState {
public:
    explicit ScopedSavedState(std::unique_ptr<KeyValueStore> store = nullptr)
        : previous(InstallSavedState(std::move(store))) {}
    ~ScopedSavedState() { InstallSavedState(std::move(previous)); }
    ScopedSavedState(const ScopedSavedState&) = delete;
    ScopedSavedState& operator=(const ScopedSavedState&) = delete;

private:
    std::unique_ptr<KeyValueStore> previous;
};

}  // namespace engine
