// The world owns the materials and meshes it made: when it goes, with a scene reload or on its own, they
// go with it, so a battle played again and again does not pile them up.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "stage_world.h"

namespace Korvane {
namespace {

using Access = NavalWorldTestAccess;

// The process-wide assets (the pack's, the shared cube, the default material) are made before counting.
void MakeLastingAssets() {
    ContentPack();
    engine::Primitives::CubeMesh();
    engine::Material::Default();
}

struct LiveAssets {
    int meshes = engine::Mesh::LiveCount();
    int materials = engine::Material::LiveCount();
};

TEST(StageWorldLifetime, EveryReloadFreesWhatTheLastWorldMade) {
    MakeLastingAssets();
    const LiveAssets before;
    // The sea here is the engine's shared cube: only the world makes assets.
    StageWorldRun run(1, ContentPack(), {true, false, true});
    // Eight islands with a forest of two meshes each, and three villages of three roofs.
    ASSERT_EQ(Access::Meshes(run.World()).size(), 8u + 16u + 9u);
    ASSERT_EQ(Access::Owned(run.World()).size(), 10u);
    const LiveAssets built;
    EXPECT_EQ(built.meshes, before.meshes + 33);
    EXPECT_EQ(built.materials, before.materials + 10);

    for (const int stage : {1, 6, 26, 0}) {
        SCOPED_TRACE(testing::Message() << "reload into stage " << stage);
        const auto meshes = Access::Meshes(run.World());
        const auto materials = Access::Owned(run.World());
        run.stage = stage;
        engine::SceneManager::ReloadActiveScene();
        run.driver.Step(0.0f);
        for (const auto& mesh : meshes) EXPECT_FALSE(engine::Alive(mesh)) << mesh->Name();
        for (const auto& material : materials) EXPECT_FALSE(engine::Alive(material)) << material->Name();
        if (stage == 0) break;
        const LiveAssets now;
        EXPECT_EQ(now.meshes, before.meshes + static_cast<int>(Access::Meshes(run.World()).size()));
        EXPECT_EQ(now.materials, before.materials + 10);
    }
    const LiveAssets after;
    EXPECT_EQ(after.meshes, before.meshes);
    EXPECT_EQ(after.materials, before.materials);
}

TEST(StageWorldLifetime, DestroyingTheWorldsObjectTakesTheCoastAndItsAssets) {
    MakeLastingAssets();
    const LiveAssets before;
    StageWorldRun run(11, ContentPack(), {true, false, true});
    run.Scene().Destroy(run.World().Object());
    run.driver.Step(0.0f);
    const LiveAssets after;
    EXPECT_EQ(after.meshes, before.meshes);
    EXPECT_EQ(after.materials, before.materials);
    EXPECT_EQ(run.Count("Coastal Island 0"), 0);
    EXPECT_EQ(run.Count("Coastal village house"), 0);
    EXPECT_EQ(run.Scene().ObjectCount(), 1);  // the sun
}

}  // namespace
}  // namespace Korvane
