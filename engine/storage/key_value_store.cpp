/*
 * Keeps saved ints and strings in one map in memory, which every getter and setter works on.
 * Changes reach the database only through Save, which hands it the whole map. A store made without
 * a folder has no database and lives in memory alone.
 */
#include "engine/storage/key_value_store.h"

#include "engine/storage/prefs_database.h"

namespace engine {

static_assert(sizeof(int) == sizeof(std::int32_t), "saved ints are 32-bit");

KeyValueStore::KeyValueStore() : inMemoryOnly(true) {}

KeyValueStore::KeyValueStore(const std::filesystem::path& folder)
    : inMemoryOnly(false), database(PrefsDatabase::Open(folder, values)) {}

KeyValueStore::~KeyValueStore() = default;

template <class Value>
const Value* KeyValueStore::Find(std::string_view key) const {
    // Null both for a missing key and for a value of the other type, so GetInt on a string entry
    // returns the fallback although HasKey is true.
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<Value>(&entry->second);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const std::int32_t* value = Find<std::int32_t>(key);
    return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return std::string(value ? std::string_view(*value) : fallback);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    // Replaces an existing entry even if it held a string.
    values.insert_or_assign(std::string(key), value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), std::string(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (const auto entry = values.find(key); entry != values.end()) values.erase(entry);
}

bool KeyValueStore::Save() {
    if (inMemoryOnly) return true;
    // A database that is absent or fails to write gives false, and afterSave is then not called.
    if (!database || !database->Write(values)) return false;
    if (afterSave) afterSave();
    return true;
}

}  // namespace engine
