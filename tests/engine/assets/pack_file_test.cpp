/*
 * Asks ReadPackFile for paths in and around a scratch pack and checks that it gives either the
 * file's bytes or the expected reason for refusing. One parameterised test runs each row of the
 * table against folders, links and a pipe built on disk. Every row that succeeds ends at the same
 * ship.bin, so the expected text is the same for all of them.
 */
#include "engine/assets/pack_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

using namespace engine;

namespace {

namespace fs = std::filesystem;

// A scratch pack `pack/` holding `ship.bin` and a folder `sounds/`, beside files it must not reach: one
// in the parent and one in a sibling folder whose name starts with the pack's.
class ScratchPack {
public:
    // The process id in the folder's name keeps test processes that run at once apart.
    ScratchPack()
        : root(fs::temp_directory_path() / ("korvane-pack-file-test-" + std::to_string(::getpid()))) {
        // Clears what an earlier process with the same id may have left, since creating a link
        // over an existing one throws.
        fs::remove_all(root);
        fs::create_directories(Pack() / "sounds");
        fs::create_directories(root / "pack-other");
        Write(Pack() / "ship.bin", "hull");
        Write(root / "secret.txt", "outside");
        Write(root / "pack-other" / "secret.txt", "beside");
        fs::create_symlink(root / "secret.txt", Pack() / "sounds" / "out.wav");
        fs::create_symlink(root / "pack-other" / "secret.txt", Pack() / "beside.wav");
        // A relative target is resolved from the link's own folder, so from sounds/ this leads to
        // the pack's ship.bin.
        fs::create_symlink("../ship.bin", Pack() / "sounds" / "ship.wav");
        fs::create_symlink("/dev/zero", Pack() / "zero.wav");
        fs::create_symlink("nowhere.bin", Pack() / "dangling.wav");
        ::mkfifo((Pack() / "pipe.wav").c_str(), 0600);
        // Files reached this way resolve to paths under pack, not linked-pack, so the folder must
        // be resolved too before the two are compared.
        fs::create_directory_symlink(Pack(), root / "linked-pack");
    }
    ~ScratchPack() { fs::remove_all(root); }

    fs::path Pack() const { return root / "pack"; }
    fs::path root;

private:
    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
};

struct PackFileCase {
    std::string name;
    fs::path relative;
    // Inclusive: the four bytes of "hull" are read at a cap of 4 and refused at 3.
    std::uintmax_t maxBytes;
    std::string reason;  // empty: the file is read
    bool throughLinkedPack = false;
};

// googletest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const PackFileCase& c, std::ostream* out) {
    *out << c.name;
}

// The names become test names, so they must be unique and use only letters, digits and
// underscores. ParentStepThatComesBack ends at a file inside the pack and is still refused for
// leaving it on the way.
const std::vector<PackFileCase> Cases = {
    {"PlainFile", "ship.bin", 100, ""},
    {"SymlinkToAFileInsideThePack", "sounds/ship.wav", 100, ""},
    {"PackFolderReachedThroughASymlink", "ship.bin", 100, "", true},
    {"FileExactlyAtTheCap", "ship.bin", 4, ""},
    {"SymlinkOutOfThePack", "sounds/out.wav", 100, "leaves the pack"},
    {"SymlinkIntoASiblingNamedLikeThePack", "beside.wav", 100, "leaves the pack"},
    {"SymlinkToDevZero", "zero.wav", 100, "leaves the pack"},
    {"ParentStep", "../secret.txt", 100, "leaves the pack"},
    {"ParentStepThatComesBack", "sounds/../../pack/ship.bin", 100, "leaves the pack"},
    {"AbsolutePath", "/etc/hostname", 100, "leaves the pack"},
    {"EmptyPath", "", 100, "leaves the pack"},
    {"Folder", "sounds", 100, "is not a regular file"},
    {"Fifo", "pipe.wav", 100, "is not a regular file"},
    {"OverTheCap", "ship.bin", 3, "is larger than the 3 bytes cap"},
    {"Missing", "models/none.glb", 100, "does not exist"},
    {"DanglingSymlink", "dangling.wav", 100, "does not exist"},
};

class PackFileRead : public ::testing::TestWithParam<PackFileCase> {};

TEST_P(PackFileRead, ReadsOnlyRegularFilesInsideThePackWithinTheCap) {
    // Built by the first case to run in the process, shared by the rest and removed at exit.
    static const ScratchPack scratch;
    const PackFileCase& c = GetParam();
    const fs::path folder = c.throughLinkedPack ? scratch.root / "linked-pack" : scratch.Pack();
    std::string reason;
    const auto bytes = ReadPackFile(folder, c.relative, c.maxBytes, reason);
    if (c.reason.empty()) {
        ASSERT_TRUE(bytes) << reason;
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "hull");
    } else {
        EXPECT_FALSE(bytes);
        EXPECT_EQ(reason, c.reason);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PackFileRead, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
