#pragma once
// The saved state: 32-bit ints and strings by key, held in memory and written to the save file only
// by Save(), all at once. A store made without a folder never touches a file.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/stored_value.h"

namespace engine {

class PrefsDatabase;

class KeyValueStore {
public:
    // In memory only: for tests and for runs that must not touch the player's progress.
    KeyValueStore();
    // Reads save.sqlite in `folder`, creating both when missing. A save file that can't be read is
    // moved aside with a warning and the store starts empty; a folder that can't be used is reported
    // once and the store runs on in memory, its saves returning false.
    explicit KeyValueStore(const std::filesystem::path& folder);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A key that is missing or holds the other type reads as the fallback.
    int GetInt(std::string_view key, int fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    // Makes the save file hold exactly what memory holds, in one transaction: a kill at any moment
    // leaves the previous save or this one. False when nothing could be written; true for a store
    // in memory only, which has nothing to write.
    bool Save();
    // Runs after every save that reached the file: where the folder lives on storage that must be told
    // to keep it (a browser's), the platform copies it there.
    void SetAfterSave(std::function<void()> hook) { afterSave = std::move(hook); }

private:
    template <class Value>
    const Value* Find(std::string_view key) const;

    StoredValues values;
    bool inMemoryOnly;
    std::unique_ptr<PrefsDatabase> database;
    std::function<void()> afterSave;
};

}  // namespace engine
