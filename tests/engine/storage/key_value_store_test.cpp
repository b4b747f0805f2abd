/*
 * Checks the key-value store in memory and the process-wide store that SavedState() hands out. The
 * first test runs small write scripts against a fresh store and reads one key back as both types.
 * The last one swaps the process-wide store, first for a scope and then by hand, and checks which
 * store answers at each step.
 */
#include "engine/storage/key_value_store.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/storage/saved_state.h"
#include "temp_folder.h"

namespace {

using engine::KeyValueStore;

struct ReadCase {
    const char* name;
    std::function<void(KeyValueStore&)> write;
    // -1 here means the fallback came back, so no case may write -1 itself.
    int intRead;             // with fallback -1
    std::string stringRead;  // with fallback "fallback"
    bool has;
};

TEST(KeyValueStore, ReadsGiveTheValueOnlyForTheTypeTheKeyHolds) {
    const ReadCase cases[] = {
        {"missing", [](KeyValueStore&) {}, -1, "fallback", false},
        {"int", [](KeyValueStore& s) { s.SetInt("k", 42); }, 42, "fallback", true},
        {"string of digits", [](KeyValueStore& s) { s.SetString("k", "42"); }, -1, "42", true},
        {"empty string", [](KeyValueStore& s) { s.SetString("k", ""); }, -1, "", true},
        {"int replaced by string",
         [](KeyValueStore& s) {
             s.SetInt("k", 5);
             s.SetString("k", "five");
         },
         -1, "five", true},
        {"string replaced by int",
         [](KeyValueStore& s) {
             s.SetString("k", "five");
             s.SetInt("k", 5);
         },
         5, "fallback", true},
        {"deleted",
         [](KeyValueStore& s) {
             s.SetInt("k", 5);
             s.DeleteKey("k");
         },
         -1, "fallback", false},
        {"deleting a missing key", [](KeyValueStore& s) { s.DeleteKey("k"); }, -1, "fallback", false},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case, so a key left by one can't satisfy the next.
        KeyValueStore store;
        c.write(store);
        EXPECT_EQ(store.GetInt("k", -1), c.intRead);
        EXPECT_EQ(store.GetString("k", "fallback"), c.stringRead);
        EXPECT_EQ(store.HasKey("k"), c.has);
        EXPECT_FALSE(store.HasKey("other"));
    }
}

TEST(KeyValueStore, InMemoryStoreSavesQuietly) {
    engine::LogCapture log;
    KeyValueStore store;
    store.SetInt("Naval.Gold", 10);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.GetInt("Naval.Gold", 0), 10);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SavedState, AnInstalledStoreServesUntilItIsReplaced) {
    // This goes into the store shared by the process, so the test deletes the key again at its
    // end.
    engine::SavedState().SetInt("outer", 1);
    TempFolder folder;
    {
        engine::ScopedSavedState scoped(std::make_unique<KeyValueStore>(folder.Path()));
        EXPECT_FALSE(engine::SavedState().HasKey("outer"));
        engine::SavedState().SetInt("inner", 2);
        EXPECT_TRUE(engine::SavedState().Save());
    }
    // Leaving the scope brought the earlier store back with its values, while "inner" lives on
    // only in the folder it was saved to.
    EXPECT_EQ(engine::SavedState().GetInt("outer", 0), 1);
    EXPECT_FALSE(engine::SavedState().HasKey("inner"));
    EXPECT_EQ(KeyValueStore(folder.Path()).GetInt("inner", 0), 2);

    // Installing null still leaves a usable, empty store. The returned pointer owns the earlier
    // one and has to be handed back, or "outer" would be lost with it.
    auto previous = engine::InstallSavedState(nullptr);
    EXPECT_FALSE(engine::SavedState().HasKey("outer"));
    engine::InstallSavedState(std::move(previous));
    EXPECT_EQ(engine::SavedState().GetInt("outer", 0), 1);
    engine::SavedState().DeleteKey("outer");
}

}  // namespace
