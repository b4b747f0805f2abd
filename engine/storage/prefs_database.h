#pragma once
// The file behind a key-value store: the table prefs(key TEXT PRIMARY KEY, value) of save.sqlite,
// ints as INTEGER and strings as TEXT. Each write replaces the whole table in one transaction, so a
// crash or a kill leaves either the previous save or the new one, never a mix.
#include <filesystem>
#include <memory>

#include "engine/storage/stored_value.h"

struct sqlite3;

namespace engine {

class PrefsDatabase {
public:
    static constexpr const char* FileName = "save.sqlite";

    // Creates the folder if needed, opens (or starts) its save file and reads every entry into
    // `loaded`. A file that is not a readable store is moved aside as save.sqlite.broken-<time>
    // with one warning and a fresh one is started. Returns null, after one error line, when the
    // folder or the file can't be used at all.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& folder, StoredValues& loaded);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Makes the file hold exactly `values`. A failure is logged once until a write succeeds again.
    bool Write(const StoredValues& values);

private:
    PrefsDatabase(sqlite3* connection, std::filesystem::path file);

    sqlite3* connection;
    std::filesystem::path file;
    bool failing = false;
};

}  // namespace engine
