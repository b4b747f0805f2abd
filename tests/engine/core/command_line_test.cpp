/*
 * Runs argument lists through ParseFlags against one small table of flags, then reads the values
 * back by flag name. Bad input must give an empty result together with an error text, and the
 * usage text must name each flag in the table.
 */
#include "engine/core/command_line.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
constexpr FlagSpec Specs[] = {
    {"stage", FlagKind::Count, "N", "stage"},
    {"frames", FlagKind::Positive, "N", "frames"},  // 1 or more
    {"window", FlagKind::PixelSize, "WxH", "size"},
    {"content", FlagKind::Text, "DIR", "content"},
    {"headless", FlagKind::Switch, "", "headless"},
};

std::optional<ParsedFlags> Parse(std::vector<const char*> args, std::string& error) {
    // The program name takes the place argv[0] has in main. The list is a copy, so the caller's
    // own still begins with the flag.
    args.insert(args.begin(), "korvane");
    return ParseFlags(Specs, static_cast<int>(args.size()), args.data(), error);
}
}  // namespace

TEST(CommandLine, AcceptsEachKindOfFlag) {
    std::string error;
    auto flags = Parse(
        {"--stage", "7", "--frames", "1", "--window", "2400x1080", "--content", "/tmp/pack", "--headless"},
        error);
    ASSERT_TRUE(flags) << error;
    EXPECT_EQ(flags->Count("stage", 0), 7);
    EXPECT_EQ(flags->Count("frames", 0), 1);
    EXPECT_EQ(flags->Size("window"), (std::pair{2400, 1080}));
    EXPECT_EQ(flags->Text("content"), "/tmp/pack");
    EXPECT_TRUE(flags->Has("headless"));
    // Asking for a name that is not in Specs is answered with false.
    EXPECT_FALSE(flags->Has("fullscreen"));
}

TEST(CommandLine, RejectsUnknownFlagsAndBadValues) {
    // Near misses: a shortened name, missing dashes, a missing value, trailing text after a
    // number, a zero width and an empty text.
    const std::vector<std::vector<const char*>> bad = {
        {"--stag", "7"},       {"stage"},           {"--stage"},        {"--stage", "-1"},
        {"--stage", "7x"},     {"--frames", "0"},   {"--frames", "-2"}, {"--window", "1600"},
        {"--window", "0x900"}, {"--window", "axb"}, {"--content", ""},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(Parse(args, error)) << args.front();
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLine, UsageListsEveryFlag) {
    const std::string usage = Usage("korvane", Specs);
    for (const FlagSpec& s : Specs) EXPECT_NE(usage.find(std::string("--") + s.name), std::string::npos);
}
