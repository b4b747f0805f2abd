// A program of its own: the shader registry lives for the whole process, and nothing in this one
// registers the game's smoke shader, so the effects meet a registry without it.
#include <gtest/gtest.h>

#include "effects/effects_scene.h"
#include "effects/powder_smoke_shader.h"

namespace Korvane {
namespace {

TEST(SmokeShaderFallback, PuffsDrawWithTheEngineUnlitTransparentShaderWhenTheSmokeShaderIsMissing) {
    EffectsScene scene;
    const auto& smoke = NavalCombatEffectsTestAccess::SmokeMaterial(*scene.effects);
    ASSERT_TRUE(smoke);
    ASSERT_TRUE(smoke->GetShader());
    EXPECT_EQ(smoke->GetShader()->Name(), engine::EngineShaders::UnlitTransparent);
    // The fallback culls back faces by default, and the camera-facing quads show it their back.
    EXPECT_EQ(smoke->GetFloat("_Cull"), 0.0f);
    EXPECT_TRUE(smoke->HasFloat("_Cull"));
    for (const auto& puff : scene.Puffs()) EXPECT_EQ(puff.renderer->SharedMaterial(), smoke);
}

}  // namespace
}  // namespace Korvane
