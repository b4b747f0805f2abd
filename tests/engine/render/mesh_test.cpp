/*
 * Checks the geometry a mesh computes from its vertices and triangles, the input it refuses, and
 * the bookkeeping around changes and lifetime. Vertices go in first, because triangle indices are
 * checked against them, and normals are recalculated last from both. Refused input shows up as a
 * false return plus a logged error, which the tests read through a log capture. The built-in cube
 * is checked against the same winding rule as hand-made meshes.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "expect_near.h"

#include "engine/core/log.h"
#include "engine/render/primitives.h"

using namespace engine;

using engine::testing::ExpectNear;

TEST(MeshNormals, SharedVerticesAverageTheirAreaWeightedFaces) {
    // A tent: two faces of equal area meeting at a ridge along z, tilted 45° either side.
    auto mesh = Mesh::Create("tent");
    mesh->SetVertices({{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 1}, {0, 1, 1}, {1, 0, 1}});
    // The first two triangles are the left slope and the last two the right. Vertices 1 and 4 on
    // the ridge are used by both slopes, while 0 and 2 belong to one slope each.
    mesh->SetTriangles({0, 3, 4, 0, 4, 1, 1, 4, 2, 4, 5, 2});
    mesh->RecalculateNormals();
    // The left slope's cross product points along (-1, 1, 0), whose unit form is (-s, s, 0). On
    // the ridge the x parts of the two slopes cancel, leaving straight up.
    const float s = std::sqrt(0.5f);
    ExpectNear(mesh->Normals()[0], {-s, s, 0});  // one face only
    ExpectNear(mesh->Normals()[1], {0, 1, 0});   // the ridge averages both
    ExpectNear(mesh->Normals()[4], {0, 1, 0});
    ExpectNear(mesh->Normals()[2], {s, s, 0});
}

TEST(MeshNormals, FrontFaceIsTheSideTheTriangleNormalPointsTo) {
    // The effect quad of the game: triangles (0, 1, 2) and (0, 2, 3) in the xy plane face +z.
    auto mesh = Mesh::Create("quad");
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    // For the first triangle the edges from vertex 0 are (1, 0, 0) and (1, 1, 0). Their cross
    // product is (0, 0, 1), so counter-clockwise seen from +z means facing +z.
    mesh->RecalculateNormals();
    for (const Vec3& n : mesh->Normals()) ExpectNear(n, {0, 0, 1});
}

TEST(MeshBounds, EncloseEveryVertexAndFollowTriangles) {
    auto mesh = Mesh::Create();
    mesh->SetVertices({{-1, 2, 3}, {4, -5, 6}, {0, 0, -7}});
    mesh->SetTriangles({0, 1, 2});
    // Each axis is taken on its own: the minimum corner mixes x from the first vertex, y from the
    // second and z from the third, and is no vertex itself.
    ExpectNear(mesh->GetBounds().Min(), {-1, -5, -7});
    ExpectNear(mesh->GetBounds().Max(), {4, 2, 6});
}

TEST(MeshSubMeshes, EachHoldsItsOwnTrianglesAndMayBeEmpty) {
    auto mesh = Mesh::Create("island");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    // The count is raised before triangles are set, since a sub-mesh index beyond it is refused.
    mesh->SetSubMeshCount(3);
    EXPECT_TRUE(mesh->SetTriangles({0, 1, 2}, 0));
    EXPECT_TRUE(mesh->SetTriangles({1, 3, 2, 0, 1, 3}, 1));
    EXPECT_EQ(mesh->SubMeshCount(), 3);
    EXPECT_TRUE(mesh->Triangles(2).empty());
    // The total runs over all sub-meshes: 1 + 2 + 0.
    EXPECT_EQ(mesh->TriangleCount(), 3);
}

TEST(MeshSubMeshes, BadTrianglesAreRefusedWithOneErrorAndChangeNothing) {
    struct Case {
        const char* what;
        std::vector<std::uint32_t> indices;
        int subMesh;
    };
    // Each case breaks one rule against a mesh of three vertices and one sub-mesh, so the valid
    // indices are 0 to 2 and the valid sub-mesh is 0.
    const Case cases[] = {
        {"not a multiple of three", {0, 1}, 0},
        {"index beyond the vertices", {0, 1, 3}, 0},
        {"no such sub-mesh", {0, 1, 2}, 1},
    };
    for (const Case& c : cases) {
        auto mesh = Mesh::Create("bad");
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        LogCapture log;
        EXPECT_FALSE(mesh->SetTriangles(c.indices, c.subMesh)) << c.what;
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u) << c.what;
        EXPECT_EQ(mesh->TriangleCount(), 0) << c.what;
    }
}

TEST(MeshIndices, MoreThan65536VerticesNeed32BitIndices) {
    auto mesh = Mesh::Create("big");
    mesh->SetVertices(std::vector<Vec3>(70000, Vec3(0.0f)));
    LogCapture log;
    // 69999 is a valid vertex here but exceeds 65535, the largest 16-bit value; cut to 16 bits it
    // would name vertex 4463. The mesh refuses it until the format is widened.
    EXPECT_FALSE(mesh->SetTriangles({0, 1, 69999}));
    mesh->SetIndexFormat(IndexFormat::UInt32);
    EXPECT_TRUE(mesh->SetTriangles({0, 1, 69999}));
}

TEST(MeshChannels, NewVerticesDropChannelsThatNoLongerMatch) {
    auto mesh = Mesh::Create();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}});
    mesh->SetColors({Color::White(), Color::White()});
    // The same number of vertices keeps the other channels. Going from two to one below drops
    // them, as they would no longer pair up with the vertices.
    mesh->SetVertices({{0, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(mesh->UVs().size(), 2u);
    mesh->SetVertices({{0, 0, 0}});
    EXPECT_TRUE(mesh->UVs().empty());
    EXPECT_TRUE(mesh->Colors().empty());
}

TEST(MeshChanges, EveryChangeMovesTheVersionSoTheGpuCopyIsRemade) {
    auto mesh = Mesh::Create();
    unsigned seen = mesh->Version();
    // Remembers the version it has just compared, so each call answers for the changes since the
    // previous call and not since the start.
    const auto changed = [&] {
        const bool moved = mesh->Version() != seen;
        seen = mesh->Version();
        return moved;
    };
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(changed());
    mesh->SetTriangles({0, 1, 2});
    EXPECT_TRUE(changed());
    mesh->RecalculateNormals();
    EXPECT_TRUE(changed());
    mesh->SetColors({Color::White(), Color::White(), Color::White()});
    EXPECT_TRUE(changed());
}

TEST(MeshLifetime, DestroyEmptiesTheMeshAndLeavesTheLiveCount) {
    const int before = Mesh::LiveCount();
    auto mesh = Mesh::Create("Faceted coastline 0");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    EXPECT_EQ(Mesh::LiveCount(), before + 1);
    // The handle is still held, so the count falls through Destroy itself. The name stays readable
    // afterwards while the geometry is gone.
    mesh->Destroy();
    EXPECT_EQ(Mesh::LiveCount(), before);
    EXPECT_EQ(mesh->VertexCount(), 0);
    EXPECT_EQ(mesh->Name(), "Faceted coastline 0");
}

TEST(CubePrimitive, TwentyFourVerticesFacingOutwardWithFullUVSquares) {
    const Mesh& cube = *Primitives::CubeMesh();
    // Six faces of four corners each: corners are not shared between faces, because each face
    // needs its own normal and uv.
    ASSERT_EQ(cube.VertexCount(), 24);
    EXPECT_EQ(cube.TriangleCount(), 12);
    ASSERT_EQ(cube.UVs().size(), 24u);
    ExpectNear(cube.GetBounds().Size(), {1, 1, 1});
    const auto& v = cube.Vertices();
    const auto& t = cube.Triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        // The cube is centred on the origin, so a triangle's centre doubles as its outward
        // direction. A positive dot product means the winding faces out, and the second check ties
        // the stored normal to that winding.
        const Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        const Vec3 centre = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
        EXPECT_GT(glm::dot(face, centre), 0.0f) << "triangle " << i / 3 << " faces inward";
        EXPECT_GT(glm::dot(face, cube.Normals()[t[i]]), 0.0f);
    }
}
