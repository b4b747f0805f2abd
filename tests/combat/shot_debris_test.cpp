/*
 * Checks the life of sparks, from the burst that throws them until they vanish. Burst fills pool
 * slots from a cursor onward and gives each spark its place, material, speed, life and size;
 * UpdateSparks then moves, slows and shrinks them. One test scripts the random draws to get exact
 * values, another overwrites them, and the last overfills the pool.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "shot_targets.h"

namespace Korvane {
namespace {

// The random script is shared by the whole process, so it is cleared on every way out of a test.
// Declared before the run, this object is destroyed after it, and the script outlives the battle.
struct ScriptReset {
    ~ScriptReset() { engine::Random::ClearScript(); }
};

TEST(Debris, ABurstThrowsSparksUpAndOutWithARandomLifeAndSize) {
    ScriptReset reset;
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    // Sphere point (0.5, 0, 0.5) from three draws, then the life (0.45 s) and the size factor (0.09).
    engine::Random::Script({0.75f, 0.5f, 0.75f, 0.5f, 0.0f});
    const engine::Vec3 at{1.0f, 2.0f, 3.0f};
    probe.Burst(at, 1, ContentPack()->foam, 2.0f);
    const Spark& spark = probe.Sparks()[0];
    EXPECT_TRUE(spark.root->Object().ActiveSelf());
    EXPECT_EQ(spark.root->Position(), at);
    EXPECT_EQ(spark.root->GetComponent<engine::MeshRenderer>()->SharedMaterial(), ContentPack()->foam);
    EXPECT_FLOAT_EQ(spark.velocity.x, 4.0f);
    // The sphere point has no height here, so these 2 m/s upward come from the burst itself.
    EXPECT_FLOAT_EQ(spark.velocity.y, 2.0f);
    EXPECT_FLOAT_EQ(spark.velocity.z, 4.0f);
    EXPECT_FLOAT_EQ(spark.life, 0.45f);
    EXPECT_FLOAT_EQ(spark.total, 0.45f);
    // The size factor 0.09 times the burst's last argument, 2.
    EXPECT_FLOAT_EQ(spark.size, 0.18f);
    EXPECT_FLOAT_EQ(spark.root->LocalScale().x, 0.18f);
}

TEST(Debris, SparksFlyFallShrinkAndVanish) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    probe.Burst({}, 1, ContentPack()->gold, 1.0f);
    Spark& spark = probe.Sparks()[0];
    // The burst drew random values; fixed ones replace them so that the next steps can be computed
    // by hand.
    spark.velocity = {1.0f, 3.0f, 0.0f};
    spark.life = spark.total = 0.4f;
    spark.size = 0.2f;
    probe.UpdateSparks(0.1f);
    // The move uses the velocity from before this step's fall.
    EXPECT_FLOAT_EQ(spark.root->Position().x, 0.1f);
    EXPECT_FLOAT_EQ(spark.root->Position().y, 0.3f);
    // The fall takes 6 m/s per second: 3 − 6 × 0.1 = 2.4.
    EXPECT_FLOAT_EQ(spark.velocity.y, 2.4f);
    // The scale follows the share of life left: 0.2 × 0.3 / 0.4 = 0.15.
    EXPECT_FLOAT_EQ(spark.root->LocalScale().x, 0.2f * (0.3f / 0.4f));
    // Only 0.3 s of life remain, so this step overshoots to about −0.05; the scale must stop at 0
    // and not turn negative.
    probe.UpdateSparks(0.35f);
    EXPECT_LE(spark.life, 0.0f);
    EXPECT_EQ(spark.root->LocalScale().x, 0.0f);
    EXPECT_FALSE(spark.root->Object().ActiveSelf());
}

TEST(Debris, MoreThanThePoolRecyclesTheOldestFlyingSparks) {
    GunneryRun g;
    NavalCombatProbe probe = g.Probe();
    // Filling every slot brings the cursor back round to 0.
    probe.Burst({}, NavalCombat::SparkPoolSize, ContentPack()->gold, 1.0f);
    EXPECT_EQ(probe.SparkCursor(), 0);
    // Sparks don't wait for a free slot: these two overwrite slots 0 and 1 while the old sparks
    // there are still flying.
    probe.Burst({5.0f, 0.0f, 0.0f}, 2, ContentPack()->fire, 1.0f);
    EXPECT_EQ(probe.Sparks()[0].root->Position().x, 5.0f);
    EXPECT_EQ(probe.Sparks()[1].root->Position().x, 5.0f);
    EXPECT_EQ(probe.Sparks()[2].root->Position().x, 0.0f);
    EXPECT_EQ(probe.SparkCursor(), 2);
}

}  // namespace
}  // namespace Korvane
