/*
 * Makes a uniquely named folder that lives as long as its object, and reads and writes whole files
 * as raw bytes.
 */
#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvane-storage-XXXXXX").string();
        // mkdtemp writes the real name over the six X's in place, so root is taken from pattern
        // only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("can't make a temporary folder");
        root = pattern;
    }
    ~TempFolder() {
        // With an error code remove_all reports failure without throwing, which in a destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // Two copies would share one folder, and the first destroyed would delete it under the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return root; }

private:
    std::filesystem::path root;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}
