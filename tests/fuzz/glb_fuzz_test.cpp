// A model of the pack, damaged a few hundred fixed ways in its bytes and in its JSON: the loader refuses
// it with its one line or loads a model whose every index stays inside its tables, never reading past
// the bytes it was given.
#include <gtest/gtest.h>

#include "../engine/assets/glb_fixture.h"
#include "engine/assets/model_loader.h"
#include "engine/core/log.h"
#include "mutations.h"

using namespace engine;
using namespace engine::testing;

namespace {
void ExpectRefusedOrWhole(const Bytes& glb) {
    LogCapture log;
    const auto model = LoadModelFromBytes(glb, "raider.glb");
    if (!model) {
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
        return;
    }
    for (const auto& mesh : model->meshes)
        for (int s = 0; s < mesh->SubMeshCount(); ++s)
            for (std::uint32_t corner : mesh->Triangles(s)) ASSERT_LT(corner, mesh->Vertices().size());
    const auto inNodes = [&](int node) {
        return node >= 0 && static_cast<size_t>(node) < model->nodes.size();
    };
    for (int top : model->roots) EXPECT_TRUE(inNodes(top));
    for (const ModelNode& node : model->nodes)
        for (int child : node.children) EXPECT_TRUE(inNodes(child));
}

constexpr std::uint64_t Cases = 300;
}  // namespace

TEST(GlbFuzz, DamagedBytesAreRefusedOrLoadWhole) {
    const Bytes original = BuiltPackFile("models/raider.glb");
    ASSERT_FALSE(original.empty());
    for (std::uint64_t seed = 0; seed < Cases; ++seed) {
        Mutator mutator(seed);
        Bytes damaged = mutator.Damage(original);
        // A file whose length disagrees with its header is refused at once; in half the cases the header
        // is mended, so the damage reaches the chunks and the buffer behind them.
        if (seed % 2 == 1 && damaged.size() >= 12)
            for (size_t i = 0; i < 4; ++i)
                damaged[8 + i] = static_cast<unsigned char>(damaged.size() >> (8 * i));
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + mutator.Said());
        ExpectRefusedOrWhole(damaged);
    }
}

TEST(GlbFuzz, DamagedJsonIsRefusedOrLoadsWhole) {
    const GlbChunks original = SplitGlb(BuiltPackFile("models/raider.glb"));
    ASSERT_FALSE(original.json.empty());
    for (std::uint64_t seed = 0; seed < Cases; ++seed) {
        Mutator mutator(seed);
        GlbChunks damaged = original;
        damaged.json = mutator.Damage(original.json);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + mutator.Said());
        ExpectRefusedOrWhole(JoinGlb(damaged));
    }
}
