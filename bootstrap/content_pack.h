#pragma once
// korvane-bootstrap's work: the whole content pack, built from nothing but code, the system's
// Korean font and the game's own texts, the same bytes on every run (docs/content-pack.md).
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "bootstrap/game_text.h"

namespace Korvane::Bootstrap {

// Where the Korean font and its licence come from (Debian's fonts-nanum), and the sources whose
// texts say which of its characters the pack keeps.
struct PackSources {
    std::filesystem::path font = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
    std::filesystem::path fontLicence = "/usr/share/doc/fonts-nanum/copyright";
    std::vector<std::filesystem::path> gameText = GameTextFolders();
};

// A pack that can't be made, with one line saying why and what to do.
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the pack into `folder` (made if missing); existing files of the pack are replaced.
void WriteContentPack(const std::filesystem::path& folder, const PackSources& sources = {});

}  // namespace Korvane::Bootstrap
