#include "engine/assets/pack_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// True when `path` is `folder` itself or lies below it; both are resolved, so this is a plain
// comparison of their leading parts.
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const auto [folderEnd, pathEnd] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end();
}

// Closes the descriptor however the read ends.
struct OpenFile {
    int descriptor;
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }
};

std::optional<std::vector<unsigned char>> Refuse(std::string& reason, std::string why) {
    reason = std::move(why);
    return std::nullopt;
}

// Non-blocking, so a FIFO cannot stall the start: its kind is refused once it is open.
constexpr int OpenFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// Reads a file just opened (a negative descriptor when the open failed): a regular file of at most
// maxBytes, judged on the open file itself, so a device or a file that grows meanwhile cannot run
// memory out.
std::optional<std::vector<unsigned char>> ReadOpenedFile(int descriptor, std::uintmax_t maxBytes,
                                                         std::string& reason) {
    const OpenFile file{descriptor};
    if (file.descriptor < 0) return Refuse(reason, "cannot be read");
    struct stat status {};
    if (::fstat(file.descriptor, &status) != 0) return Refuse(reason, "cannot be read");
    if (!S_ISREG(status.st_mode)) return Refuse(reason, "is not a regular file");
    const std::string tooLarge = "is larger than the " + DescribeSize(maxBytes) + " cap";
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return Refuse(reason, tooLarge);

    // The size seen above is only a hint: a file that grows while it is read stops at the cap. The one
    // byte of room past it is where the end of the file shows.
    const std::uintmax_t room =
        std::min<std::uintmax_t>(maxBytes, std::numeric_limits<size_t>::max() / 2) + 1;
    std::vector<unsigned char> bytes(static_cast<size_t>(status.st_size) + 1);
    size_t length = 0;
    while (true) {
        if (length == bytes.size()) {
            if (length > maxBytes) return Refuse(reason, tooLarge);
            bytes.resize(std::min<std::uintmax_t>(room, std::max<std::uintmax_t>(length * 2, 4096)));
        }
        const ssize_t count = ::read(file.descriptor, bytes.data() + length, bytes.size() - length);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return Refuse(reason, "cannot be read");
        if (count == 0) break;
        length += static_cast<size_t>(count);
    }
    if (length > maxBytes) return Refuse(reason, tooLarge);
    bytes.resize(length);
    return bytes;
}

}  // namespace

std::string DescribeSize(std::uintmax_t bytes) {
    if (bytes >= PackFileCaps::Megabyte && bytes % PackFileCaps::Megabyte == 0)
        return std::to_string(bytes / PackFileCaps::Megabyte) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KB";
    return std::to_string(bytes) + " bytes";
}

std::optional<std::vector<unsigned char>> ReadPackFile(const std::filesystem::path& folder,
                                                       const std::filesystem::path& relative,
                                                       std::uintmax_t maxBytes, std::string& reason) {
    // Checked by its words first, so a path that means to leave says so even where its target is missing.
    bool inside = !relative.empty() && relative.is_relative() && !relative.has_root_name();
    for (const auto& part : relative) inside = inside && part != "..";
    if (!inside) return Refuse(reason, "leaves the pack");

    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    if (error) return Refuse(reason, "cannot be read");
    const std::filesystem::path target = std::filesystem::canonical(folder / relative, error);
    if (error == std::errc::no_such_file_or_directory) return Refuse(reason, "does not exist");
    if (error) return Refuse(reason, "cannot be read");
    if (!IsWithin(target, root)) return Refuse(reason, "leaves the pack");

    // The resolved path holds no symlink, so one swapped in after the check is refused rather than
    // followed.
    return ReadOpenedFile(::open(target.c_str(), OpenFlags | O_NOFOLLOW), maxBytes, reason);
}

std::optional<std::vector<unsigned char>> ReadRegularFile(const std::filesystem::path& path,
                                                          std::uintmax_t maxBytes, std::string& reason) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return Refuse(reason, "does not exist");
    return ReadOpenedFile(::open(path.c_str(), OpenFlags), maxBytes, reason);
}

}  // namespace engine
