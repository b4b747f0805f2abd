/*
 * Checks how records registered with ENGINE_JSON_RECORD turn into JSON text and back. Two sample
 * records, one at namespace scope and one nested in a class, cover ints, a vector of free length,
 * a fixed array and a string. ToJson is compared with exact text, so field order and spacing
 * count. FromJson is then fed ToJson's own output, reordered text and a list of unusable texts,
 * and after each failure the target record must still equal its earlier value.
 */
#include "engine/storage/json_record.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

namespace {

// Field names chosen so that declaration order is not alphabetical.
struct BalanceRecord {
    int stage = 0;
    int gold = 0;
    int tier = 0;
    int cannon = 0;
    std::vector<int> modules;
    bool operator==(const BalanceRecord&) const = default;
};
ENGINE_JSON_RECORD(BalanceRecord, stage, gold, tier, cannon, modules)

// Records may be nested in the class that writes them, as the game's saved records are.
struct Controller {
    struct ArchiveRecord {
        int version = 0;
        std::string commander;
        std::array<int, 3> modules{};
        bool operator==(const ArchiveRecord&) const = default;
    };
};
ENGINE_JSON_RECORD(Controller::ArchiveRecord, version, commander, modules)
using ArchiveRecord = Controller::ArchiveRecord;

TEST(JsonRecord, WritesFieldsByNameInDeclarationOrderWithoutSpaces) {
    // The trailing zeros stay in the output, so the length of the vector survives a write.
    EXPECT_EQ(engine::ToJson(BalanceRecord{3, 120, 2, 4, {1, 2, 3, 0, 0, 0}}),
              R"({"stage":3,"gold":120,"tier":2,"cannon":4,"modules":[1,2,3,0,0,0]})");
    EXPECT_EQ(engine::ToJson(BalanceRecord{1, 0, 1, 1, {0, 0, 0, 0, 0, 0}}),
              R"({"stage":1,"gold":0,"tier":1,"cannon":1,"modules":[0,0,0,0,0,0]})");
    EXPECT_EQ(engine::ToJson(BalanceRecord{}), R"({"stage":0,"gold":0,"tier":0,"cannon":0,"modules":[]})");
    // Quotes and the newline are escaped while the Korean letters go out as plain UTF-8; the ints
    // sit at both ends of their range.
    EXPECT_EQ(
        engine::ToJson(ArchiveRecord{INT_MAX, "한결 \"Tide\"\n", {-1, 0, INT_MIN}}),
        "{\"version\":2147483647,\"commander\":\"한결 \\\"Tide\\\"\\n\",\"modules\":[-1,0,-2147483648]}");
}

TEST(JsonRecord, BadUtf8InAStringIsReplacedRatherThanThrown) {
    // The byte 0xFF can't occur in UTF-8. It comes out as EF BF BD, the encoding of U+FFFD, and
    // the letter before it is kept.
    EXPECT_EQ(engine::ToJson(ArchiveRecord{1, "a\xff", {}}),
              "{\"version\":1,\"commander\":\"a\xEF\xBF\xBD\",\"modules\":[0,0,0]}");
}

TEST(JsonRecord, ReadsBackWhatItWroteInAnyFieldOrder) {
    const BalanceRecord balance{5, 9000, 3, 7, {8, 8, 1, 0, 20, 2}};
    BalanceRecord balanceRead;
    ASSERT_TRUE(engine::FromJson(engine::ToJson(balance), balanceRead));
    EXPECT_EQ(balanceRead, balance);

    const ArchiveRecord archive{2, "함장", {4, 5, 6}};
    ArchiveRecord archiveRead;
    ASSERT_TRUE(engine::FromJson(engine::ToJson(archive), archiveRead));
    EXPECT_EQ(archiveRead, archive);

    // balanceRead still holds six modules from the read above, so ending up with just {1} shows
    // that the vector is replaced, not appended to. Unknown keys and surrounding blanks are
    // accepted.
    ASSERT_TRUE(engine::FromJson(
        R"( {"modules":[1], "cannon":2, "tier":3, "gold":4, "stage":5, "extra":true} )", balanceRead));
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(balanceRead, (BalanceRecord{5, 4, 3, 2, {1}}));
}

TEST(JsonRecord, TextThatIsNotTheRecordFailsAndLeavesItAlone) {
    const char* broken[] = {
        "",
        "{",
        R"({"stage":1,"gold":0,"tier":1,"cannon":1,"modules":[0,0,0,0,0,0]} trailing)",
        "[]",
        "null",
        R"({"stage":1,"gold":0,"tier":1,"cannon":1})",
        R"({"stage":"1","gold":0,"tier":1,"cannon":1,"modules":[]})",
        R"({"stage":1.5,"gold":0,"tier":1,"cannon":1,"modules":[]})",
        R"({"stage":true,"gold":0,"tier":1,"cannon":1,"modules":[]})",
        R"({"stage":2147483648,"gold":0,"tier":1,"cannon":1,"modules":[]})",
        R"({"stage":-2147483649,"gold":0,"tier":1,"cannon":1,"modules":[]})",
        R"({"stage":1e20,"gold":0,"tier":1,"cannon":1,"modules":[]})",
        R"({"stage":1,"gold":0,"tier":1,"cannon":1,"modules":3})",
        R"({"stage":1,"gold":0,"tier":1,"cannon":1,"modules":[1,"2"]})",
    };
    // Nonzero values make a partial write visible: if the text lacking modules had stored its
    // stage before failing, record.stage would be 1 instead of 7.
    const BalanceRecord original{7, 7, 7, 7, {7}};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        BalanceRecord record = original;
        EXPECT_FALSE(engine::FromJson(text, record));
        EXPECT_EQ(record, original);
    }
    ArchiveRecord archive;
    // Two elements can't fill the array of three, so the read fails. The version before them is
    // valid and still must not reach the record.
    EXPECT_FALSE(engine::FromJson(R"({"version":2,"commander":"a","modules":[1,2]})", archive));
    EXPECT_FALSE(engine::FromJson(R"({"version":2,"commander":3,"modules":[1,2,3]})", archive));
    EXPECT_EQ(archive, ArchiveRecord{});
}

}  // namespace
