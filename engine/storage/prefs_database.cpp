#include "engine/storage/prefs_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <ctime>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* TableShape = "prefs(key TEXT PRIMARY KEY, value)";

// A second instance of the game may hold the write lock for a moment; wait for it rather than fail.
constexpr int BusyTimeoutMilliseconds = 2000;

// WAL keeps the previous save whole until a new one commits. In the browser the folder lives in memory
// and is copied to IndexedDB after each save, file by file: there a rollback journal serves better,
// since once a save has returned the folder is the one file again (the journal is gone), while WAL's
// -wal would hold the save apart from the file and its -shm would be copied every time for nothing.
#ifdef __EMSCRIPTEN__
constexpr const char* JournalMode = "DELETE";
#else
constexpr const char* JournalMode = "WAL";
#endif

struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// One try at opening a save file: either a live connection with the entries read, or why not.
struct Attempt {
    sqlite3* connection = nullptr;
    int code = SQLITE_OK;
    std::string reason;
    StoredValues entries;
    int ignored = 0;  // rows whose value is neither a 32-bit integer nor text

    bool Failed() const { return code != SQLITE_OK; }

    void Fail(int failure, std::string why = {}) {
        code = failure;
        reason = why.empty() ? sqlite3_errmsg(connection) : std::move(why);
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (const int result = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
            result != SQLITE_OK)
            Fail(result);
        return Statement(statement);
    }

    void CheckIntegrity() {
        const Statement check = Prepare("PRAGMA quick_check(1)");
        if (Failed()) return;
        const int result = sqlite3_step(check.get());
        if (result != SQLITE_ROW) return Fail(result);
        if (const std::string verdict = ColumnText(check.get(), 0); verdict != "ok")
            Fail(SQLITE_CORRUPT, verdict);
    }

    // FULL makes a save that returned true survive a power cut as well as a killed process.
    void SetUp() {
        const std::string sql =
            fmt::format("PRAGMA journal_mode={}; PRAGMA synchronous=FULL; CREATE TABLE IF NOT EXISTS {};",
                        JournalMode, TableShape);
        if (const int result = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr);
            result != SQLITE_OK)
            Fail(result);
    }

    void Keep(std::string key, StoredValue value) {
        if (!entries.emplace(std::move(key), std::move(value)).second) ++ignored;
    }

    // A new or empty file has no table yet, which is a fresh store rather than a broken one.
    bool HasTable() {
        const Statement find = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
        if (Failed()) return false;
        const int result = sqlite3_step(find.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(result);
        return result == SQLITE_ROW;
    }

    void ReadEntries() {
        const Statement select = Prepare("SELECT key, value FROM prefs");
        if (Failed()) return;
        sqlite3_stmt* row = select.get();
        int result;
        while ((result = sqlite3_step(row)) == SQLITE_ROW) {
            const int valueType = sqlite3_column_type(row, 1);
            if (sqlite3_column_type(row, 0) == SQLITE_NULL) {
                ++ignored;
            } else if (valueType == SQLITE_TEXT) {
                Keep(ColumnText(row, 0), ColumnText(row, 1));
            } else if (const sqlite3_int64 number = sqlite3_column_int64(row, 1);
                       valueType == SQLITE_INTEGER && std::in_range<std::int32_t>(number)) {
                Keep(ColumnText(row, 0), static_cast<std::int32_t>(number));
            } else {
                ++ignored;
            }
        }
        if (result != SQLITE_DONE) Fail(result);
    }

    void Open(const std::filesystem::path& file) {
        const int result =
            sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (result != SQLITE_OK) {
            Fail(result, connection ? sqlite3_errmsg(connection) : sqlite3_errstr(result));
        } else {
            sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
            // Everything is read before anything is written, so a file that is not a store is moved
            // aside exactly as it was found.
            CheckIntegrity();
            if (!Failed() && HasTable()) ReadEntries();
            if (!Failed()) SetUp();
        }
        if (Failed()) {
            // Closing would otherwise replay a -wal into the file, or delete it, before it is moved aside.
            sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_close(connection);
            connection = nullptr;
        }
    }
};

// Failures that say the file holds something other than a store, as opposed to a folder, a lock or
// a device that can't be used right now (which must never cost the player the file).
bool IsNotAStore(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:
            return true;
        default:
            return false;
    }
}

std::string UtcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    return std::filesystem::path(file.string() + std::string(suffix));
}

