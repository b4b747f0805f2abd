#pragma once
// The one door through which a content pack's files come in. Players replace files in packs, so every
// file is outside input: it must stay inside the pack's folder (symlinks followed), be a regular file and
// fit its kind's cap, checked on the open file so a device or a growing file cannot run memory out.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The largest file of each kind a pack may hold, and the largest picture a texture may decode to. The
// built pack's largest are far below (a 7 KB catalogue, 0.2 MB models, a 0.6 MB sound, 0.1 MB textures
// of 256 × 256, a 0.14 MB font): the caps leave a hand-made pack plenty of room while refusing what would
// run a phone out of memory.
struct PackFileCaps {
    static constexpr std::uintmax_t Megabyte = std::uintmax_t{1} << 20;
    static constexpr std::uintmax_t Catalogue = 1 * Megabyte;
    static constexpr std::uintmax_t Model = 16 * Megabyte;
    static constexpr std::uintmax_t Image = 8 * Megabyte;
    static constexpr std::uintmax_t Sound = 16 * Megabyte;
    static constexpr std::uintmax_t Font = 16 * Megabyte;
    // 4096 × 4096: 64 MB of RGBA once decoded.
    static constexpr std::uint64_t ImagePixels = std::uint64_t{4096} * 4096;
};

// The bytes of `relative` under `folder`. The path must be relative without `..`, and, every symlink
// followed, resolve to a regular file inside the folder's own resolved path of at most maxBytes. On
// refusal: nullopt, and `reason` says why in a few words ("leaves the pack", "does not exist",
// "is not a regular file", "is larger than the 16 MB cap", "cannot be read").
std::optional<std::vector<unsigned char>> ReadPackFile(const std::filesystem::path& folder,
                                                       const std::filesystem::path& relative,
                                                       std::uintmax_t maxBytes, std::string& reason);

// The bytes of a regular file of at most maxBytes, symlinks followed wherever they lead: for a path the
// program itself chose, such as a test's fixture or a system font. Refuses as ReadPackFile does.
std::optional<std::vector<unsigned char>> ReadRegularFile(const std::filesystem::path& path,
                                                          std::uintmax_t maxBytes, std::string& reason);

// "16 MB", "512 KB" or "100 bytes": a cap as the messages say it.
std::string DescribeSize(std::uintmax_t bytes);

}  // namespace engine
