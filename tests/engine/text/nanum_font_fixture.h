#pragma once
// The Korean font the game ships, straight from the system's package so these tests need no
// content pack.
#include <memory>

#include "engine/text/font.h"

namespace engine::testing {

inline constexpr const char* NanumGothicPath = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

inline std::shared_ptr<Font> NanumGothic() {
    static std::shared_ptr<Font> font = Font::Load(NanumGothicPath);
    return font;
}

}  // namespace engine::testing
