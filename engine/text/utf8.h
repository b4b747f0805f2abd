#pragma once
// Label texts are UTF-8; layout works on code points.
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// Malformed bytes (stray continuation bytes, overlong forms, surrogates, truncated sequences) each
// become U+FFFD, so a bad string shows a visible mark instead of vanishing or crashing the layout.
std::u32string DecodeUtf8(std::string_view text);
// The same into out, cleared first; out keeps its storage, so decoding a text of no more characters
// than out has room for allocates nothing (whatever its length in bytes).
void DecodeUtf8(std::string_view text, std::u32string& out);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
