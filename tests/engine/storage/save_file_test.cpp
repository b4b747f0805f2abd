// The save file as the player's progress depends on it: across restarts, kills, damage and folders
// that can't be used.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <functional>
#include <map>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/saved_state.h"
#include "temp_folder.h"

namespace {

using engine::KeyValueStore;
using engine::LogCapture;
using engine::LogLevel;
namespace fs = std::filesystem;

fs::path SaveFile(const fs::path& folder) {
    return folder / "save.sqlite";
}

// Runs `body` in a child process, as a separate run of the game would, and gives its exit code.
int ExitCodeOfChild(const std::function<int()>& body) {
    const pid_t child = fork();
    // _exit ends the child without running exit handlers or flushing stdio buffers copied from the
    // parent, so the test runner's own shutdown doesn't happen twice.
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which can't be mistaken for the 0 that callers expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Rows of a query on a save file, read without the store, each row's columns joined by '|'.
std::vector<std::string> Query(const fs::path& file, const char* sql) {
    sqlite3* connection = nullptr;
    std::vector<std::string> rows;
    // SQLite creates a missing file here, which lets tests build a save file by hand with this
    // function as well as read one.
    sqlite3_open(file.c_str(), &connection);
    char* error = nullptr;
    sqlite3_exec(
        connection, sql,
        [](void* out, int columns, char** values, char**) {
            std::string row;
            for (int i = 0; i < columns; ++i) {
                if (i) row += '|';
                // SQLite passes a null pointer for an SQL NULL, and appending that to a string
                // would be undefined.
                row += values[i] ? values[i] : "NULL";
            }
            static_cast<std::vector<std::string>*>(out)->push_back(row);
            return 0;
        },
        &rows, &error);
    if (error) ADD_FAILURE() << error;
    sqlite3_free(error);
    sqlite3_close(connection);
    return rows;
}

// Files of a folder by name, with their bytes.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
}

TEST(SaveFile, ValuesSurviveARestartOfTheGame) {
    TempFolder folder;
    const std::vector<std::pair<std::string, int>> ints = {
        {"Naval.Stage", 7}, {"lowest", INT_MIN}, {"highest", INT_MAX}, {"zero", 0}};
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"commander", "함장 한결"},
        {"empty", ""},
        {"json", R"({"stage":1,"modules":[0,0]})"},
        {"", "empty key"}};
    // The writing store lives and ends in another process, so what is read below can only have
    // come from the file.
    ASSERT_EQ(ExitCodeOfChild([&] {
                  KeyValueStore store(folder.Path());
                  for (const auto& [key, value] : ints) store.SetInt(key, value);
                  for (const auto& [key, value] : strings) store.SetString(key, value);
                  return store.Save() ? 0 : 1;
              }),
              0);

    LogCapture log;
    const KeyValueStore reopened(folder.Path());
    // The fallbacks -1 and "?" are not among the saved values, so a missing key can't pass as a
    // match.
    for (const auto& [key, value] : ints) EXPECT_EQ(reopened.GetInt(key, -1), value) << key;
    for (const auto& [key, value] : strings) EXPECT_EQ(reopened.GetString(key, "?"), value) << key;
    EXPECT_TRUE(log.Lines().empty());

    // WAL mode is recorded in the database file itself, which is why this separate connection
    // reports it too.
    EXPECT_EQ(Query(SaveFile(folder.Path()), "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // The value column keeps each entry's type: an empty string is stored as text, not as NULL,
    // and 0 as an integer.
    EXPECT_EQ(
        Query(SaveFile(folder.Path()), "SELECT key, typeof(value) FROM prefs WHERE key IN ('zero', 'empty')"),
        (std::vector<std::string>{"empty|text", "zero|integer"}));
}

TEST(SaveFile, HoldsExactlyWhatTheLastSaveHeld) {
    TempFolder folder;
    // Opens a new store on each call, so it sees the file and not the edits held in the writing
    // store.
    const auto expectLastSave = [&] {
        const KeyValueStore reopened(folder.Path());
        EXPECT_EQ(reopened.GetInt("kept", 0), 1);
        EXPECT_FALSE(reopened.HasKey("deleted"));
        EXPECT_EQ(reopened.GetString("changed", ""), "after");
        EXPECT_FALSE(reopened.HasKey("unsaved"));
    };
    {
        KeyValueStore store(folder.Path());
        store.SetInt("kept", 1);
        store.SetInt("deleted", 2);
        store.SetString("changed", "before");
        ASSERT_TRUE(store.Save());
        store.DeleteKey("deleted");
        store.SetString("changed", "after");
        ASSERT_TRUE(store.Save());

        // These edits are not followed by a Save. They must stay out of the file both while the
        // store is open and after its destructor has run, so "kept" is still 1 and "changed" still
        // "after".
        store.SetInt("unsaved", 3);
        store.SetString("changed", "unsaved");
        store.DeleteKey("kept");
        SCOPED_TRACE("while the writing store is open");
        expectLastSave();
    }
    SCOPED_TRACE("after the writing store is gone");
    expectLastSave();
}

TEST(SaveFile, AnEmptyFileIsAFreshStore) {
    TempFolder folder;
    WriteBytes(SaveFile(folder.Path()), "");
    LogCapture log;
    KeyValueStore store(folder.Path());
    store.SetInt("Naval.Gold", 5);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(KeyValueStore(folder.Path()).GetInt("Naval.Gold", 0), 5);
}

TEST(SaveFile, EntriesOfOtherTypesAreIgnoredWithOneWarning) {
    TempFolder folder;
    // Two usable rows and five odd ones. 4294967296 is 2^32, which cut to 32 bits would read as 0,
    // so it has to be ignored and not narrowed. SQLite allows a NULL key here because the primary
    // key is not an integer one.
    Query(SaveFile(folder.Path()),
          "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
          "INSERT INTO prefs VALUES ('gold', 120), ('name', 'Hana'), ('real', 1.5), ('blob', x'00ff'),"
          " ('nothing', NULL), ('too wide', 4294967296), (NULL, 3);");
    LogCapture log;
    const KeyValueStore store(folder.Path());
    EXPECT_EQ(store.GetInt("gold", 0), 120);
    EXPECT_EQ(store.GetString("name", ""), "Hana");
    for (const char* ignored : {"real", "blob", "nothing", "too wide"})
        EXPECT_FALSE(store.HasKey(ignored)) << ignored;
    // One warning covers the whole file, however many rows were skipped, and nothing else is
    // logged.
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

struct BrokenFile {
    const char* name;
    std::function<void(const fs::path& folder)> make;
};

TEST(SaveFile, AFileThatIsNotAStoreIsMovedAsideAndProgressStartsFresh) {
    const BrokenFile cases[] = {
        {"garbage bytes",
         [](const fs::path& folder) {
             // The bytes are computed, so every run sees the same garbage. Byte 0 comes out as 0,
             // whereas an SQLite file starts with the letter S.
             std::string bytes(4096, '\0');
             for (std::size_t i = 0; i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>(i * 2654435761u >> 13);
             WriteBytes(SaveFile(folder), bytes);
         }},
        {"truncated save",
         [](const fs::path& folder) {
             {
                 // The inner block destroys the store before its file is cut, and 2000 keys make
                 // the file large enough for half of it to be a real loss.
                 KeyValueStore store(folder);
                 for (int i = 0; i < 2000; ++i) store.SetInt("key." + std::to_string(i), i);
                 ASSERT_TRUE(store.Save());
             }
             fs::resize_file(SaveFile(folder), fs::file_size(SaveFile(folder)) / 2);
         }},
        {"garbage with a journal beside it",
         [](const fs::path& folder) {
             // "-wal" is the name SQLite gives the log beside a database. Left in place, it would
             // sit next to the new save.sqlite, so it must move along with the main file.
             WriteBytes(SaveFile(folder), std::string(8192, 'G'));
             WriteBytes(SaveFile(folder).string() + "-wal", std::string(4096, 'W'));
         }},
        {"table of another shape",
         [](const fs::path& folder) {
             // This one is a valid database and opens normally; only the columns differ. Its
             // 'key.0' row must not turn up as an entry.
             Query(SaveFile(folder),
                   "CREATE TABLE prefs(name TEXT, score REAL); INSERT INTO prefs VALUES ('key.0', 1);");
         }},
    };
    for (const BrokenFile& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.make(folder.Path());
        // Taken before the store opens, since opening is what moves the files.
        const auto before = FilesIn(folder.Path());

        LogCapture log;
        KeyValueStore store(folder.Path());
        EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
        EXPECT_EQ(log.Lines().size(), 1u);
        // The truncated save had both of these keys, so neither its first nor its last entry may
        // be salvaged.
        EXPECT_FALSE(store.HasKey("key.0"));
        EXPECT_FALSE(store.HasKey("key.1999"));

        // Every file of the broken save is kept, byte for byte, under the name it was moved to.
        std::string aside;
        // Finds the new name of the main file. Its companions start with the same prefix and are
        // told apart by their suffix.
        for (const auto& [name, bytes] : FilesIn(folder.Path()))
            if (name.starts_with("save.sqlite.broken-") && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos)
                aside = name;
        ASSERT_FALSE(aside.empty());
        const auto after = FilesIn(folder.Path());
        for (const auto& [name, bytes] : before) {
            // Keeps whatever follows "save.sqlite": the main file adds nothing and maps to `aside`
            // itself, while "save.sqlite-wal" maps to `aside` plus "-wal".
            const std::string movedTo = aside + name.substr(std::string("save.sqlite").size());
            ASSERT_TRUE(after.contains(movedTo)) << name;
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing kilobytes of raw bytes.
            EXPECT_TRUE(after.at(movedTo) == bytes) << name;
        }

        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Save());
        // Drops the warning from the first open, so the check below speaks only for the reopened
        // store.
        log.Clear();
        EXPECT_EQ(KeyValueStore(folder.Path()).GetInt("fresh", 0), 1);
        EXPECT_TRUE(log.Lines().empty());
    }
}

struct UnusableFolder {
    const char* name;
    // Prepares something under root and returns the folder the store is to be given, which need
    // not exist.
    std::function<fs::path(const fs::path& root)> make;
};

// As root, permission bits stop nothing, so these folders fail for reasons that hold for anyone.
TEST(SaveFile, AFolderThatCantBeUsedIsReportedOnceAndTheGameRunsOn) {
    const UnusableFolder cases[] = {
        {"parent is a regular file",
         [](const fs::path& root) {
             // No folder can be created below a regular file, so the store can't even make its
             // own.
             WriteBytes(root / "file", "not a folder");
             return root / "file" / "saves";
         }},
        {"save file is a folder",
         [](const fs::path& root) {
             // Here the folder itself is fine, but a directory occupies the name of the save file.
             fs::create_directories(SaveFile(root / "saves"));
             return root / "saves";
         }},
    };
    for (const UnusableFolder& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder root;
        const fs::path folder = c.make(root.Path());

        LogCapture log;
        KeyValueStore store(folder);
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
        store.SetInt("Naval.Gold", 5);
        EXPECT_FALSE(store.Save());
        // The second failure adds no log line: the one error from opening is still the only line
        // at the end. Values go on working from memory.
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.GetInt("Naval.Gold", 0), 5);
        EXPECT_EQ(log.Lines().size(), 1u);
        if (fs::is_directory(folder)) {
            // The single entry is the save.sqlite directory made by the case. In the other case
            // `folder` lies below a regular file, so this check is skipped.
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "nothing was moved or added";
        }
    }
}

TEST(SaveFile, ASaveThatFailsLeavesThePreviousSaveWholeAndIsReportedOnce) {
    TempFolder folder;
    {
        KeyValueStore store(folder.Path());
        store.SetInt("generation", 1);
        ASSERT_TRUE(store.Save());
    }
    // The file size limit applies to a whole process, so it is set in a child and disappears with
    // it.
    ASSERT_EQ(ExitCodeOfChild([&] {
                  LogCapture log;
                  // Opened before the limit is set, so that it is the save that fails and not the
                  // opening.
                  KeyValueStore store(folder.Path());
                  // A full disk, as far as this process can tell.
                  signal(SIGXFSZ, SIG_IGN);
                  const rlimit limit{64 * 1024, 64 * 1024};
                  setrlimit(RLIMIT_FSIZE, &limit);
                  store.SetInt("generation", 2);
                  // 5000 values of 100 bytes come to 500,000 bytes, far above the limit of 65,536.
                  for (int i = 0; i < 5000; ++i)
                      store.SetString("filler." + std::to_string(i), std::string(100, 'x'));
                  // Exit code 1 means that one of the two saves claimed success, 2 that the
                  // failure was not logged exactly once.
                  if (store.Save() || store.Save()) return 1;
                  if (log.Texts(LogLevel::Error).size() != 1 || log.Lines().size() != 1) return 2;
                  return 0;
              }),
              0);
    const KeyValueStore reopened(folder.Path());
    // Neither the new generation nor the first filler may show, as both belonged to the failed
    // save.
    EXPECT_EQ(reopened.GetInt("generation", 0), 1);
    EXPECT_FALSE(reopened.HasKey("filler.0"));
}

// The kill test saves a store large enough that a save takes a while, every value carrying the
// generation of the save that wrote it.
constexpr int KeyCount = 3000;

std::string IntKey(int i) {
    return "int." + std::to_string(i);
}
std::string TextKey(int i) {
    return "text." + std::to_string(i);
}

// Reports on `reportPipe` every generation whose save returned true, until killed.
[[noreturn]] void SaveGenerationsUntilKilled(const fs::path& folder, int firstGeneration, int reportPipe) {
    KeyValueStore store(folder);
    for (int generation = firstGeneration;; ++generation) {
        for (int i = 0; i < KeyCount; ++i) {
            // Each save overwrites both kinds of key, so a half-applied save would show as two
            // generations side by side.
            store.SetInt(IntKey(i), generation);
            store.SetString(TextKey(i), "generation " + std::to_string(generation));
        }
        // The number is sent only after Save returned true, so a reported generation has to be on
        // file. A kill between the two leaves the file one ahead of the reports. Exiting here lets
        // the parent tell a failed save from its own kill.
        if (!store.Save() || write(reportPipe, &generation, sizeof generation) != sizeof generation) _exit(1);
    }
}

// The one generation that every key on file holds: 0 when there are no keys, -1 for a mix.
int GenerationOnFile(const fs::path& folder) {
    const KeyValueStore store(folder);
    // Key 0 sets the generation that the others must match. If it reads 2003 and some text key
    // says "generation 2002", the result is -1; if it is missing, every other key must be missing
    // too.
    const int generation = store.GetInt(IntKey(0), 0);
    for (int i = 0; i < KeyCount; ++i) {
        const bool whole = generation == 0 ? !store.HasKey(IntKey(i)) && !store.HasKey(TextKey(i))
                                           : store.GetInt(IntKey(i), -1) == generation &&
                                                 store.GetString(TextKey(i), "") ==
                                                     "generation " + std::to_string(generation);
        if (!whole) return -1;
    }
    return generation;
}

TEST(SaveFile, AKillDuringASaveLeavesTheOldOrTheNewSaveWhole) {
    TempFolder folder;
    int lastOnFile = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(report[0]);
            // Rounds start at 1000, 2000 and so on, so numbers on file rise from round to round as
            // long as a round makes fewer than 1000 saves.
            SaveGenerationsUntilKilled(folder.Path(), (round + 1) * 1000, report[1]);
        }
        // The parent must give up its copy of the write end. Otherwise the draining loop below
        // would wait forever, since the pipe would not report its end after the child dies.
        close(report[1]);
        int committed = 0;
        // Every third round cuts the child off while it opens the file or makes its first save.
        if (round % 3 != 0) {
            // Blocks until the first save of this round is reported, so the kill falls in or
            // between later ones.
            ASSERT_EQ(read(report[0], &committed, sizeof committed), sizeof committed);
        }
        // Spreads the kill over 0 to 29,999 microseconds, the same way each run: round 1 waits
        // 7919, round 4 waits 31676 % 30000 = 1676.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 7919 % 30000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own";
        // Reads the reports still in the pipe and keeps the last. With every write end closed,
        // read returns 0 after them and the loop stops.
        for (int reported; read(report[0], &reported, sizeof reported) == sizeof reported;)
            committed = reported;
        close(report[0]);

        // In place before the file is reopened, so recovering from a kill must not log anything.
        LogCapture log;
        const int onFile = GenerationOnFile(folder.Path());
        EXPECT_NE(onFile, -1) << "keys from different saves";
        // The file may be ahead of the reports but not behind: with 2004 reported last, 2004 or
        // 2005 is fine and 2003 is a loss.
        EXPECT_GE(onFile, committed) << "a save that returned true was lost";
        // Covers the rounds cut off early, where nothing may have been reported and the save of
        // the round before must still be there.
        EXPECT_GE(onFile, lastOnFile);
        EXPECT_TRUE(log.Lines().empty());
        lastOnFile = onFile;
    }
    EXPECT_GT(lastOnFile, 0);
}

