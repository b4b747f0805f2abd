// The browser platform's arithmetic: which animation frames step the game, and the canvas's pixels.
#include "engine/platform/web/frame_pacer.h"

#include <gtest/gtest.h>

#include "engine/platform/web/drawable_size.h"

namespace {

using engine::DrawableSize;
using engine::FitDrawable;
using engine::FramePacer;

// Steps in one second of a display at `hertz`, its frames `jitter` seconds early and late in turn.
int StepsInASecond(double hertz, int targetFps, double jitter = 0.0) {
    FramePacer pacer;
    int steps = 0;
    const int frames = static_cast<int>(hertz);
    for (int i = 0; i < frames; ++i) {
        const double now = 10.0 + i / hertz + (i % 2 ? jitter : -jitter);
        if (pacer.ShouldStep(now, targetFps)) ++steps;
    }
    return steps;
}

TEST(FramePacer, DisplaysFasterThanTheTargetStillStepAtTheTarget) {
    struct Case {
        double hertz;
        int expected;
    };
    for (const Case c : {Case{60, 60}, Case{90, 60}, Case{120, 60}, Case{144, 60}, Case{240, 60}}) {
        SCOPED_TRACE(c.hertz);
        EXPECT_NEAR(StepsInASecond(c.hertz, 60), c.expected, 1);
    }
    EXPECT_NEAR(StepsInASecond(60, 60, 0.002), 60, 1) << "a jittery 60 Hz display skips nothing";
}

TEST(FramePacer, ASlowerDisplayStepsOnEveryFrameAndNeverTwice) {
    EXPECT_EQ(StepsInASecond(30, 60), 30);
    EXPECT_EQ(StepsInASecond(50, 60), 50);
    EXPECT_EQ(StepsInASecond(120, 0), 120) << "no target: every frame";
}

TEST(FramePacer, AStallRestartsThePaceInsteadOfCatchingUp) {
    FramePacer pacer;
    EXPECT_TRUE(pacer.ShouldStep(1.0, 60));
    EXPECT_TRUE(pacer.ShouldStep(5.0, 60));  // the page was hidden for four seconds
    EXPECT_FALSE(pacer.ShouldStep(5.0 + 1.0 / 120.0, 60));
    EXPECT_TRUE(pacer.ShouldStep(5.0 + 2.0 / 120.0, 60));
}

TEST(DrawableSize, TheDevicePixelRatioCountsUntilThePixelBudget) {
    struct Case {
        double width, height, ratio;
        int expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        {1600, 900, 1, 1600, 900},  // the budget itself
        {800, 450, 2, 1600, 900},
        {640, 360, 1, 640, 360},   // below the budget: every pixel the ratio asks for
        {844, 390, 3, 1765, 815},  // a phone at 3: the budget's worth, in the screen's shape
        {390, 844, 3, 815, 1765},
        {0, 0, 2, 2, 2},  // a canvas not laid out yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "@" << c.ratio);
        const DrawableSize size = FitDrawable(c.width, c.height, c.ratio);
        EXPECT_EQ(size.width, c.expectedWidth);
        EXPECT_EQ(size.height, c.expectedHeight);
        EXPECT_LE(size.width * size.height, 1600 * 900);
    }
}

}  // namespace
