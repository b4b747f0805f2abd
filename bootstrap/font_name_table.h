#pragma once
// An OpenType 'name' table, written whole: the pack's font carries names of its own (see
// pack_font.h), and HarfBuzz's subsetter can only keep or drop the original's.
#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Bootstrap {

struct FontName {
    std::uint16_t id = 0;  // 0 copyright, 1 family, 2 style, 3 unique, 4 full, 5 version, 6 PostScript...
    std::string text;      // UTF-8
};

// Format 0 with one record per name for Windows, Unicode BMP, US English (the records every
// rasteriser reads), sorted by name id as the format requires; text in UTF-16 big-endian.
std::string EncodeNameTable(std::vector<FontName> names);

}  // namespace Korvane::Bootstrap
