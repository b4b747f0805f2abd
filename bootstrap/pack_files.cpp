#include "bootstrap/pack_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Korvane::Bootstrap {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temporary = path;
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("could not write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace

std::string PackFiles::Add(std::string path, std::string bytes) {
    for (const File& file : files) {
        if (file.path == path) throw std::logic_error("two assets of the pack share the file " + path);
    }
    files.push_back({path, std::move(bytes)});
    return path;
}

void PackFiles::WriteAll(const std::filesystem::path& folder, const std::string& catalogue) const {
    for (const File& file : files) WriteFile(folder / file.path, file.bytes);
    WriteFile(folder / "catalogue.json", catalogue);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("could not read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace Korvane::Bootstrap
