#pragma once
// The anchor points the HUD's screens hang their elements on: fractions of the parent's rectangle,
// (0, 0) bottom-left.
#include "engine/core/math.h"

namespace Korvane::HudAnchor {

inline constexpr engine::Vec2 Centre{0.5f, 0.5f};
inline constexpr engine::Vec2 TopLeft{0.0f, 1.0f};
inline constexpr engine::Vec2 TopCentre{0.5f, 1.0f};
inline constexpr engine::Vec2 TopRight{1.0f, 1.0f};
inline constexpr engine::Vec2 BottomLeft{0.0f, 0.0f};
inline constexpr engine::Vec2 BottomCentre{0.5f, 0.0f};
inline constexpr engine::Vec2 BottomRight{1.0f, 0.0f};

}  // namespace Korvane::HudAnchor