// The -wal and -shm companions go along under matching names: left behind, an old -wal would be
// replayed into the fresh file, and kept together the set can still be opened and examined.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error) {
    const std::string base = fmt::format("{}.broken-{}", file.string(), UtcTimestamp());
    std::filesystem::path aside = base;
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy)
        aside = fmt::format("{}-{}", base, copy);
    if (error) return {};
    std::filesystem::rename(file, aside, error);
    for (const char* companion : {"-wal", "-shm"}) {
        const std::filesystem::path from = WithSuffix(file, companion);
        if (!error && std::filesystem::exists(from, error))
            std::filesystem::rename(from, WithSuffix(aside, companion), error);
    }
    return aside;
}

void ReportUnusable(const std::filesystem::path& folder, std::string_view reason) {
    Log::Error(fmt::format("Can't keep saved progress in {}: {}. The game runs on without saving.",
                           folder.string(), reason));
}

int BindValue(sqlite3_stmt* insert, const StoredValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return sqlite3_bind_int(insert, 2, *number);
    const std::string& text = std::get<std::string>(value);
    return sqlite3_bind_text64(insert, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Every bind is checked: a failed one would leave the previous row's value bound in its place.
int InsertEntry(sqlite3_stmt* insert, const std::string& key, const StoredValue& value) {
    int result = sqlite3_bind_text64(insert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (result == SQLITE_OK) result = BindValue(insert, value);
    if (result == SQLITE_OK) result = sqlite3_step(insert);
    if (result == SQLITE_DONE) result = sqlite3_reset(insert);
    return result;
}

// Replaces the table rather than updating it, so keys deleted in memory disappear from the file
// and a table of another shape is put right.
int ReplaceTable(sqlite3* connection, const StoredValues& values) {
    const std::string start =
        fmt::format("BEGIN IMMEDIATE; DROP TABLE IF EXISTS prefs; CREATE TABLE {};", TableShape);
    int result = sqlite3_exec(connection, start.c_str(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return result;

    sqlite3_stmt* raw = nullptr;
    result = sqlite3_prepare_v2(connection, "INSERT INTO prefs(key, value) VALUES(?, ?)", -1, &raw, nullptr);
    const Statement insert(raw);
    for (auto entry = values.begin(); result == SQLITE_OK && entry != values.end(); ++entry)
        result = InsertEntry(raw, entry->first, entry->second);
    if (result != SQLITE_OK) return result;
    return sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr);
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::filesystem::path& folder,
                                                   StoredValues& loaded) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        ReportUnusable(folder, error.message());
        return nullptr;
    }
    const std::filesystem::path file = folder / FileName;
    Attempt attempt;
    attempt.Open(file);
    if (attempt.Failed() && IsNotAStore(attempt.code)) {
        const std::filesystem::path aside = MoveAside(file, error);
        if (error) {
            ReportUnusable(
                folder, fmt::format("{}, and it can't be moved aside: {}", attempt.reason, error.message()));
            return nullptr;
        }
        Log::Warning(
            fmt::format("The save file {} could not be read ({}); it was moved aside to {} and progress "
                        "starts fresh.",
                        file.string(), attempt.reason, aside.filename().string()));
        attempt = Attempt{};
        attempt.Open(file);
    }
    if (attempt.Failed()) {
        ReportUnusable(folder, attempt.reason);
        return nullptr;
    }
    if (attempt.ignored > 0)
        Log::Warning(fmt::format("Ignored {} entries of {} that are neither 32-bit integers nor text.",
                                 attempt.ignored, file.string()));
    loaded = std::move(attempt.entries);
    return std::unique_ptr<PrefsDatabase>(new PrefsDatabase(attempt.connection, file));
}

PrefsDatabase::PrefsDatabase(sqlite3* connection, std::filesystem::path file)
    : connection(connection), file(std::move(file)) {}

PrefsDatabase::~PrefsDatabase() {
    sqlite3_close(connection);
}

bool PrefsDatabase::Write(const StoredValues& values) {
    const int result = ReplaceTable(connection, values);
    if (result == SQLITE_OK) {
        failing = false;
        return true;
    }
    // Read the reason before the rollback replaces it.
    const std::string reason = sqlite3_errmsg(connection);
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    if (!failing) Log::Error(fmt::format("Saving progress to {} failed: {}.", file.string(), reason));
    failing = true;
    return false;
}

}  // namespace engine
