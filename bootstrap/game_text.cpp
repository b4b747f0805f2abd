/*
 * Works out which characters the pack's font must keep by scanning the game's C++ sources.
 * GameCharacters walks the folders and gathers from each source file both the characters written
 * directly and those spelled as escapes. Files are scanned whole, comments included, so the set
 * may hold more than the game shows.
 */
#include "bootstrap/game_text.h"

#include "bootstrap/content_pack.h"
#include "bootstrap/pack_files.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

#include <charconv>
#include <string_view>

#ifndef KORVANE_SOURCE_DIR
#error "CMake gives the bootstrap the source tree it reads the game's texts from"
#endif

namespace Korvane::Bootstrap {
namespace {

bool IsSourceFile(const std::filesystem::path& path) {
    return path.extension() == ".h" || path.extension() == ".cpp";
}

// \uXXXX and \UXXXXXXXX: a character a literal spells as an escape is still shown as itself.
void AddEscapedCharacters(std::string_view text, std::set<char32_t>& characters) {
    for (size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at + 1)) {
        if (at + 1 >= text.size() || (text[at + 1] != 'u' && text[at + 1] != 'U')) continue;
        const size_t digits = text[at + 1] == 'u' ? 4 : 8;
        if (at + 2 + digits > text.size()) continue;
        std::uint32_t value = 0;
        const char* first = text.data() + at + 2;
        const auto [end, error] = std::from_chars(first, first + digits, value, 16);
        if (error == std::errc() && end == first + digits && value >= 0x80)
            characters.insert(static_cast<char32_t>(value));
    }
}

void AddFileCharacters(const std::filesystem::path& file, std::set<char32_t>& characters) {
    const std::string text = ReadWholeFile(file);
    for (char32_t c : engine::DecodeUtf8(text))
        if (c >= 0x80) characters.insert(c);
    AddEscapedCharacters(text, characters);
}

}  // namespace

std::vector<std::filesystem::path> GameTextFolders() {
    // The path is fixed at compile time, so the source tree must still be there when the program
    // runs.
    const std::filesystem::path root = KORVANE_SOURCE_DIR;
    return {root / "rules", root / "combat", root / "world", root / "effects", root / "hud"};
}

// The ordered set removes duplicates and makes the result independent of the order in which the
// directory iterator visits files, which is unspecified.
std::set<char32_t> GameCharacters(const std::vector<std::filesystem::path>& folders) {
    std::set<char32_t> characters;
    for (char32_t c = 0x20; c <= 0x7E; ++c) characters.insert(c);
    // Added whether or not a source file contains it.
    characters.insert(engine::EllipsisCharacter);
    for (const std::filesystem::path& folder : folders) {
        if (!std::filesystem::is_directory(folder)) {
            throw PackError("The game's sources " + folder.string() +
                            " are missing: the pack's font keeps the characters their texts use.");
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && IsSourceFile(entry.path()))
                AddFileCharacters(entry.path(), characters);
    }
    return characters;
}

}  // namespace Korvane::Bootstrap
