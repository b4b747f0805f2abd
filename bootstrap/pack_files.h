#pragma once
// Collects the files of the pack in memory, then writes them: each through a temporary name and a
// rename, so a reader never meets a half-written file, and catalogue.json last, so a folder whose
// catalogue is present holds every file the catalogue names. Rewriting a pack also removes what an
// older pack left in its asset folders (a file since renamed or dropped), so the folder holds exactly
// this pack; a folder with no catalogue yet is not known to be a pack and loses nothing.
#include <filesystem>
#include <string>
#include <vector>

namespace Korvane::Bootstrap {

class PackFiles {
public:
    // Returns `path` (relative to the pack folder, '/'-separated), for the catalogue to name.
    std::string Add(std::string path, std::string bytes);
    void WriteAll(const std::filesystem::path& folder, const std::string& catalogue) const;

private:
    void RemoveLeftovers(const std::filesystem::path& folder) const;

    struct File {
        std::string path;
        std::string bytes;
    };
    std::vector<File> files;
};

std::string ReadWholeFile(const std::filesystem::path& path);
// Writes through a temporary name and a rename (making the folders on the way), so the file is either
// the old one or the whole new one.
void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace Korvane::Bootstrap
