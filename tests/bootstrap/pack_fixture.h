#pragma once
// A content pack written fresh by this test process (and removed when it ends), so the checks read
// what the bootstrap writes now and never a pack left over from an older build.
#include "bootstrap/content_pack.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Korvane::Bootstrap::Testing {

inline std::filesystem::path ScratchRoot() {
    return std::filesystem::temp_directory_path() / ("korvane-bootstrap-test-" + std::to_string(::getpid()));
}

inline std::filesystem::path ScratchFolder(const std::string& name) {
    return ScratchRoot() / name;
}

class ScratchCleanup : public ::testing::Environment {
public:
    void TearDown() override { std::filesystem::remove_all(ScratchRoot()); }
};

inline const ::testing::Environment* const kScratchCleanup =
    ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

inline const std::filesystem::path& FreshPack() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path path = ScratchFolder("pack");
        WriteContentPack(path);
        return path;
    }();
    return folder;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline const nlohmann::ordered_json& Catalogue() {
    static const nlohmann::ordered_json catalogue =
        nlohmann::ordered_json::parse(ReadBytes(FreshPack() / "catalogue.json"));
    return catalogue;
}

}  // namespace Korvane::Bootstrap::Testing
