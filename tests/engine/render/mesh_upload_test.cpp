#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/gles/gl_resources.h"
#include "engine/render/primitives.h"

using namespace engine;
using gles::GlVertex;

namespace {
GlVertex Corner(float x, float y, float normalZ = -1.0f) {
    return {{x, y, 0}, {0, 0, normalZ}, {x, y}, {1, 1, 1, 1}};
}
}  // namespace

// What the GPU is given: vertices equal in every channel, to the bit, become one, and every index that
// named one of them names the one kept; a vertex that differs in any channel stays its own.
TEST(MeshUpload, VerticesAlikeInEveryChannelAreJoined) {
    struct Case {
        const char* what;
        std::vector<GlVertex> vertices;
        std::vector<std::uint32_t> remap;
    };
    GlVertex otherNormal = Corner(0, 0, 1.0f);
    GlVertex otherUV = Corner(0, 0);
    otherUV.uv[1] = 0.5f;
    GlVertex otherColor = Corner(0, 0);
    otherColor.color[3] = 0.5f;
    const Case cases[] = {
        {"a quad listed as two triangles of their own corners",
         {Corner(0, 0), Corner(0, 1), Corner(1, 1), Corner(0, 0), Corner(1, 1), Corner(1, 0)},
         {0, 1, 2, 0, 2, 3}},
        {"one corner, once with another normal, uv or colour",
         {Corner(0, 0), otherNormal, otherUV, otherColor, Corner(0, 0)},
         {0, 1, 2, 3, 0}},
        {"a normal of -0 against +0 (different bits)", {Corner(0, 0, 0.0f), Corner(0, 0, -0.0f)}, {0, 1}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<GlVertex> vertices = c.vertices;
        EXPECT_EQ(gles::WeldVertices(vertices), c.remap) << c.what;
        std::uint32_t kept = 0;
        for (std::uint32_t index : c.remap) kept = std::max(kept, index + 1);
        ASSERT_EQ(vertices.size(), kept) << c.what;
        for (size_t i = 0; i < c.vertices.size(); ++i)
            EXPECT_EQ(std::memcmp(&vertices[c.remap[i]], &c.vertices[i], sizeof(GlVertex)), 0)
                << c.what << " " << i;
    }
}

// The cube's faces each have their own normals and uv squares, so its 24 vertices all stay.
TEST(MeshUpload, FacesWithTheirOwnNormalsKeepTheirCorners) {
    std::vector<GlVertex> vertices;
    gles::AppendVertices(*Primitives::CubeMesh(), Mat4(1.0f), vertices);
    const auto remap = gles::WeldVertices(vertices);
    EXPECT_EQ(vertices.size(), 24u);
    for (std::uint32_t i = 0; i < remap.size(); ++i) EXPECT_EQ(remap[i], i);
}
