#pragma once
// The characters the game can put on screen, read from its own sources at every build, so a new text
// in the code widens the pack's font on the next build without a list anyone keeps by hand.
#include <filesystem>
#include <set>
#include <vector>

namespace Korvane::Bootstrap {

// The folders whose sources hold every text the game shows (its string literals and the stage table).
std::vector<std::filesystem::path> GameTextFolders();

// The printable ASCII range (digits, Latin letters and punctuation, so any formatted number or tag
// draws), every other character written in the .h and .cpp files under `folders` (as itself or as a
// \u or \U escape), and the ellipsis the text layout ends a cut line with. The whole text of each file
// counts, comments included: a few extra glyphs cost less than parsing C++ here, and a test proves
// the literals are covered with a parser of its own. A folder that is missing stops the pack, since
// the font would silently lose the game's Korean.
std::set<char32_t> GameCharacters(const std::vector<std::filesystem::path>& folders);

}  // namespace Korvane::Bootstrap
