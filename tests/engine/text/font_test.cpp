#include "engine/text/font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

using namespace engine;

TEST(FontLoading, AMissingOrUnreadableFileGivesOneClearErrorAndNoFont) {
    const std::filesystem::path garbage = std::filesystem::temp_directory_path() / "korvane_not_a_font.ttf";
    std::ofstream(garbage) << "this is not a font";
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "korvane_empty_font.ttf";
    std::ofstream{empty};
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {"/nonexistent/NanumGothic.ttf", "does not exist"},
        {garbage.string(), "not a font file"},
        {empty.string(), "not a font file"},
        {std::filesystem::temp_directory_path().string(), "is not a regular file"},  // a folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_EQ(Font::Load(c.path), nullptr);
        const auto errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(log.Lines().size(), 1u);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.path), std::string::npos);
        EXPECT_NE(errors[0].find(c.reason), std::string::npos);
    }
    std::filesystem::remove(garbage);
    std::filesystem::remove(empty);
}
