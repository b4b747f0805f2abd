#pragma once
// The HUD's palette as the tests expect it, and a colour comparison within float noise.
#include <gtest/gtest.h>

#include "engine/core/color.h"

namespace Korvane {

inline constexpr engine::Color Gold{0.88f, 0.71f, 0.39f, 1.0f};
inline constexpr engine::Color Pale{0.95f, 0.92f, 0.8f, 1.0f};
inline constexpr engine::Color Cyan{0.38f, 0.88f, 0.92f, 1.0f};
inline constexpr engine::Color Navy{0.025f, 0.095f, 0.13f, 0.94f};
// Greyed text on a disabled button.
inline constexpr engine::Color Dimmed{0.48f, 0.58f, 0.59f, 1.0f};

inline void ExpectColor(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

}  // namespace Korvane
