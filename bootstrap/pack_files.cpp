/*
 * Gathers asset bytes under unique paths and puts them on disk in a fixed order: assets, then the
 * catalogue, then the clean-up of leftovers. WriteAll sends both assets and catalogue through
 * WriteWholeFile. If a write throws, the clean-up never starts.
 */
#include "bootstrap/pack_files.h"

#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

namespace Korvane::Bootstrap {
void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temporary = path;
    // Staying in the target's folder keeps the rename within one file system. The inner scope
    // closes the stream before that rename.
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("could not write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

std::string PackFiles::Add(std::string path, std::string bytes) {
    for (const File& file : files) {
        if (file.path == path) throw std::logic_error("two assets of the pack share the file " + path);
    }
    files.push_back({path, std::move(bytes)});
    return path;
}

void PackFiles::WriteAll(const std::filesystem::path& folder, const std::string& catalogue) const {
    // Has to be asked before writing, since this call creates a catalogue itself.
    const bool olderPack = std::filesystem::exists(folder / "catalogue.json");
    for (const File& file : files) WriteWholeFile(folder / file.path, file.bytes);
    WriteWholeFile(folder / "catalogue.json", catalogue);
    if (olderPack) RemoveLeftovers(folder);
}

void PackFiles::RemoveLeftovers(const std::filesystem::path& folder) const {
    std::set<std::string> written, assetFolders;
    for (const File& file : files) {
        written.insert(file.path);
        // "fonts/a.ttf" yields "fonts", so only top-level folders this pack writes to are
        // searched. A path without a slash yields the file's own name, which the directory test
        // skips.
        assetFolders.insert(file.path.substr(0, file.path.find('/')));
    }
    std::vector<std::filesystem::path> leftovers;
    for (const std::string& assets : assetFolders) {
        if (!std::filesystem::is_directory(folder / assets)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / assets)) {
            // The generic form uses '/', matching the paths given to Add.
            const std::string path = std::filesystem::relative(entry.path(), folder).generic_string();
            if (entry.is_regular_file() && !written.contains(path)) leftovers.push_back(entry.path());
        }
    }
    // Deleting waits until the walk is over, so the iterator never runs over a changing folder.
    for (const std::filesystem::path& leftover : leftovers) std::filesystem::remove(leftover);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("could not read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace Korvane::Bootstrap
