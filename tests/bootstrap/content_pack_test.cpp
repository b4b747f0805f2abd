// The pack comes out the same, byte for byte, on every run, and a missing font stops it with a
// message that says what to install.
#include "tests/bootstrap/pack_fixture.h"

#include <cstdlib>
#include <map>

namespace Korvane::Bootstrap::Testing {
namespace {

std::map<std::string, std::string> FilesUnder(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[std::filesystem::relative(entry.path(), folder).generic_string()] = ReadBytes(entry.path());
        }
    }
    return files;
}

void ExpectSameFiles(const std::filesystem::path& a, const std::filesystem::path& b) {
    const auto first = FilesUnder(a), second = FilesUnder(b);
    std::vector<std::string> firstNames, secondNames;
    for (const auto& [name, bytes] : first) firstNames.push_back(name);
    for (const auto& [name, bytes] : second) secondNames.push_back(name);
    ASSERT_EQ(firstNames, secondNames);
    for (const auto& [name, bytes] : first) EXPECT_TRUE(bytes == second.at(name)) << name << " differs";
}

TEST(ContentPack, TwoRunsWriteIdenticalFiles) {
    const std::filesystem::path again = ScratchFolder("again");
    WriteContentPack(again);
    ExpectSameFiles(FreshPack(), again);
}

// The build's pack came from the korvane-bootstrap program in another process: it must match too.
TEST(ContentPack, BuildsPackMatchesAFreshOne) {
    const char* built = std::getenv("KORVANE_CONTENT");
    if (built == nullptr) GTEST_SKIP() << "KORVANE_CONTENT is not set";
    ExpectSameFiles(built, FreshPack());
}

TEST(ContentPack, RewritingAnExistingPackLeavesNoPartialFiles) {
    const std::filesystem::path folder = ScratchFolder("rewrite");
    WriteContentPack(folder);
    WriteContentPack(folder);
    ExpectSameFiles(FreshPack(), folder);
}

// A renamed or dropped asset must not linger in the build's pack; a folder that held no pack yet is
// not the bootstrap's to tidy.
TEST(ContentPack, RewritingAPackRemovesWhatAnOlderPackLeft) {
    const std::filesystem::path pack = ScratchFolder("older-pack"), fresh = ScratchFolder("not-a-pack-yet");
    std::filesystem::copy(FreshPack(), pack, std::filesystem::copy_options::recursive);
    for (const std::filesystem::path& folder : {pack, fresh}) {
        std::filesystem::create_directories(folder / "fonts");
        std::ofstream(folder / "fonts/Old.ttf") << "an older pack's font";
        std::ofstream(folder / "notes.txt") << "not an asset";
        WriteContentPack(folder);
    }
    EXPECT_FALSE(std::filesystem::exists(pack / "fonts/Old.ttf"));
    EXPECT_TRUE(std::filesystem::exists(pack / "notes.txt"));
    EXPECT_TRUE(std::filesystem::exists(fresh / "fonts/Old.ttf"));
}

TEST(ContentPack, MissingFontFailsNamingTheDebianPackage) {
    const std::filesystem::path folder = ScratchFolder("no-font");
    PackSources sources;
    sources.font = ScratchFolder("nowhere") / "NanumGothic.ttf";
    try {
        WriteContentPack(folder, sources);
        FAIL() << "the pack was written without its font";
    } catch (const PackError& error) {
        EXPECT_NE(std::string(error.what()).find("fonts-nanum"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(sources.font.string()), std::string::npos) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "catalogue.json"));
}

}  // namespace
}  // namespace Korvane::Bootstrap::Testing
