#pragma once
// The pack's Korean font: NanumGothic from Debian's fonts-nanum cut down to the characters the game
// can show, which takes it from 4.7 MB to a size a phone's browser downloads in a moment. The
// original's licence reserves its name for the original, so the cut-down font carries a name of its
// own, and its licence file says where it came from.
#include <set>
#include <string>
#include <string_view>

namespace Korvane::Bootstrap {

inline constexpr std::string_view PackFontFamily = "Korvane Gothic";
inline constexpr std::string_view PackFontFile = "fonts/KorvaneGothic.ttf";
inline constexpr std::string_view PackFontLicenceFile = "fonts/KorvaneGothic-copyright.txt";

// The font (TrueType bytes) holding `characters` and nothing else a player could see, with the
// original's outlines, advances, kerning and metrics; Hangul, Latin and punctuation come out of the
// engine's rasteriser in the same pixels as from the original. Throws PackError when the bytes are
// not a font HarfBuzz can cut.
std::string SubsetFont(const std::string& original, const std::set<char32_t>& characters);

// The original's licence, headed by a note that names the original and the change.
std::string SubsetFontLicence(const std::string& originalLicence);

}  // namespace Korvane::Bootstrap
