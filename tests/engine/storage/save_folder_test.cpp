/*
 * Checks the order in which ResolveSaveFolder looks for the save folder: the flag, then three
 * environment variables, then the home directory of the user's account. Each table row sets the
 * variables through a ScopedEnvironment, calls the function and compares the path as text. The
 * environment belongs to the whole process, so every row puts it back before the next one starts.
 */
#include "engine/storage/save_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets the variables the folder is found by for one case and puts them back afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment() {
        // The values are copied into strings because a later setenv or unsetenv may invalidate
        // what getenv returned.
        for (const char* name : Names)
            if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    }
    ~ScopedEnvironment() {
        // Clearing all three first matters for a variable that was unset at the start: it has no
        // entry in saved, so the loop below would leave the test's value behind.
        for (const char* name : Names) unsetenv(name);
        for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    }
    void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    static constexpr const char* Names[] = {"KORVANE_SAVE_DIR", "XDG_DATA_HOME", "HOME"};
    std::vector<std::pair<std::string, std::string>> saved;
};

struct FolderCase {
    const char* name;
    const char* flag;
    const char* saveDir;  // null: unset
    const char* dataHome;
    const char* home;
    std::string expected;
};

TEST(SaveFolder, FlagThenVariablesThenTheHomeFolder) {
    // The last row expects this account's real home, which differs between machines and so can't
    // be written in the table.
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    const FolderCase cases[] = {
        {"the flag comes first", "/flag", "/env", "/data", "/home/p", "/flag"},
        {"a relative flag is kept as given", "saves", "/env", "/data", "/home/p", "saves"},
        {"then KORVANE_SAVE_DIR", "", "/env", "/data", "/home/p", "/env"},
        {"then XDG_DATA_HOME", "", nullptr, "/data", "/home/p", "/data/korvane"},
        {"then HOME", "", nullptr, nullptr, "/home/p", "/home/p/.local/share/korvane"},
        {"empty variables count as unset", "", "", "", "/home/p", "/home/p/.local/share/korvane"},
        {"a relative XDG_DATA_HOME is ignored", "", nullptr, "data", "/home/p",
         "/home/p/.local/share/korvane"},
        {"without HOME the account's home", "", nullptr, nullptr, nullptr,
         std::string(account->pw_dir) + "/.local/share/korvane"},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnvironment environment;
        environment.Set("KORVANE_SAVE_DIR", c.saveDir);
        environment.Set("XDG_DATA_HOME", c.dataHome);
        environment.Set("HOME", c.home);
        EXPECT_EQ(engine::ResolveSaveFolder(c.flag).string(), c.expected);
    }
}

}  // namespace
