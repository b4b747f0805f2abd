// Where the game looks for its content pack: the command line, then KORVANE_CONTENT, then beside the
// executable, then in the installed tree around the executable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/assets/content_folder.h"

namespace {

// Sets or clears KORVANE_CONTENT for one test and puts back what CTest gave.
class ContentVariable {
public:
    explicit ContentVariable(const char* value) {
        if (const char* old = std::getenv("KORVANE_CONTENT")) saved = old;
        if (value)
            ::setenv("KORVANE_CONTENT", value, 1);
        else
            ::unsetenv("KORVANE_CONTENT");
    }
    ~ContentVariable() {
        if (saved)
            ::setenv("KORVANE_CONTENT", saved->c_str(), 1);
        else
            ::unsetenv("KORVANE_CONTENT");
    }

private:
    std::optional<std::string> saved;
};

std::filesystem::path BesideThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

TEST(ContentFolder, CommandLineComesFirstEvenWhenItIsWrong) {
    const ContentVariable variable("/packs/from-the-variable");
    EXPECT_EQ(engine::FindContentFolder("/packs/given"), "/packs/given");
}

TEST(ContentFolder, VariableComesBeforeTheFoldersOfTheInstall) {
    const ContentVariable variable("/packs/from-the-variable");
    EXPECT_EQ(engine::FindContentFolder(), "/packs/from-the-variable");
}

// A pack beside the executable is the build's own (build/content beside build/korvane).
TEST(ContentFolder, FindsThePackBesideTheExecutable) {
    const ContentVariable variable(nullptr);
    const std::filesystem::path beside = BesideThisProgram();
    ASSERT_FALSE(std::filesystem::exists(beside)) << "left over from an earlier run";
    std::filesystem::create_directories(beside);
    std::ofstream(beside / "catalogue.json") << "{}";
    const std::filesystem::path found = engine::FindContentFolder();
    std::filesystem::remove_all(beside);
    EXPECT_EQ(found, beside);
}

// An empty variable counts as unset. With no pack beside the executable, the search takes the installed
// one, or else ends beside the executable so that the load's error names that folder.
TEST(ContentFolder, EmptyVariableIsUnset) {
    for (const char* value : {"", static_cast<const char*>(nullptr)}) {
        const ContentVariable variable(value);
        const std::filesystem::path found = engine::FindContentFolder();
        if (found == BesideThisProgram()) continue;
        EXPECT_TRUE(std::filesystem::exists(found / "catalogue.json") &&
                    found.parent_path().filename() == "korvane")
            << found;
    }
}

// An installed tree as bin/ and share/ under a scratch prefix of this test's own, with a pack in
// either place or both: the first that holds a catalogue wins, and a folder without one is passed over.
TEST(ContentFolder, FindsThePackOfAnInstalledTreeWhereverItIs) {
    const ContentVariable variable(nullptr);
    const std::filesystem::path prefix =
        std::filesystem::temp_directory_path() / ("korvane-content-folder-" + std::to_string(::getpid()));
    const std::filesystem::path bin = prefix / "bin";
    const std::filesystem::path beside = bin / "content";
    const std::filesystem::path installed = prefix / "share/korvane/content";
    struct Case {
        bool besideHasPack, installedHasPack;
        std::filesystem::path expected;
    };
    for (const Case& c : {Case{false, true, installed}, Case{true, true, beside}, Case{true, false, beside},
                          Case{false, false, beside}}) {
        std::filesystem::remove_all(prefix);
        std::filesystem::create_directories(beside);
        std::filesystem::create_directories(installed);
        if (c.besideHasPack) std::ofstream(beside / "catalogue.json") << "{}";
        if (c.installedHasPack) std::ofstream(installed / "catalogue.json") << "{}";
        EXPECT_EQ(engine::FindContentFolder({}, bin), c.expected)
            << "beside " << c.besideHasPack << ", installed " << c.installedHasPack;
    }
    std::filesystem::remove_all(prefix);
}

}  // namespace
