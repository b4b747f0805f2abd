/*
 * Turns marked-up UTF-8 into one styled character per code point shown. Parse decodes the whole
 * text, then walks it with two stacks, one of sizes and one of colours: an opening tag pushes, a
 * closing tag pops, and each ordinary character takes the tops. The bottom entries are the
 * caller's base style and are never popped, so both stacks have a top throughout the walk.
 */
#include "engine/text/rich_text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/text/utf8.h"

namespace engine {
namespace {

std::optional<int> HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a' + 10);
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A' + 10);
    return std::nullopt;
}

std::optional<Color> ParseHexColor(std::u32string_view value) {
    // Double quotes around the value are dropped as a pair; a lone one makes the value fail the
    // checks below.
    if (value.size() >= 2 && value.front() == U'"' && value.back() == U'"')
        value = value.substr(1, value.size() - 2);
    if (value.empty() || value.front() != U'#') return std::nullopt;
    value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 8) return std::nullopt;
    // Alpha stays 255 when six digits are given: #FF8000 fills in 255, 128, 0 and leaves the last
    // byte alone.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < value.size(); i += 2) {
        auto high = HexDigit(value[i]);
        auto low = HexDigit(value[i + 1]);
        if (!high || !low) return std::nullopt;
        bytes[i / 2] = *high * 16 + *low;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// A decimal number: an optional minus, digits with an optional fraction, an optional exponent. Checked
// before strtof, which would also take blanks, a plus, hexadecimal and "inf"; the browser's C++
// library has no float std::from_chars to do both.
bool IsDecimalNumber(std::string_view text) {
    size_t at = 0;
    const auto digits = [&] {
        const size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        return at - start;
    };
    if (at < text.size() && text[at] == '-') ++at;
    // Digits on either side of the point count together, so "5." and ".5" pass and "." alone does
    // not.
    size_t mantissa = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    return at == text.size();
}

}  // namespace

bool RichTextParser::ParsePoints(std::u32string_view value) {
    number.clear();
    for (char32_t c : value) {
        if (c > 0x7F) return false;
        number.push_back(static_cast<char>(c));
    }
    if (!IsDecimalNumber(number)) return false;
    char* end = nullptr;
    const float parsed = std::strtof(number.c_str(), &end);
    // The syntax check lets through 0 and values too large for a float, such as 1e99, which strtof
    // returns as infinity. The end test also turns down a value that strtof reads only in part, as
    // under a locale with a decimal comma.
    if (end != number.c_str() + number.size() || !(parsed > 0.0f) || !std::isfinite(parsed)) return false;
    points.push_back(parsed);
    return true;
}

// Applies the tag in body (the text between '<' and '>'); false when it is not one of ours.
bool RichTextParser::ApplyTag(std::u32string_view body, Color baseColor) {
    constexpr std::u32string_view colorOpen = U"color=";
    constexpr std::u32string_view sizeOpen = U"size=";
    if (body == U"/color") {
        // A closing tag without an opening one is consumed without effect, not shown as text.
        if (colors.size() > 1) colors.pop_back();
        return true;
    }
    if (body == U"/size") {
        if (points.size() > 1) points.pop_back();
        return true;
    }
    if (body.starts_with(colorOpen)) {
        auto color = ParseHexColor(body.substr(colorOpen.size()));
        if (!color) return false;
        // The base alpha is used, not that of an enclosing tag, so nested colours do not fade one
        // another.
        colors.push_back(color->WithAlpha(color->a * baseColor.a));
        return true;
    }
    if (body.starts_with(sizeOpen)) return ParsePoints(body.substr(sizeOpen.size()));
    return false;
}

void RichTextParser::Reserve(size_t characters) {
    // Tags nest only a few deep in any text shown.
    constexpr size_t NestedTags = 4;
    codepoints.reserve(characters);
    styled.reserve(characters);
    points.reserve(NestedTags);
    colors.reserve(NestedTags);
}

const std::vector<StyledChar>& RichTextParser::Parse(std::string_view utf8, float basePoints, Color baseColor,
                                                     bool richText) {
    DecodeUtf8(utf8, codepoints);
    points.assign(1, basePoints);
    colors.assign(1, baseColor);
    styled.clear();
    styled.reserve(codepoints.size());
    const std::u32string_view text(codepoints);
    for (size_t i = 0; i < text.size(); ++i) {
        if (richText && text[i] == U'<') {
            const size_t close = text.find(U'>', i + 1);
            // When the tag is not accepted, only the '<' is taken as text and the scan goes on
            // with the next character, so a real tag that begins before the same '>' is still
            // found.
            if (close != std::u32string_view::npos &&
                ApplyTag(text.substr(i + 1, close - i - 1), baseColor)) {
                i = close;
                continue;
            }
        }
        styled.push_back({text[i], points.back(), colors.back()});
    }
    return styled;
}

std::vector<StyledChar> ParseRichText(std::string_view utf8, float basePoints, Color baseColor,
                                      bool richText) {
    RichTextParser parser;
    return parser.Parse(utf8, basePoints, baseColor, richText);
}

}  // namespace engine