TEST(SaveFile, TheAfterSaveHookRunsOnlyForSavesThatReachedTheFile) {
    TempFolder root;
    int flushes = 0;
    KeyValueStore store(root.Path());
    store.SetAfterSave([&] { ++flushes; });
    store.SetInt("Naval.Gold", 5);
    EXPECT_TRUE(store.Save());
    // Nothing changed since the last save, yet the hook runs again and the count reaches 2.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(flushes, 2);

    WriteBytes(root.Path() / "file", "not a folder");
    // Catches the error that the unusable store logs on opening.
    LogCapture quiet;
    KeyValueStore unusable(root.Path() / "file" / "saves");
    KeyValueStore inMemory;
    for (KeyValueStore* other : {&unusable, &inMemory}) {
        other->SetAfterSave([&] { ++flushes; });
        // The in-memory store's Save returns true and the unusable one's false. The hook must stay
        // silent for both, so a true result alone is not enough to run it.
        other->Save();
    }
    EXPECT_EQ(flushes, 2) << "nothing reached a file";
}

TEST(SaveFile, ARunThatMayNotCreateASaveFileReadsAnExistingOneAndMakesNone) {
    TempFolder root;
    const fs::path fresh = root.Path() / "fresh";
    auto store = engine::OpenSaveFolder(fresh, /*mayCreateFile=*/false);
    store->SetInt("Naval.Gold", 5);
    // Save reports success although not even the folder is created; the store acts like one held
    // in memory.
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(fs::exists(fresh));

    const fs::path kept = root.Path() / "kept";
    {
        KeyValueStore player(kept);
        player.SetInt("Naval.Stage", 7);
        ASSERT_TRUE(player.Save());
    }
    // The flag only forbids creating a file. An existing save is still read, giving 7 and not the
    // fallback 1.
    EXPECT_EQ(engine::OpenSaveFolder(kept, false)->GetInt("Naval.Stage", 1), 7);
    EXPECT_EQ(engine::OpenSaveFolder({}, true)->GetInt("Naval.Stage", 1), 1) << "no folder known";
}

}  // namespace
