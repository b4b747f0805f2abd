#pragma once

#include <array>
#include <string_view>

namespace Korvane {

// One stage of the campaign, fixed at the start of a battle: the coast is rebuilt from Style, Seed and
// Number, and the interface shows the texts. The texts point into static tables, so records are cheap
// to copy and never own a string.
struct NavalStage {
    static constexpr int Count = 30;

    const int Number;
    const int Style;
    const int Seed;
    const std::string_view Name;
    const std::string_view Region;
    const std::string_view Description;
    const std::string_view BossName;
    const std::string_view BossShipName;

    // Any number is accepted and clamped to 1..Count, so a corrupted save still opens a real stage.
    static NavalStage At(int number);

private:
    explicit NavalStage(int number);

    static constexpr int StagesPerRegion = 5;
    static constexpr int RegionCount = Count / StagesPerRegion;

    static const std::array<std::string_view, Count> Names;
    static const std::array<std::string_view, RegionCount> Regions;
    static const std::array<std::string_view, RegionCount> Descriptions;
    static const std::array<std::string_view, RegionCount> Commanders;
    static const std::array<std::string_view, RegionCount> Flagships;
};

}  // namespace Korvane
