/*
 * Checks how a cannon shell looks at each ammunition grade: its mesh, its size and trail, its
 * material, and the colour the player's weapon gives. The shape tests ask the probe for a grade's
 * mesh without a scene. The others start a battle first, because the shell pool and the shared
 * meshes are made at start-up, then change one shell or the upgrade state through the probe and
 * read the result back. The parameterised tests take their expected numbers from the tables below
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle_run.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "shot_targets.h"

namespace Korvane {
namespace {

// Distance from the z axis, which the shell flies along. z is left out, so a vertex can be
// measured in whichever ring it lies.
float RadiusOf(engine::Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

struct MeshCase {
    int grade;
    int vertices;
    int triangles;
};

// The plain TESTs below share this name without clashing: the parameterised runs register as
// Grades/AmmunitionMesh, so the two kinds do not mix fixtures in one suite.
class AmmunitionMesh : public testing::TestWithParam<MeshCase> {};

TEST_P(AmmunitionMesh, IsAClosedSurfaceOfRevolutionAlongTheFlightAxis) {
    const MeshCase c = GetParam();
    const auto mesh = NavalCombatProbe::AmmoMesh(c.grade);
    EXPECT_EQ(mesh->Name(), "Cannon ammunition grade " + std::to_string(c.grade));
    EXPECT_EQ(mesh->VertexCount(), c.vertices);
    EXPECT_EQ(mesh->TriangleCount(), c.triangles);
    EXPECT_EQ(mesh->Normals().size(), static_cast<size_t>(c.vertices));
    EXPECT_TRUE(mesh->UVs().empty());
    const auto& v = mesh->Vertices();
    // The end rings close in a point on the axis, rear at z = -1 and nose at z = +1.
    EXPECT_FLOAT_EQ(v.front().z, -1.0f);
    EXPECT_FLOAT_EQ(v.back().z, 1.0f);
    EXPECT_FLOAT_EQ(RadiusOf(v.front()), 0.0f);
    EXPECT_FLOAT_EQ(RadiusOf(v.back()), 0.0f);
    for (std::uint32_t index : mesh->Triangles(0)) EXPECT_LT(index, static_cast<std::uint32_t>(c.vertices));
}

// The counts fit seven rings whose first vertex is repeated at the seam: 7 × 11 = 77 vertices and
// 6 bands × 10 segments × 2 = 120 triangles. Grade 5 has sixteen segments, so 7 × 17 = 119 and 6 ×
// 16 × 2 = 192.
INSTANTIATE_TEST_SUITE_P(Grades, AmmunitionMesh,
                         testing::Values(MeshCase{1, 77, 120}, MeshCase{2, 77, 120}, MeshCase{3, 77, 120},
                                         MeshCase{4, 77, 120}, MeshCase{5, 119, 192}),
                         [](const auto& info) { return "Grade" + std::to_string(info.param.grade); });

TEST(AmmunitionMesh, CarriesEachGradesProfile) {
    const int ring = 11;  // vertices per ring of the ten-segment grades
    // Grade 2 is full at the rear and tapered at the nose.
    const auto g2 = NavalCombatProbe::AmmoMesh(2)->Vertices();
    // Ring 1 starts at index 11 and ring 5 at index 55. Rings 0 and 6 are the closing points, so
    // these two are the outermost rings with any width.
    EXPECT_NEAR(RadiusOf(g2[1 * ring]), 0.6f, 1e-5f);
    EXPECT_NEAR(RadiusOf(g2[5 * ring]), 0.42f, 1e-5f);
    // Grade 4's ribs: vertex 0 stands out 1.23 times the ring radius, its seam twin 10 does not.
    const auto g4 = NavalCombatProbe::AmmoMesh(4)->Vertices();
    EXPECT_NEAR(RadiusOf(g4[3 * ring + 0]), 1.23f, 1e-5f);
    EXPECT_NEAR(RadiusOf(g4[3 * ring + 3]), 1.23f, 1e-5f);
    EXPECT_NEAR(RadiusOf(g4[3 * ring + 1]), 1.0f, 1e-5f);
    EXPECT_NEAR(RadiusOf(g4[3 * ring + 10]), 1.0f, 1e-5f);
    EXPECT_NEAR(g4[3 * ring + 10].x, 1.0f, 1e-5f);
    // Grade 5 is an eight-pointed star: odd vertices sit at 0.65 of the ring radius.
    const auto g5 = NavalCombatProbe::AmmoMesh(5)->Vertices();
    EXPECT_NEAR(RadiusOf(g5[3 * 17 + 0]), 1.0f, 1e-5f);
    EXPECT_NEAR(RadiusOf(g5[3 * 17 + 1]), 0.65f, 1e-5f);
}

TEST(AmmunitionMesh, TheStartUpBuildsOnePerGrade) {
    BattleRun run(BattleRun::Validation());
    run.Start();
    const auto& meshes = run.Probe().AmmoMeshes();
    for (int g = 1; g <= 5; ++g)
        EXPECT_EQ(meshes[static_cast<size_t>(g - 1)]->Name(), "Cannon ammunition grade " + std::to_string(g));
}

// One grade as the caller passes it and the look it must give. Grades 0 and 7 lie outside the
// range and must come out as grades 1 and 5.
struct StyleCase {
    int grade;  // as passed, unclamped
    int mesh;   // grade of the mesh used
    float scale;
    float length;
    float width;
};

class ShellStyle : public testing::TestWithParam<StyleCase> {};

TEST_P(ShellStyle, SizesTheShellByItsClampedGradeAndLengthensFromGradeTwo) {
    const StyleCase c = GetParam();
    BattleRun run(BattleRun::Validation());
    run.Start();
    NavalCombatProbe probe = run.Probe();
    Shot& shot = probe.Shots()[0];
    probe.StyleShot(shot, c.grade, true);
    // Compares pointers: the shell borrows the mesh built at start-up instead of owning a copy.
    // Grade g sits at index g - 1.
    EXPECT_EQ(shot.filter->SharedMesh(), probe.AmmoMeshes()[static_cast<size_t>(c.mesh - 1)]);
    EXPECT_FLOAT_EQ(shot.root->LocalScale().x, c.scale);
    EXPECT_FLOAT_EQ(shot.root->LocalScale().y, c.scale);
    EXPECT_NEAR(shot.root->LocalScale().z, c.length, 1e-6f);
    EXPECT_NEAR(shot.trail->StartWidth(), c.width, 1e-6f);
}

// The scales rise by 0.035 a grade from 0.185 and the widths by 0.018 from 0.063. The length
// equals the scale at grade 1, is 1.35 times it at grade 2 (0.22 × 1.35 = 0.297) and 1.2 times it
// from grade 3 on (0.255 × 1.2 = 0.306).
INSTANTIATE_TEST_SUITE_P(
    Grades, ShellStyle,
    testing::Values(StyleCase{0, 1, 0.185f, 0.185f, 0.063f}, StyleCase{1, 1, 0.185f, 0.185f, 0.063f},
                    StyleCase{2, 2, 0.22f, 0.297f, 0.081f}, StyleCase{3, 3, 0.255f, 0.306f, 0.099f},
                    StyleCase{4, 4, 0.29f, 0.348f, 0.117f}, StyleCase{5, 5, 0.325f, 0.39f, 0.135f},
                    StyleCase{7, 5, 0.325f, 0.39f, 0.135f}),
    [](const auto& info) { return "Grade" + std::to_string(info.param.grade); });

TEST(ShellStyle, HostileShellsTakeTheirGradesTrailAndMaterial) {
    BattleRun run(BattleRun::Validation());
    run.Start();
    NavalCombatProbe probe = run.Probe();
    Shot& shot = probe.Shots()[0];
    Enemy enemy;
    enemy.grade = 3;
    probe.StyleEnemyShot(&shot, enemy);
    EXPECT_EQ(shot.trail->StartColor(), engine::Color(0.95f, 0.24f, 0.52f, 1.0f));
    // The same colour at zero alpha, so the trail fades out instead of shifting hue.
    EXPECT_EQ(shot.trail->EndColor(), engine::Color(0.95f, 0.24f, 0.52f, 0.0f));
    EXPECT_EQ(shot.renderer->SharedMaterial(), ContentPack()->enemyAmmo[2]);
    probe.StyleEnemyShot(nullptr, enemy);  // a launch that found no free shell
}

TEST(ShellStyle, PlayerShellsTakeTheGradeMaterialOnlyFromACompleteSet) {
    for (size_t count : {size_t{5}, size_t{4}}) {
        SCOPED_TRACE(count);
        auto content = std::make_shared<NavalContent>(*ContentPack());
        // The pack is shared by the whole test program, so a copy is cut down. At four entries the
        // first material is still there, yet the shell must fall back to the fire material: the
        // set counts as a whole.
        content->playerAmmo.resize(count);
        BattleRun run({content, true, 0, true});
        run.Start();
        NavalCombatProbe probe = run.Probe();
        Shot* shot = probe.Launch({}, {0.0f, 0.0f, 20.0f}, false, 10.0f, 0.0f);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->renderer->SharedMaterial(), count == 5 ? content->playerAmmo[0] : content->fire);
        EXPECT_EQ(shot->trail->StartColor(), run.combat->WeaponColor());
    }
}

struct ColorCase {
    const char* name;
    std::array<int, 6> tactics;  // by NavalTactic
    std::array<int, 6> modules;  // by NavalModule
    engine::Color expected;
};

class WeaponColor : public testing::TestWithParam<ColorCase> {};

TEST_P(WeaponColor, FollowsTheFirstRuleThatApplies) {
    const ColorCase& c = GetParam();
    BattleRun run(BattleRun::Validation());
    run.Start();
    NavalCombatProbe probe = run.Probe();
    probe.SetModules(c.modules);
    // No frame runs between this and the check, so the colour has to follow the current tactics
    // and modules at once.
    probe.Tactics() = c.tactics;
    EXPECT_EQ(run.combat->WeaponColor(), c.expected);
}

constexpr engine::Color FrostColor{0.48f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color StormColor{0.48f, 0.75f, 1.0f, 1.0f};
constexpr engine::Color FireColor{1.0f, 0.43f, 0.16f, 1.0f};

// The near misses matter as much as the hits. With 5 points in both module 3 and module 4 the coil
// colour wins; with module 4 at 4 the blast colour shows; with both at 4 neither applies and
// module 2 decides, gold at 15 points and bronze at 10.
INSTANTIATE_TEST_SUITE_P(
    Rules, WeaponColor,
    testing::Values(ColorCase{"FrostOverCoil", {1, 1, 0, 0, 0, 1}, {0, 0, 0, 0, 20, 0}, FrostColor},
                    ColorCase{"StormOverFire", {1, 2, 0, 0, 0, 0}, {}, StormColor},
                    ColorCase{"Fire", {2, 0, 0, 0, 0, 0}, {0, 0, 0, 20, 0, 0}, FireColor},
                    ColorCase{
                        "CoilOverBlast", {0, 0, 1, 1, 1, 0}, {0, 0, 0, 5, 5, 0}, {0.25f, 0.85f, 1.0f, 1.0f}},
                    ColorCase{"Blast", {}, {0, 0, 0, 5, 4, 0}, {1.0f, 0.37f, 0.075f, 1.0f}},
                    ColorCase{"GradeFourIsGold", {}, {0, 0, 15, 4, 4, 0}, {1.0f, 0.9f, 0.54f, 1.0f}},
                    ColorCase{"GradeThreeIsBronze", {}, {0, 0, 10, 4, 4, 0}, {0.8f, 0.72f, 0.52f, 1.0f}}),
    [](const testing::TestParamInfo<ColorCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Korvane
