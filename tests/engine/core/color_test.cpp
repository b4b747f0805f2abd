#include "engine/core/color.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Color, LinearFromSrgbFollowsTheCurveOnBothPiecesAndPastOne) {
    struct Case {
        float srgb;
        float linear;
    };
    const Case cases[] = {
        {-0.2f, 0.0f},          // below black is black
        {0.0f, 0.0f},           //
        {0.02f, 0.001548f},     // the straight piece near black
        {0.04045f, 0.003131f},  // where the pieces meet
        {0.5f, 0.214041f},      //
        {1.0f, 1.0f},           //
        {2.5f, 8.3546f},        // a flash boosted past white stays far brighter than white
    };
    for (const Case c : cases)
        EXPECT_NEAR(LinearFromSrgb(c.srgb), c.linear, c.linear * 1e-3f + 1e-6f) << c.srgb;
    EXPECT_GT(LinearFromSrgb(0.0405f), LinearFromSrgb(0.0404f));  // no step at the seam
}

TEST(Color, LinearFromSrgbDecodesTheChannelsAndKeepsAlpha) {
    const Color decoded = LinearFromSrgb(Color(1.0f, 0.5f, 0.0f, 2.5f));
    EXPECT_FLOAT_EQ(decoded.r, 1.0f);
    EXPECT_FLOAT_EQ(decoded.g, LinearFromSrgb(0.5f));
    EXPECT_FLOAT_EQ(decoded.b, 0.0f);
    EXPECT_FLOAT_EQ(decoded.a, 2.5f);
}
