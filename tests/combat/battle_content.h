#pragma once
// The content pack the build made, loaded once for the whole test program and shared read-only, as the
// game shares its catalogue.
#include <memory>

#include "engine/assets/content_folder.h"
#include "rules/naval_content.h"

namespace Korvane {

inline std::shared_ptr<const NavalContent> ContentPack() {
    static const std::shared_ptr<const NavalContent> pack = LoadNavalContent(engine::FindContentFolder());
    return pack;
}

}  // namespace Korvane
