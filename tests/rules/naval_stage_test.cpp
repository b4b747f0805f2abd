/*
 * Checks the stage records that NavalStage::At builds from a number: clamping, the region shared
 * by five stages, the seed and the Korean texts. One table compares whole records at the edges of
 * the range and of a region, one test looks at raw bytes to prove the encoding, and a last one
 * walks all stages for rules no single record shows.
 */
#include "rules/naval_stage.h"

#include <gtest/gtest.h>

#include <set>

namespace Korvane {
namespace {

// argument is what goes into At, number what the record must report after clamping; the two differ
// only in the rows outside 1 to 30.
struct StageCase {
    int argument;
    int number;
    int style;
    int seed;
    std::string_view name;
    std::string_view region;
    std::string_view description;
    std::string_view bossName;
    std::string_view bossShipName;
};

constexpr std::string_view kSouthBriefing = "섬 사이 물길을 지켜라. 해안을 엄폐물로 삼아 적 함대를 격파하라.";
constexpr std::string_view kReefBriefing = "좁은 수로와 암초가 항로를 가른다. 포격선을 먼저 무너뜨려라.";
constexpr std::string_view kFinalBriefing = "쌍암을 지나 마지막 함대를 격파하라. 독도 앞바다를 지켜라.";

// style is (number - 1) / 5, so stage 5 is still 0 and stage 6 is 1. The seeds fit 8526 + 419 x
// (number - 1): stage 6 gives 8526 + 2095 = 10621.
const StageCase kStageCases[] = {
    {-5, 1, 0, 8526, "남해안 출항", "남해 다도해", kSouthBriefing, "쿠로가네", "흑조 대장선"},
    {0, 1, 0, 8526, "남해안 출항", "남해 다도해", kSouthBriefing, "쿠로가네", "흑조 대장선"},
    {1, 1, 0, 8526, "남해안 출항", "남해 다도해", kSouthBriefing, "쿠로가네", "흑조 대장선"},
    {5, 5, 0, 10202, "한산도 방어전", "남해 다도해", kSouthBriefing, "쿠로가네", "흑조 대장선"},
    {6, 6, 1, 10621, "거제 암초해역", "거제 암초 수로", kReefBriefing, "아카츠키", "홍련 포격선"},
    {30, 30, 5, 20677, "독도 앞바다", "독도 결전해역", kFinalBriefing, "무영의 해귀", "해귀의 거함"},
    {31, 30, 5, 20677, "독도 앞바다", "독도 결전해역", kFinalBriefing, "무영의 해귀", "해귀의 거함"},
    {1000, 30, 5, 20677, "독도 앞바다", "독도 결전해역", kFinalBriefing, "무영의 해귀", "해귀의 거함"},
};

TEST(NavalStage, RecordsClampTheNumberAndPickTheirRegion) {
    for (const StageCase& c : kStageCases) {
        SCOPED_TRACE(c.argument);
        const NavalStage stage = NavalStage::At(c.argument);
        EXPECT_EQ(stage.Number, c.number);
        EXPECT_EQ(stage.Style, c.style);
        EXPECT_EQ(stage.Seed, c.seed);
        EXPECT_EQ(stage.Name, c.name);
        EXPECT_EQ(stage.Region, c.region);
        EXPECT_EQ(stage.Description, c.description);
        EXPECT_EQ(stage.BossName, c.bossName);
        EXPECT_EQ(stage.BossShipName, c.bossShipName);
    }
}

TEST(NavalStage, TextsAreUtf8) {
    // "남" is U+B0A8, three bytes in UTF-8; the name is five syllables and a space.
    const std::string_view name = NavalStage::At(1).Name;
    // Five syllables of three bytes and one space make 16. This is an ASSERT so that a shorter
    // name ends the test before the bytes are indexed; the casts below matter where char is signed
    // and 0xEB would compare as negative.
    ASSERT_EQ(name.size(), 16u);
    EXPECT_EQ(static_cast<unsigned char>(name[0]), 0xEB);
    EXPECT_EQ(static_cast<unsigned char>(name[1]), 0x82);
    EXPECT_EQ(static_cast<unsigned char>(name[2]), 0xA8);
}

TEST(NavalStage, EveryStageHasItsOwnNameAndFiveStagesShareARegion) {
    // The set holds views beyond the life of each loop's record, so the texts must outlive the
    // NavalStage they came from.
    std::set<std::string_view> names;
    for (int n = 1; n <= NavalStage::Count; ++n) {
        const NavalStage stage = NavalStage::At(n);
        // The first stage of the same region: stage 7 has style 1, so it is compared with stage 6.
        const NavalStage regionStart = NavalStage::At(stage.Style * 5 + 1);
        EXPECT_FALSE(stage.Name.empty()) << n;
        EXPECT_EQ(stage.Region, regionStart.Region) << n;
        EXPECT_EQ(stage.BossShipName, regionStart.BossShipName) << n;
        names.insert(stage.Name);
    }
    // A set drops duplicates, so a repeated name would leave it smaller than Count.
    EXPECT_EQ(names.size(), static_cast<size_t>(NavalStage::Count));
    EXPECT_NE(NavalStage::At(5).Region, NavalStage::At(6).Region);
}

}  // namespace
}  // namespace Korvane
