// A stage always gets the same coast: the world's generator, seeded with the stage's seed, is drawn in
// the written order (jitter, radius where the size rule draws, height, contour, then the forest), and the
// coast queries answer with the islands that were built.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/random.h"
#include "stage_world.h"

namespace Korvane {
namespace {

using engine::Vec2;
using engine::Vec3;
using Access = NavalWorldTestAccess;

constexpr int ForestDraws = 477;

const NavalWorld::Island& IslandOf(const NavalWorld& world, int i) {
    return Access::Islands(world)[static_cast<size_t>(i)];
}

const engine::Mesh& MeshNamed(const NavalWorld& world, const std::string& name) {
    for (const auto& mesh : Access::Meshes(world))
        if (mesh->Name() == name) return *mesh;
    throw std::runtime_error("no mesh " + name);
}

// The generator's unit draws as the world sees them.
std::vector<float> Draws(int seed, int count) {
    engine::SeededRandom random(seed);
    std::vector<float> draws;
    for (int i = 0; i < count; ++i) draws.push_back(static_cast<float>(random.NextDouble()));
    return draws;
}

// The coast an island's 65 draws give it, from the first of them on.
std::array<float, NavalWorld::ContourSamples> ContourFrom(const std::vector<float>& u, size_t first) {
    std::array<float, NavalWorld::ContourSamples> contour{};
    const float a = 6.28f * u[first];
    for (int j = 0; j < NavalWorld::ContourSamples; ++j) {
        const float theta = ContourBearing(j);
        contour[static_cast<size_t>(j)] =
            1.0f + 0.16f * std::sin(a + 3.0f * theta) + 0.065f * std::sin(5.0f * theta - a) +
            0.045f * std::sin(a + 7.0f * theta) + (0.04f * u[first + 1 + static_cast<size_t>(j)] - 0.02f);
    }
    return contour;
}

void ExpectContour(const NavalWorld::Island& island, const std::vector<float>& u, size_t first) {
    const auto expected = ContourFrom(u, first);
    for (size_t j = 0; j < expected.size(); ++j)
        EXPECT_NEAR(island.contour[j], expected[j], 1e-5f) << "sample " << j;
}

// The summit ring's first vertex (bearing 0) stands at the island's height times 1 + 0.055 sin(phase).
float SummitHeight(const NavalWorld& world, int index) {
    const engine::Mesh& mesh = MeshNamed(world, "Faceted coastline " + std::to_string(index));
    return mesh.Vertices()[7 * NavalWorld::ContourSamples].y;
}

struct RegionCase {
    int stage;
    int islands;           // layout islands
    Vec2 first, second;    // the region's first two layout points
    int firstDrawnRadius;  // islands from this index on draw their radius
    float fixedRadius;     // the radius of the islands before it
    float radiusBase, radiusSpan, heightBase, heightSpan;
    bool forests;
    float backdropHeight90, backdropHeight91;
};

// One stage of each region, each at a different place in the region's rotation cycle.
const RegionCase Regions[] = {
    {1, 6, {-25, -16}, {27, 13}, 1, 10.5f, 6.0f, 3.0f, 3.0f, 3.0f, true, 14.0f, 11.0f},
    {7, 7, {-22, -24}, {-24, 20}, 1, 10.5f, 6.0f, 3.0f, 3.0f, 3.0f, true, 14.0f, 11.0f},
    {13, 6, {-30, -14}, {30, -13}, 1, 10.5f, 6.0f, 3.0f, 3.0f, 3.0f, true, 14.0f, 11.0f},
    {19, 7, {-22, 17}, {24, -17}, 0, 0.0f, 4.3f, 2.7f, 2.0f, 2.0f, false, 14.0f, 11.0f},
    {25, 6, {-30, 15}, {32, -8}, 1, 10.5f, 6.0f, 3.0f, 8.0f, 5.0f, true, 22.0f, 11.0f},
    {26, 6, {-25, 9}, {26, 14}, 2, 11.2f, 6.0f, 3.0f, 6.0f, 4.0f, false, 14.0f, 17.0f},
};

TEST(StageWorldLayout, EachIslandTakesItsDrawsInTheWrittenOrder) {
    for (const RegionCase& c : Regions) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        StageWorldRun run(c.stage);
        const NavalWorld& world = run.World();
        const NavalStage stage = NavalStage::At(c.stage);
        ASSERT_EQ(world.IslandCount(), c.islands + 2);
        const std::vector<float> u = Draws(stage.Seed, 12000);
        const float phi = static_cast<float>((c.stage - 1) % 5) * 0.22f;
        const int forest = c.forests ? ForestDraws : 0;

        size_t next = 0;
        for (int i = 0; i < c.islands; ++i) {
            SCOPED_TRACE(testing::Message() << "island " << i);
            const float u1 = u[next++];
            const float u2 = u[next++];
            const bool drawsRadius = i >= c.firstDrawnRadius;
            const float radius = drawsRadius ? c.radiusBase + c.radiusSpan * u[next++] : c.fixedRadius;
            const float height = c.heightBase + c.heightSpan * u[next++];
            const NavalWorld::Island& island = IslandOf(world, i);
            EXPECT_NEAR(island.radius, 0.98f * radius, 1e-5f);
            ExpectContour(island, u, next);
            const float wobble = 1.0f + 0.055f * std::sin(6.28f * u[next]);
            EXPECT_NEAR(SummitHeight(world, i), height * wobble, 1e-4f);
            if (i < 2) {
                const Vec2 p = i == 0 ? c.first : c.second;
                EXPECT_NEAR(island.center.x, p.x * std::cos(phi) - p.y * std::sin(phi) + (4.0f * u1 - 2.0f),
                            1e-4f);
                EXPECT_NEAR(island.center.z, p.x * std::sin(phi) + p.y * std::cos(phi) + (4.0f * u2 - 2.0f),
                            1e-4f);
                EXPECT_EQ(island.center.y, 0.0f);
            }
            next += 65 + static_cast<size_t>(forest);
        }
        for (const auto& [index, center, radius, height] :
             {std::tuple{90, Vec3(-54, 0, 62), 20.0f, c.backdropHeight90},
              std::tuple{91, Vec3(48, 0, 65), 19.0f, c.backdropHeight91}}) {
            SCOPED_TRACE(testing::Message() << "backdrop island " << index);
            const NavalWorld::Island& island = IslandOf(world, c.islands + index - 90);
            EXPECT_EQ(island.center, center);
            EXPECT_NEAR(island.radius, 0.98f * radius, 1e-5f);
            ExpectContour(island, u, next);
            EXPECT_NEAR(SummitHeight(world, index), height * (1.0f + 0.055f * std::sin(6.28f * u[next])),
                        1e-4f);
            next += 65 + static_cast<size_t>(forest);
        }
    }
}

TEST(StageWorldLayout, AStageAlwaysGetsTheSameCoastAndItsOwnSignature) {
    struct Case {
        int stage;
        std::string signature;
    };
    const Case cases[] = {{1, "0:8526:8"},   {5, "0:10202:8"},  {6, "1:10621:9"},
                          {10, "1:12297:9"}, {18, "3:15649:9"}, {30, "5:20677:8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        StageWorldRun first(c.stage);
        StageWorldRun again(c.stage);
        EXPECT_EQ(first.World().LayoutSignature(), c.signature);
        EXPECT_EQ(again.World().LayoutSignature(), c.signature);
        ASSERT_TRUE(first.World().Stage().has_value());
        EXPECT_EQ(first.World().Stage()->Number, c.stage);
        const auto& islands = Access::Islands(first.World());
        const auto& repeat = Access::Islands(again.World());
        ASSERT_EQ(islands.size(), repeat.size());
        for (size_t i = 0; i < islands.size(); ++i) {
            EXPECT_EQ(islands[i].center, repeat[i].center);
            EXPECT_EQ(islands[i].radius, repeat[i].radius);
            EXPECT_EQ(islands[i].contour, repeat[i].contour);
        }
        const auto& meshes = Access::Meshes(first.World());
        const auto& repeatMeshes = Access::Meshes(again.World());
        ASSERT_EQ(meshes.size(), repeatMeshes.size());
        for (size_t m = 0; m < meshes.size(); ++m)
            EXPECT_EQ(meshes[m]->Vertices(), repeatMeshes[m]->Vertices());
    }
    // Stages 1 and 6 share the rotation but not the region or the seed: their coasts differ.
    StageWorldRun one(1);
    StageWorldRun six(6);
    EXPECT_NE(IslandOf(one.World(), 0).center, IslandOf(six.World(), 0).center);
}

TEST(StageWorldLayout, BeforeTheBuildTheWorldIsEmpty) {
    const NavalWorld world;
    EXPECT_EQ(world.IslandCount(), 0);
    EXPECT_EQ(world.LayoutSignature(), "");
    EXPECT_FALSE(world.Stage().has_value());
}

// The queries read the built islands: every island's centre is land, a shot across it lands, and a
// ship placed on it is pushed off its coast.
TEST(StageWorldLayout, TheCoastQueriesAnswerWithTheBuiltIslands) {
    for (const int stage : {1, 6, 16, 26}) {
        SCOPED_TRACE(testing::Message() << "stage " << stage);
        StageWorldRun run(stage);
        const NavalWorld& world = run.World();
        for (const NavalWorld::Island& island : Access::Islands(world)) {
            SCOPED_TRACE(testing::Message() << "island at " << island.center.x << ", " << island.center.z);
            EXPECT_TRUE(world.HitsLand(island.center, island.center));
            const Vec3 across(island.radius * 1.5f, 3.0f, 0.0f);
            EXPECT_TRUE(world.HitsLand(island.center - across, island.center + across));
            const Vec3 clear = world.ClampShipPosition(island.center, 1.5f);
            const Vec3 delta = clear - island.center;
            if (glm::length(island.center) > NavalWorld::ArenaRadius)
                continue;  // backdrop: the arena limits first
            EXPECT_GE(glm::length(delta) + 1e-3f, Access::CoastalRadius(island, delta) + 1.5f);
        }
        // Open water between the islands stays as it is.
        const Vec3 open = world.ClampShipPosition(Vec3(0.0f), 1.5f);
        EXPECT_FALSE(world.HitsLand(open, open));
    }
}

}  // namespace
}  // namespace Korvane
