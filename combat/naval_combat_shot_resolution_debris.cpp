// Debris: a fixed pool of sparks that fly, fall and shrink away.
#include <algorithm>

#include "combat/naval_combat.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"

namespace Korvane {

namespace {

constexpr float SparkGravity = 6.0f;

}  // namespace

// The oldest spark is taken over when all are flying: debris never waits for a free piece.
void NavalCombat::Burst(engine::Vec3 point, int count, const std::shared_ptr<engine::Material>& material,
                        float size) {
    for (int n = 0; n < count; ++n) {
        Spark& spark = sparks[static_cast<size_t>(NextPoolIndex(sparkCursor, SparkPoolSize))];
        spark.root->Object().SetActive(true);
        spark.root->SetPosition(point);
        spark.root->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        const engine::Vec3 r = engine::Random::InsideUnitSphere();
        spark.velocity = r * 4.0f * size + engine::Vec3(0.0f, size, 0.0f);
        spark.life = spark.total = engine::Random::Range(0.25f, 0.65f);
        spark.size = size * engine::Random::Range(0.09f, 0.25f);
        spark.root->SetLocalScale(engine::Vec3(spark.size));
    }
}

void NavalCombat::UpdateSparks(float dt) {
    for (Spark& spark : sparks) {
        if (spark.life <= 0.0f) continue;
        spark.life -= dt;
        spark.root->SetPosition(spark.root->Position() + spark.velocity * dt);
        spark.velocity.y -= SparkGravity * dt;
        spark.root->SetLocalScale(engine::Vec3(spark.size * std::max(0.0f, spark.life / spark.total)));
        if (spark.life <= 0.0f) spark.root->Object().SetActive(false);
    }
}

}  // namespace Korvane
