#include "engine/text/font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "../storage/temp_folder.h"
#include "bootstrap/pack_font.h"
#include "engine/core/log.h"
#include "engine/text/text_layout.h"
#include "nanum_font_fixture.h"

using namespace engine;

TEST(FontLoading, AMissingOrUnreadableFileGivesOneClearErrorAndNoFont) {
    // A folder of this run's own: every build on the machine runs this test, and a fixed name in the
    // shared temporary folder let one run delete the files another was reading.
    const TempFolder folder;
    const std::filesystem::path garbage = folder.Path() / "not_a_font.ttf";
    std::ofstream(garbage) << "this is not a font";
    const std::filesystem::path empty = folder.Path() / "empty_font.ttf";
    std::ofstream{empty};
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {"/nonexistent/NanumGothic.ttf", "does not exist"},
        {garbage.string(), "not a font file"},
        {empty.string(), "not a font file"},
        {folder.Path().string(), "is not a regular file"},  // a folder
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
}

// FreeType opens a face without reading its glyphs, so a damaged font would load and then fail when a
// glyph is first drawn, mid-battle: the load draws every glyph once and refuses the font instead.
TEST(FontLoading, AFontThatCannotDrawWhatLabelsNeedIsRefusedAtLoad) {
    std::ifstream in(engine::testing::NanumGothicPath, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto bytes = [](const std::string& text) {
        return std::vector<unsigned char>(text.begin(), text.end());
    };
    struct Case {
        const char* name;
        std::string font;
        const char* reason;  // null: the font loads
    };
    const Case cases[] = {
        {"whole", whole, nullptr},
        {"cut in half", whole.substr(0, whole.size() / 2), "is damaged"},
        {"without Latin letters", Korvane::Bootstrap::SubsetFont(whole, {U'가', EllipsisCharacter}),
         "it has no glyph for U+0020"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const std::shared_ptr<Font> font = Font::FromMemory(bytes(c.font), c.name);
        if (!c.reason) {
            EXPECT_TRUE(font);
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        EXPECT_FALSE(font);
        const auto errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.name), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    }
}
