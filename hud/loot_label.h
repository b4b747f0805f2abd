#pragma once
// One of the HUD's pooled gold labels that float up from a sunk ship.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/text_label.h"

namespace Korvane {

struct LootLabel {
    engine::Handle<engine::TextLabel> label;  // on "Safe Area", inactive while idle
    engine::Vec3 point{0.0f};                 // the world point it floats above, metres
    float life = 0.0f;                        // seconds of frame time left; 0 or less: idle
};

}  // namespace Korvane
