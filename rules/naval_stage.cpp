/*
 * Turns a stage number into a complete record by clamping it, deriving a region index and a seed,
 * and picking the texts from constant tables. Names is indexed by stage, the other four tables by
 * region, five stages to each.
 */
#include "rules/naval_stage.h"

#include <algorithm>

namespace Korvane {

// constinit: the tables are in place before any static initialiser elsewhere can ask for a stage.
constinit const std::array<std::string_view, NavalStage::Count> NavalStage::Names = {
    "남해안 출항",    "한산도 물길", "다도해 봉쇄선", "노을의 포구",    "한산도 방어전", "거제 암초해역",
    "붉은 바위 수로", "해무의 협곡", "협수로 돌파",   "거제의 철벽",    "부산 앞바다",   "항만 봉쇄전",
    "등대의 밤",      "불타는 항구", "부산 해전",     "동해 진입",      "백파의 암초",   "먹구름 전선",
    "폭풍의 눈",      "동해 추격전", "울릉도 남쪽",   "절벽 아래 항로", "화산섬 포위망", "청람의 해협",
    "울릉도 결전",    "독도 원해",   "쌍암의 물길",   "새벽의 봉쇄선",  "마지막 항로",   "독도 앞바다",
};

// Indexed by Style, so entry 0 serves stages 1 to 5 and entry 5 stages 26 to 30. A missing entry
// would still compile and leave an empty text.
constinit const std::array<std::string_view, NavalStage::RegionCount> NavalStage::Regions = {
    "남해 다도해", "거제 암초 수로", "부산 항만", "동해 폭풍해역", "울릉도 절벽해역", "독도 결전해역",
};

constinit const std::array<std::string_view, NavalStage::RegionCount> NavalStage::Descriptions = {
    "섬 사이 물길을 지켜라. 해안을 엄폐물로 삼아 적 함대를 격파하라.",
    "좁은 수로와 암초가 항로를 가른다. 포격선을 먼저 무너뜨려라.",
    "등대 아래 항만을 탈환하라. 부두 밖에서 적 전대를 맞아라.",
    "거친 파도 속 적의 조준선이 다가온다. 움직이며 포위망을 끊어라.",
    "높은 절벽 사이로 전진하라. 오래 버티는 철갑 전대가 길을 막는다.",
    "쌍암을 지나 마지막 함대를 격파하라. 독도 앞바다를 지켜라.",
};

constinit const std::array<std::string_view, NavalStage::RegionCount> NavalStage::Commanders = {
    "쿠로가네", "아카츠키", "오니마루", "시라누이", "카게오로치", "무영의 해귀",
};

// Shares its index with Commanders, so reorder both together.
constinit const std::array<std::string_view, NavalStage::RegionCount> NavalStage::Flagships = {
    "흑조 대장선", "홍련 포격선", "철성 기함", "폭풍의 요새", "오로치 철갑함", "해귀의 거함",
};

// At(7) gives Style 6 / 5 = 1 and Seed 419 * 7 + 8107 = 11040; At(0) gives stage 1. The const
// members let a record be copied but not assigned.
NavalStage NavalStage::At(int number) {
    return NavalStage(number);
}

// The fields are initialised in declaration order, so every later one reads the clamped Number.
NavalStage::NavalStage(int number)
    : Number(std::clamp(number, 1, Count)),
      Style((Number - 1) / StagesPerRegion),
      Seed(419 * Number + 8107),
      Name(Names[Number - 1]),
      Region(Regions[Style]),
      Description(Descriptions[Style]),
      BossName(Commanders[Style]),
      BossShipName(Flagships[Style]) {}

}  // namespace Korvane
