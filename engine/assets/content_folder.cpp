/*
 * Tries candidate folders in order of how explicit they are and returns the first that qualifies.
 * Only the two places near the executable are probed for a catalogue.
 */
#include "engine/assets/content_folder.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {
std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the empty path turns both later candidates into ones relative
    // to the working directory.
    return error ? std::filesystem::path() : executable.parent_path();
}

bool HoldsCatalogue(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overload makes a missing or unreadable path count as false instead of
    // throwing.
    return std::filesystem::is_regular_file(folder / "catalogue.json", error);
}
}  // namespace

std::filesystem::path FindContentFolder(const std::filesystem::path& given) {
    return FindContentFolder(given, ExecutableFolder());
}

std::filesystem::path FindContentFolder(const std::filesystem::path& given,
                                        const std::filesystem::path& executableFolder) {
    if (!given.empty()) return given;
    // A variable set to an empty string counts as unset.
    if (const char* variable = std::getenv("KORVANE_CONTENT"); variable && *variable) return variable;
    const std::filesystem::path beside = executableFolder / "content";
    if (HoldsCatalogue(beside)) return beside;
    // bin/korvane and share/korvane/content sit side by side under any prefix.
    const std::filesystem::path installed = executableFolder.parent_path() / "share/korvane/content";
    if (HoldsCatalogue(installed)) return installed;
    return beside;
}

}  // namespace engine
