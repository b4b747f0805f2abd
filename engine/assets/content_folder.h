#pragma once
// Where the content pack is on this machine.
#include <filesystem>

namespace engine {

// The folder given on the command line (--content, empty when not given), else $KORVANE_CONTENT, else
// the first of "content" beside the executable and ../share/korvane/content from the executable's
// folder (where an install puts the pack, whatever its prefix and wherever the installed tree is
// moved) that holds a catalogue.json. A folder named by the command line or the variable is taken as
// it is, so a wrong one is reported by the load rather than passed over. When nothing is found it is
// the folder beside the executable, which the load then names as missing.
std::filesystem::path FindContentFolder(const std::filesystem::path& given = {});

// The same search for an executable in `executableFolder`.
std::filesystem::path FindContentFolder(const std::filesystem::path& given,
                                        const std::filesystem::path& executableFolder);

}  // namespace engine
