#pragma once
// korvane-bootstrap's work: the whole content pack, built from nothing but code and the system's
// Korean font, the same bytes on every run (docs/content-pack.md).
#include <filesystem>
#include <stdexcept>

namespace Korvane::Bootstrap {

// Where the Korean font and its licence come from: Debian's fonts-nanum.
struct PackSources {
    std::filesystem::path font = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
    std::filesystem::path fontLicence = "/usr/share/doc/fonts-nanum/copyright";
};

// A pack that can't be made, with one line saying why and what to do.
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the pack into `folder` (made if missing); existing files of the pack are replaced.
void WriteContentPack(const std::filesystem::path& folder, const PackSources& sources = {});

}  // namespace Korvane::Bootstrap
