/*
 * Serialises font names into the bytes of an OpenType name table. EncodeNameTable builds the
 * header and records in one string and the UTF-16 text in another, then joins them, so each record
 * can point into text that follows all the records.
 */
#include "bootstrap/font_name_table.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace Korvane::Bootstrap {
namespace {

constexpr std::uint16_t WindowsPlatform = 3;
constexpr std::uint16_t UnicodeBmpEncoding = 1;
constexpr std::uint16_t UsEnglish = 0x409;

void PutUint16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
    out.push_back(static_cast<char>(value & 0xFF));
}

std::string Utf16BigEndian(const std::string& utf8) {
    std::string out;
    for (char32_t c : engine::DecodeUtf8(utf8)) {
        if (c < 0x10000) {
            PutUint16(out, c);
        } else {
            // Characters beyond the BMP become a surrogate pair: U+1F600 gives offset 0xF600,
            // hence 0xD83D and 0xDE00.
            const std::uint32_t offset = c - 0x10000;
            PutUint16(out, 0xD800 + (offset >> 10));
            PutUint16(out, 0xDC00 + (offset & 0x3FF));
        }
    }
    return out;
}

}  // namespace

std::string EncodeNameTable(std::vector<FontName> names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const FontName& a, const FontName& b) { return a.id < b.id; });
    constexpr size_t HeaderBytes = 6, RecordBytes = 12;
    std::string table, strings;
    PutUint16(table, 0);
    PutUint16(table, static_cast<std::uint32_t>(names.size()));
    // Where the text begins, counted from the table's start: two names give 6 + 2 * 12 = 30.
    PutUint16(table, static_cast<std::uint32_t>(HeaderBytes + RecordBytes * names.size()));
    for (const FontName& name : names) {
        const std::string text = Utf16BigEndian(name.text);
        PutUint16(table, WindowsPlatform);
        PutUint16(table, UnicodeBmpEncoding);
        PutUint16(table, UsEnglish);
        PutUint16(table, name.id);
        PutUint16(table, static_cast<std::uint32_t>(text.size()));
        // The offset counts from the start of the text, so it must be taken before this name is
        // appended. Lengths and offsets are in bytes and have to fit 16 bits.
        PutUint16(table, static_cast<std::uint32_t>(strings.size()));
        strings += text;
    }
    return table + strings;
}

}  // namespace Korvane::Bootstrap
