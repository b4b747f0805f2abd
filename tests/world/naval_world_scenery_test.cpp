// What each region's coast puts on its islands, and the shape of the generated pieces: the island mesh
// with its three bands and its foam line, the pines, the villages with their pier, the cliffs and the
// beacon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "stage_world.h"

namespace Korvane {
namespace {

using engine::Vec3;
using Access = NavalWorldTestAccess;

// Throws instead of returning null, so callers can use the reference directly and a missing object
// fails its test by name. Where many objects share a name, the tests below count on getting the
// first one, which belongs to island 0.
const engine::SceneObject& Named(engine::Scene& scene, const std::string& name) {
    const engine::SceneObject* object = scene.Find(name);
    if (!object) throw std::runtime_error("no object " + name);
    return *object;
}

// The object must carry a mesh filter with a mesh; neither is checked here. The reference is good
// only as long as the world that owns the mesh.
const engine::Mesh& MeshOf(const engine::SceneObject& object) {
    return *object.GetComponent<engine::MeshFilter>()->SharedMesh();
}

TEST(StageWorldScenery, EachRegionDressesTheIslandsItsWay) {
    struct Case {
        int stage;
        int islands;  // layout islands
        bool villages;
        bool beacon;
        bool forests;
    };
    // One row for each of the six regions, using its first stage.
    const Case cases[] = {
        {1, 6, true, false, true},    {6, 7, false, false, true},  {11, 6, true, false, true},
        {16, 7, false, false, false}, {21, 6, false, false, true}, {26, 6, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        StageWorldRun run(c.stage);
        // The two extra islands are the backdrop ones, numbered 90 and 91 whatever the layout
        // count is. Stage 1 has 6 + 2 = 8 foam lines, stage 6 has 7 + 2 = 9.
        const int all = c.islands + 2;
        for (int i = 0; i < c.islands; ++i) EXPECT_EQ(run.Count("Coastal Island " + std::to_string(i)), 1);
        EXPECT_EQ(run.Count("Coastal Island 90"), 1);
        EXPECT_EQ(run.Count("Coastal Island 91"), 1);
        EXPECT_EQ(run.Count("Shoreline wash"), all);
        // A forest on every island, the backdrop ones included, or on none.
        EXPECT_EQ(run.Count("Pine trunks"), c.forests ? all : 0);
        EXPECT_EQ(run.Count("Pine needle boughs"), c.forests ? all : 0);
        // The pack has a cliff model: three outcrops on each of the first three islands.
        EXPECT_EQ(run.Count("Scanned coastline outcrop"), 9);
        // Three villages of three houses.
        EXPECT_EQ(run.Count("Coastal village house"), c.villages ? 9 : 0);
        // Three piers of 16 planks, one pier to a village.
        EXPECT_EQ(run.Count("Pier deck plank"), c.villages ? 48 : 0);
        EXPECT_EQ(run.Count("Varoz white beacon"), c.beacon ? 1 : 0);
        EXPECT_EQ(run.Count("Beacon red cap"), c.beacon ? 1 : 0);
        EXPECT_EQ(run.Count("Beacon light"), c.beacon ? 1 : 0);
        // Everything the world made hangs under its object.
        const engine::Transform& root = run.World().GetTransform();
        // The three names skipped are the world's own object and the scene's sun and sea. The rest
        // may sit deeper than one level, as a foam line does under its island. This parenting is
        // what lets the coast go when the world's object is destroyed.
        for (const auto& object : run.Scene().Objects()) {
            if (object->Name() == "Stage Coastline" || object->Name() == "Sun" ||
                object->Name() == "South Coast Ocean")
                continue;
            EXPECT_TRUE(object->GetTransform().IsChildOf(root)) << object->Name();
        }
    }
}

TEST(StageWorldScenery, TheIslandMeshRisesInRingsWithSandRockAndGrassBands) {
    for (const int stage : {1, 16, 26}) {
        SCOPED_TRACE(testing::Message() << "stage " << stage);
        StageWorldRun run(stage);
        const bool bare = stage >= 16;  // regions 3 and 5: bare rock above the beach
        const engine::SceneObject& object = Named(run.Scene(), "Coastal Island 0");
        const NavalWorld::Island& island = Access::Islands(run.World())[0];
        EXPECT_EQ(object.GetTransform().Position(), island.center);
        const engine::Mesh& mesh = MeshOf(object);
        EXPECT_EQ(mesh.Name(), "Faceted coastline 0");
        // Eight rings of 64 samples. The seven bands between them have 64 quads each, so 7 · 64 ·
        // 2 = 896 triangles.
        EXPECT_EQ(mesh.VertexCount(), 512);
        EXPECT_TRUE(mesh.UVs().empty());
        ASSERT_EQ(mesh.SubMeshCount(), 3);
        EXPECT_EQ(mesh.TriangleCount(), 896);
        EXPECT_EQ(mesh.Triangles(1).size(), 64u * 2 * 3);  // the beach band
        // The seven bands are split over three submeshes: one of sand, then two of rock and four
        // of grass, or six of rock on bare islands.
        EXPECT_EQ(mesh.Triangles(0).size(), (bare ? 6u : 2u) * 64 * 2 * 3);
        EXPECT_EQ(mesh.Triangles(2).size(), bare ? 0u : 4u * 64 * 2 * 3);
        // The seam closes: the last sample of the beach band joins the first.
        const auto& beach = mesh.Triangles(1);
        // Ring 0 holds vertices 0 to 63 and ring 1 holds 64 to 127. The last quad joins sample 63
        // to sample 0, so it uses 63 and 0 below, 64 and 127 above. The order of the indices also
        // fixes which way the faces look.
        EXPECT_EQ(std::vector<std::uint32_t>(beach.end() - 6, beach.end()),
                  (std::vector<std::uint32_t>{63, 0, 64, 63, 64, 127}));
        const auto* renderer = object.GetComponent<engine::MeshRenderer>();
        // There are three material slots even where the grass submesh is empty, because slots
        // match submeshes by index: rock 0, sand 1, ridge 2.
        ASSERT_EQ(renderer->SharedMaterials().size(), 3u);
        EXPECT_EQ(renderer->SharedMaterials()[0]->Name(), "Coastal basalt");
        EXPECT_EQ(renderer->SharedMaterials()[1]->Name(), "Wet sand");
        EXPECT_EQ(renderer->SharedMaterials()[2]->Name(), "Coastal ridge");

        // The floor ring lies under the sea beyond the coast, the beach ring just above it, and the slope
        // faces up and out: from the camera above, the island shows its front faces.
        const auto& v = mesh.Vertices();
        const auto& n = mesh.Normals();
        for (int j = 0; j < 64; ++j) {
            const auto floor = static_cast<size_t>(j);
            // Ring 6 is the last ring before the summit ring, which is ring 7.
            const auto summitRing = static_cast<size_t>(6 * 64 + j);
            EXPECT_FLOAT_EQ(v[floor].y, -0.7f);
            EXPECT_FLOAT_EQ(v[floor + 64].y, 0.2f);
            // The coast is squashed along z. Dividing z by the squash turns the oval back into a
            // round outline, so the two lengths compare as radii.
            EXPECT_GT(glm::length(Vec3(v[floor].x, 0.0f, v[floor].z / NavalWorld::CoastSquash)),
                      glm::length(Vec3(v[floor + 64].x, 0.0f, v[floor + 64].z / NavalWorld::CoastSquash)));
            EXPECT_GT(n[summitRing].y, 0.0f);
            // Vertices are relative to the island's centre, so the floor vertex's horizontal
            // position serves as the outward direction. A positive dot product means that the
            // beach normal leans away from the centre.
            EXPECT_GT(
                glm::dot(Vec3(n[floor + 64].x, 0.0f, n[floor + 64].z), Vec3(v[floor].x, 0.0f, v[floor].z)),
                0.0f);
        }
        // The summit closes almost to a point.
        for (int j = 0; j < 64; ++j)
            EXPECT_LT(std::hypot(v[static_cast<size_t>(7 * 64 + j)].x, v[static_cast<size_t>(7 * 64 + j)].z),
                      0.02f * island.radius);
    }
}

// The line lives in the island's local space: zero local position, no world space. Its points are
// therefore offsets from the island's centre and follow the island without being rebuilt.
TEST(StageWorldScenery, EachIslandHasAClosedFoamLineJustOutsideItsCoast) {
    StageWorldRun run(6);
    const auto& shores = Access::Shores(run.World());
    const auto& islands = Access::Islands(run.World());
    ASSERT_EQ(shores.size(), islands.size());
    for (size_t i = 0; i < shores.size(); ++i) {
        const engine::LineRenderer* line = shores[i].Get();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Object().Name(), "Shoreline wash");
        EXPECT_EQ(line->GetTransform().LocalPosition(), Vec3(0.0f));
        const engine::SceneObject& owner = line->GetTransform().Parent()->Object();
        // Finding the prefix at position 0 means that the name starts with it.
        ASSERT_EQ(owner.Name().rfind("Coastal Island ", 0), 0u);
        // "Coastal Island " is 15 characters long, so the rest is the island's number: "Coastal
        // Island 90" must own "Faceted coastline 90".
        EXPECT_EQ(MeshOf(owner).Name(), "Faceted coastline " + owner.Name().substr(15));
        EXPECT_EQ(line->SharedMaterial()->Name(), "Shore wash");
        EXPECT_TRUE(line->Loop());
        EXPECT_FALSE(line->UseWorldSpace());
        EXPECT_FLOAT_EQ(line->WidthMultiplier(), 0.22f);
        EXPECT_EQ(line->ShadowCasting(), engine::ShadowCastingMode::Off);
        ASSERT_EQ(line->PositionCount(), 64);
        // The build radius is the coast radius / 0.98; the foam lies at 1.035 of it, 0.23 m up.
        const float built = islands[i].radius / 0.98f;
        // Steps of nine visit 0, 9 and so on up to 63, so both the first and the last point are
        // checked.
        for (int j = 0; j < 64; j += 9) {
            const Vec3 p = line->GetPosition(j);
            const float theta = ContourBearing(j);
            const float reach = built * 1.035f * islands[i].contour[static_cast<size_t>(j)];
            // Bearings run from +z towards +x, hence sine for x and cosine for z. The contour
            // scales the reach at each sample, and only z takes the squash.
            EXPECT_NEAR(p.x, std::sin(theta) * reach, 1e-3f);
            EXPECT_NEAR(p.z, std::cos(theta) * reach * NavalWorld::CoastSquash, 1e-3f);
            EXPECT_FLOAT_EQ(p.y, 0.23f);
        }
    }
}

TEST(StageWorldScenery, APineForestStandsOnTheIslandsSlopeWithTexturedBoughs) {
    StageWorldRun run(1);
    const NavalWorld::Island& island = Access::Islands(run.World())[0];
    const float built = island.radius / 0.98f;
    // The forests come in island order: the first pair belongs to island 0.
    const engine::SceneObject& trunks = Named(run.Scene(), "Pine trunks");
    const engine::SceneObject& boughs = Named(run.Scene(), "Pine needle boughs");
    EXPECT_EQ(trunks.GetTransform().Position(), island.center);
    const engine::Mesh& trunkMesh = MeshOf(trunks);
    const engine::Mesh& boughMesh = MeshOf(boughs);
    // Nine pines of 36 trunk vertices each, laid one after another in a single mesh; the loop at
    // the end relies on that block size.
    EXPECT_EQ(trunkMesh.VertexCount(), 324);
    EXPECT_TRUE(trunkMesh.UVs().empty());
    EXPECT_EQ(boughMesh.VertexCount(), 3600);
    // Two triangles for every four vertices, as quads that share no corners would give.
    EXPECT_EQ(boughMesh.TriangleCount(), 1800);
    ASSERT_EQ(boughMesh.UVs().size(), 3600u);
    // The boughs use just one patch of the needle texture, so no coordinate may stray outside this
    // window into the rest of the image.
    for (const engine::Vec2 uv : boughMesh.UVs()) {
        EXPECT_GE(uv.x, 0.006f);
        EXPECT_LE(uv.x, 0.238f);
        EXPECT_GE(uv.y, 0.55f);
        EXPECT_LE(uv.y, 0.985f);
    }
    EXPECT_EQ(trunks.GetComponent<engine::MeshRenderer>()->SharedMaterial()->Name(), "Pine bark");
    EXPECT_EQ(boughs.GetComponent<engine::MeshRenderer>()->SharedMaterial()->Name(), "Pine canopy");
    // Each trunk's feet stand between 0.15 and 0.52 of the radius out (squashed along z), its top 2.2 to
    // 3.8 m above them.
    const auto& v = trunkMesh.Vertices();
    for (int pine = 0; pine < 9; ++pine) {
        // The first vertex of each block of 36 is at the trunk's foot and the third at its top.
        // Changing the order in which a trunk is built breaks these reads.
        const Vec3 foot = v[static_cast<size_t>(pine * 36)];
        const float out = std::hypot(foot.x, foot.z / NavalWorld::CoastSquash);
        EXPECT_GT(out, 0.15f * built - 0.1f);
        EXPECT_LT(out, 0.52f * built + 0.1f);
        const float rise = v[static_cast<size_t>(pine * 36 + 2)].y - foot.y;
        EXPECT_GE(rise, 2.2f - 1e-4f);
        EXPECT_LE(rise, 3.8f + 1e-4f);
    }
}

TEST(StageWorldScenery, AVillageOfThreeHousesAndAPierFacesMinusZ) {
    StageWorldRun run(1);
    // 30 pieces a house; 3 villages of 3 houses each.
    struct Piece {
        std::string name;
        int perHouse;
    };
    // The counts for one house add up to 30. With nine houses, the 16 tile seams alone make 144
    // objects.
    const Piece pieces[] = {{"Coastal village house", 1}, {"Stone house footing", 1},
                            {"House timber corner", 4},   {"Recessed window", 2},
                            {"Window wood mullion", 2},   {"Wooden village doorway", 1},
                            {"House eaves", 1},           {"Tiled village roof", 1},
                            {"Roof ridge cap", 1},        {"Individual roof tile seam", 16}};
    int perHouse = 0;
    for (const Piece& piece : pieces) {
        EXPECT_EQ(run.Count(piece.name), 9 * piece.perHouse) << piece.name;
        perHouse += piece.perHouse;
    }
    EXPECT_EQ(perHouse, 30);
    // Two rails and eight supports for each of the three piers.
    EXPECT_EQ(run.Count("Pier guard rail"), 6);
    EXPECT_EQ(run.Count("Pier support"), 24);

    const NavalWorld::Island& island = Access::Islands(run.World())[0];
    const float built = island.radius / 0.98f;
    const engine::SceneObject& house = Named(run.Scene(), "Coastal village house");
    const Vec3 at = house.GetTransform().Position();
    EXPECT_NEAR(at.x, island.center.x - 2.1f, 1e-4f);
    // The first house stands towards -z from the centre, at 0.58 of the build radius, and 2.1 to
    // the side. The pier lies the same way but further out, at 1.12.
    EXPECT_NEAR(at.z, island.center.z - 0.58f * built, 1e-4f);
    EXPECT_EQ(house.GetTransform().LocalScale(), Vec3(1.6f, 1.3f, 1.5f));
    EXPECT_EQ(house.GetComponent<engine::MeshRenderer>()->SharedMaterial()->Name(), "Village plaster");

    const engine::Mesh& roof = MeshOf(Named(run.Scene(), "Tiled village roof"));
    // Six triangles with three vertices of their own each, so every face keeps a flat normal.
    // Vertices 0 to 5 and 6 to 11 are the two slopes, 12 to 14 and 15 to 17 the gables; the normal
    // checks below pick one vertex from each.
    EXPECT_EQ(roof.VertexCount(), 18);
    EXPECT_EQ(roof.TriangleCount(), 6);
    EXPECT_FLOAT_EQ(roof.GetBounds().Max().y, 1.9f);
    EXPECT_FLOAT_EQ(roof.GetBounds().Min().y, 1.25f);
    // Both slopes face up, the gable ends out along z.
    EXPECT_GT(roof.Normals()[0].y, 0.0f);
    EXPECT_GT(roof.Normals()[6].y, 0.0f);
    EXPECT_LT(roof.Normals()[12].z, 0.0f);
    EXPECT_GT(roof.Normals()[15].z, 0.0f);

    const engine::SceneObject& seam = Named(run.Scene(), "Individual roof tile seam");
    EXPECT_NEAR(seam.GetTransform().LocalEulerAngles().z, 33.0f, 1e-3f);  // s = −1 first: −33 · −1

    // The pier's 16 planks run along z around 1.12 R south of the centre, 0.6 m up.
    const engine::SceneObject& plank = Named(run.Scene(), "Pier deck plank");
    const Vec3 first = plank.GetTransform().Position();
    // This is the plank furthest towards -z. Sixteen planks have 15 gaps, and with gaps of 0.37
    // half the run is 15 · 0.37 / 2 = 2.775.
    EXPECT_NEAR(first.z, island.center.z - 1.12f * built - 2.775f, 1e-4f);
    EXPECT_NEAR(first.y, 0.6f, 1e-6f);
}

TEST(StageWorldScenery, CliffsFaceOutAtThreeBearingsScaledToTheIsland) {
    struct Case {
        Vec3 size;
        Vec3 divisor;  // the size with each component at least 0.1
    };
    // The second case is a pack whose model size is zero. The divisor is held at 0.1 or more, so
    // the scale stays finite: along x it is 0.62 · R / 0.1, or 6.2 times the build radius.
    const Case cases[] = {
        {ContentPack()->coastCliffSize, glm::max(ContentPack()->coastCliffSize, Vec3(0.1f))},
        {Vec3(0.0f), Vec3(0.1f)}};
    for (const Case& c : cases) {
        auto content = std::make_shared<NavalContent>(*ContentPack());
        content->coastCliffSize = c.size;
        StageWorldRun run(1, content);
        const NavalWorld::Island& island = Access::Islands(run.World())[0];
        const float built = island.radius / 0.98f;
        std::vector<const engine::SceneObject*> cliffs;
        // Collected in scene order, so the first three of the nine are those of island 0, in the
        // order of the bearings.
        for (const auto& object : run.Scene().Objects())
            if (object->Name() == "Scanned coastline outcrop") cliffs.push_back(object.get());
        ASSERT_EQ(cliffs.size(), 9u);
        const float height = Access::Meshes(run.World())[0]->GetBounds().Max().y;  // about h, with the wobble
        int n = 0;
        for (const float bearing : {140.0f, 210.0f, 280.0f}) {
            SCOPED_TRACE(testing::Message() << "bearing " << bearing);
            const engine::Transform& t = cliffs[static_cast<size_t>(n++)]->GetTransform();
            const float a = bearing * engine::DegToRad;
            // Same bearing rule as the foam line, but z is not squashed here.
            EXPECT_NEAR(t.Position().x, island.center.x + std::sin(a) * 0.76f * built, 1e-4f);
            EXPECT_NEAR(t.Position().z, island.center.z + std::cos(a) * 0.76f * built, 1e-4f);
            EXPECT_NEAR(t.EulerAnglesWorld().y, bearing, 1e-3f);
            EXPECT_NEAR(t.LocalScale().x, 0.62f * built / c.divisor.x, 1e-4f);
            EXPECT_NEAR(t.LocalScale().z, 0.25f * built / c.divisor.z, 1e-4f);
            // Undoes the scaling, height · 0.52 / divisor, to get the island's height back. The
            // mesh top only approximates that height, so a tenth of it is allowed as error.
            EXPECT_NEAR(t.LocalScale().y * c.divisor.y / 0.52f, height, 0.1f * height);
        }
    }
    // Without a cliff model there are none, and nothing else changes.
    auto bare = std::make_shared<NavalContent>(*ContentPack());
    bare->coastCliff = nullptr;
    StageWorldRun run(1, bare);
    EXPECT_EQ(run.Count("Scanned coastline outcrop"), 0);
    // The same signature as other tests expect of stage 1 with a different pack: the cliff model
    // has no part in the layout.
    EXPECT_EQ(run.World().LayoutSignature(), "0:8526:8");
}

TEST(StageWorldScenery, TheBeaconStandsOnTheSecondIslandAtTwoThirdsOfItsHeight) {
    StageWorldRun run(26);
    const NavalWorld::Island& island = Access::Islands(run.World())[1];
    // Both first islands have the fixed radius 11.2 and no forest: island 0 takes 68 draws, and island
    // 1's height is its own third draw, the 71st.
    engine::SeededRandom random(NavalStage::At(26).Seed);
    // Skips island 0's 68 draws and the first two of island 1. Any draw added to or taken from the
    // generator before this point shifts the stream, and the 70 must change with it.
    for (int i = 0; i < 70; ++i) random.NextDouble();
    const float height = 6.0f + 4.0f * static_cast<float>(random.NextDouble());
    const engine::SceneObject& tower = Named(run.Scene(), "Varoz white beacon");
    const Vec3 at = tower.GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, island.center.x);
    EXPECT_FLOAT_EQ(at.z, island.center.z);
    // The tower's position is its middle: 1.6 is half of its 3.2 scale along y, which puts the
    // base at 0.65 of the height. An island 8 high gives 5.2 + 1.6 = 6.8.
    EXPECT_NEAR(at.y, 0.65f * height + 1.6f, 1e-4f);
    EXPECT_EQ(tower.GetTransform().LocalScale(), Vec3(0.9f, 3.2f, 0.9f));
    const Vec3 cap = Named(run.Scene(), "Beacon red cap").GetTransform().Position();
    const Vec3 light = Named(run.Scene(), "Beacon light").GetTransform().Position();
    // Cap and light keep fixed distances from the tower's middle, whatever the island's height.
    EXPECT_NEAR(cap.y - at.y, 1.75f, 1e-5f);
    EXPECT_NEAR(light.y - at.y, 1.2f, 1e-5f);
    // The light borrows the sand material, so a stage with a beacon still owns ten materials.
    EXPECT_EQ(
        Named(run.Scene(), "Beacon light").GetComponent<engine::MeshRenderer>()->SharedMaterial()->Name(),
        "Wet sand");
}

}  // namespace
}  // namespace Korvane
