/*
 * Logs one message at each of three levels while a LogCapture is alive, then checks the total and
 * the texts kept for two levels.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureRecordsEachLevelOnce) {
    engine::LogCapture capture;
    engine::Log::Info("starting");
    engine::Log::Warning("no sound device");
    engine::Log::Error("content is missing");
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Texts(engine::LogLevel::Warning), std::vector<std::string>{"no sound device"});
    EXPECT_EQ(capture.Texts(engine::LogLevel::Error), std::vector<std::string>{"content is missing"});
}
