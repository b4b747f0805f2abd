/*
 * Checks the ship pool a battle builds at its start: which grade sits at which index, what each
 * entry carries for drawing, and which catalogue model it shows. The first two tests read the pool
 * of a campaign battle before a ship has been sent out, so they can demand hidden entries. The
 * parameterised test starts a battle on an altered copy of the content and compares the meshes
 * under each entry with the model that the case's pick functions return for that same content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "battle_run.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"

namespace Korvane {
namespace {

// Indexed by n % 12, so entry 14 has the grade of entry 2. The spawn tests keep their own copy of
// this order, and the two must change together.
constexpr std::array<int, 12> GradePattern = {1, 1, 2, 1, 2, 3, 1, 2, 1, 4, 1, 3};

TEST(FleetPool, HoldsTheRaidersByGradePatternAndTheBossLastAllHidden) {
    BattleRun run(BattleRun::Campaign());
    run.Start();
    const auto& enemies = run.Probe().Enemies();
    ASSERT_EQ(enemies.size(), 112u);
    std::array<int, 6> perGrade{};
    for (size_t n = 0; n < enemies.size(); ++n) {
        const Enemy& enemy = enemies[n];
        // By the pattern entry 111 would be grade 1 (111 % 12 = 3), so the boss needs its own
        // branch.
        const int expected = n == 111 ? 5 : GradePattern[n % 12];
        EXPECT_EQ(enemy.grade, expected) << n;
        EXPECT_EQ(enemy.gunboat, expected == 2 || expected == 4) << n;
        EXPECT_EQ(enemy.root->Object().Name(), "Raider " + std::to_string(n));
        EXPECT_FALSE(enemy.root->Object().ActiveSelf()) << n;
        EXPECT_FALSE(enemy.alive);
        ++perGrade[static_cast<size_t>(enemy.grade)];
    }
    // Entries 0 to 110 are nine full cycles plus 1, 1, 2: grade 1 gives 9 * 6 + 2 = 56 and grade 2
    // gives 9 * 3 + 1 = 28. Slot 0 stays at zero because grades start at 1.
    EXPECT_EQ(perGrade, (std::array<int, 6>{0, 56, 28, 18, 9, 1}));
}

TEST(FleetPool, KeepsEachHullsRenderersWithTheirBaseColoursAndAHiddenWarningLine) {
    BattleRun run(BattleRun::Campaign());
    run.Start();
    const auto& content = *run.settings.content;
    for (const Enemy& enemy : run.Probe().Enemies()) {
        ASSERT_FALSE(enemy.renderers.empty());
        // The two lists run in parallel, and the loop below reads both with one index, so a
        // difference in length has to end the test here.
        ASSERT_EQ(enemy.baseColors.size(), enemy.renderers.size());
        for (size_t i = 0; i < enemy.renderers.size(); ++i) {
            EXPECT_NE(enemy.renderers[i], enemy.warning) << "the aim line never flashes";
            EXPECT_EQ(enemy.baseColors[i], enemy.renderers[i]->SharedMaterial()->GetColor("_BaseColor"));
        }
        const engine::LineRenderer& line = *enemy.warning;
        EXPECT_EQ(&line.Object(), &enemy.root->Object());
        EXPECT_FALSE(line.Enabled());
        EXPECT_EQ(line.PositionCount(), 2);
        EXPECT_EQ(line.SharedMaterial(), content.glow);
        EXPECT_FLOAT_EQ(line.WidthMultiplier(), 0.065f);
        EXPECT_EQ(line.ShadowCasting(), engine::ShadowCastingMode::Off);
        EXPECT_EQ(line.StartColor(), (engine::Color{1.0f, 0.2f, 0.08f, 0.75f}));
        EXPECT_EQ(line.EndColor(), (engine::Color{1.0f, 0.15f, 0.06f, 0.1f}));
    }
}

// Which catalogue model an entry shows, told by the meshes its hierarchy draws.
bool Shows(const Enemy& enemy, const engine::Model& model) {
    const auto filters = enemy.root->Object().GetComponentsInChildren<engine::MeshFilter>(true);
    // all_of is true for an empty range, so without this a ship that draws nothing would match
    // whatever model it is compared with.
    if (filters.empty()) return false;
    // The match runs one way: a mesh from outside the model fails, but a ship that draws only part
    // of the model still passes.
    return std::all_of(filters.begin(), filters.end(), [&model](const engine::MeshFilter* filter) {
        return std::find(model.meshes.begin(), model.meshes.end(), filter->SharedMesh()) !=
               model.meshes.end();
    });
}

using ModelPick = std::function<const engine::Model&(const NavalContent&, int grade)>;

// One state of the catalogue and the models it should lead to. The picks run on the content after
// change has edited it, so they must not read a slot that change took away.
struct ModelCase {
    const char* name;
    int stage;
    std::function<void(NavalContent&)> change;
    ModelPick raider;  // the model of a raider of this grade
    ModelPick boss;
};

// Grade 3 reads slot 2. Grade 5 reads the fifth slot, which is where the boss gets its model when
// the flagship list is incomplete.
const engine::Model& ByGrade(const NavalContent& c, int grade) {
    return *c.enemyShips[static_cast<size_t>(grade - 1)];
}
const engine::Model& Raider(const NavalContent& c, int) {
    return *c.raiderShip;
}
// The argument indexes bossShips, not the stage's region: stage 16 lies in the fourth region and
// expects index 1.
ModelPick Flagship(size_t region) {
    return [region](const NavalContent& c, int) -> const engine::Model& { return *c.bossShips[region]; };
}

class FleetModels : public testing::TestWithParam<ModelCase> {};

TEST_P(FleetModels, ComeFromTheCatalogueByGradeAndStyleWithTheirFallbacks) {
    const ModelCase& test = GetParam();
    // A copy, because change removes or nulls list entries and the shared pack has to stay whole
    // for the other cases.
    auto content = std::make_shared<NavalContent>(*ContentPack());
    test.change(*content);
    BattleSettings settings = BattleRun::Validation(test.stage);
    settings.content = content;
    BattleRun run(settings);
    run.Start();
    for (const Enemy& enemy : run.Probe().Enemies()) {
        const engine::Model& expected =
            enemy.grade == 5 ? test.boss(*content, 5) : test.raider(*content, enemy.grade);
        EXPECT_TRUE(Shows(enemy, expected)) << enemy.root->Object().Name();
    }
}

// Styles run 0..5 over the six regions of five stages each; a flagship serves two regions.
INSTANTIATE_TEST_SUITE_P(
    Cases, FleetModels,
    testing::Values(ModelCase{"FirstRegion", 1, [](NavalContent&) {}, ByGrade, Flagship(0)},
                    ModelCase{"FourthRegion", 16, [](NavalContent&) {}, ByGrade, Flagship(1)},
                    ModelCase{"LastRegion", 30, [](NavalContent&) {}, ByGrade, Flagship(2)},
                    ModelCase{"FlagshipsIncomplete", 30, [](NavalContent& c) { c.bossShips.pop_back(); },
                              ByGrade, ByGrade},
                    ModelCase{"GradesIncomplete", 16, [](NavalContent& c) { c.enemyShips.pop_back(); },
                              Raider, Flagship(1)},
                    ModelCase{"NothingButTheRaider", 1,
                              [](NavalContent& c) {
                                  c.enemyShips.clear();
                                  c.bossShips.clear();
                              },
                              Raider, Raider},
                    ModelCase{"EmptyGradeSlot", 1, [](NavalContent& c) { c.enemyShips[2] = nullptr; },
                              [](const NavalContent& c, int grade) -> const engine::Model& {
                                  // Only the emptied slot falls back here, and the other grades
                                  // keep their models. A list that is one entry short, as in
                                  // GradesIncomplete, sends all raiders to raiderShip instead.
                                  return grade == 3 ? *c.raiderShip : ByGrade(c, grade);
                              },
                              Flagship(0)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Korvane
