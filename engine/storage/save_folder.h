#pragma once
// Where saved progress lives on this machine.
#include <filesystem>
#include <string_view>

namespace engine {

// The first of: the --save-dir value (empty when not given), $KORVANE_SAVE_DIR,
// $XDG_DATA_HOME/korvane, ~/.local/share/korvane. Empty variables count as unset, and a relative
// XDG_DATA_HOME is ignored as the XDG rules ask. Empty only when no home folder is known either.
std::filesystem::path ResolveSaveFolder(std::string_view saveDirFlag);

}  // namespace engine
