/*
 * Builds a path from the flag, the environment or the account's home folder, without creating the
 * folder or checking that it exists.
 */
#include "engine/storage/save_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path Environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and one set to nothing both come back as an empty path, so callers need
    // one test.
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

// HOME is missing for some services and minimal shells; the account database still knows.
std::filesystem::path HomeFolder() {
    if (std::filesystem::path home = Environment("HOME"); !home.empty()) return home;
    const passwd* account = getpwuid(getuid());
    return account && account->pw_dir ? std::filesystem::path(account->pw_dir) : std::filesystem::path();
}

}  // namespace

std::filesystem::path ResolveSaveFolder(std::string_view saveDirFlag) {
    if (!saveDirFlag.empty()) return std::filesystem::path(saveDirFlag);
    if (std::filesystem::path folder = Environment("KORVANE_SAVE_DIR"); !folder.empty()) return folder;
    if (const std::filesystem::path data = Environment("XDG_DATA_HOME"); data.is_absolute())
        return data / "korvane";
    const std::filesystem::path home = HomeFolder();
    // An unknown home stays empty: appending to it would give the relative .local/share/korvane, a
    // folder under the working directory.
    return home.empty() ? home : home / ".local/share/korvane";
}

}  // namespace engine
