/*
 * Checks shader lookup, the values a material holds, and the live counts of materials and
 * textures. Shaders are found by name in a static registry. A material reads defaults such as its
 * render queue through the shader it points at, unless it has a value of its own. Tests that share
 * these static registries and counters therefore use a name of their own or compare against a
 * baseline taken at their start.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/texture.h"

using namespace engine;

namespace {
std::shared_ptr<Shader> Lit() {
    return Shader::Find(EngineShaders::StandardLit);
}
}  // namespace

TEST(ShaderRegistry, EngineShadersAreFoundByName) {
    for (std::string_view name :
         {EngineShaders::StandardLit, EngineShaders::UnlitOpaque, EngineShaders::UnlitTransparent,
          EngineShaders::UnlitAdditive, EngineShaders::Water}) {
        auto shader = Shader::Find(name);
        // A null shader ends the test here, because the next line dereferences it.
        ASSERT_TRUE(shader) << name;
        EXPECT_EQ(shader->Name(), name);
    }
    EXPECT_EQ(Shader::Find(EngineShaders::UnlitAdditive)->Definition().blend, BlendMode::Additive);
    EXPECT_EQ(Shader::Find(EngineShaders::UnlitTransparent)->Definition().renderQueue,
              RenderQueue::Transparent);
}

TEST(ShaderRegistry, UnknownNameIsNullWithAWarningNamingIt) {
    // The capture has to exist before the lookup, or the warning would be logged with nothing
    // listening.
    LogCapture log;
    EXPECT_EQ(Shader::Find("Nobody/Wrote This"), nullptr);
    ASSERT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Texts(LogLevel::Warning)[0].find("Nobody/Wrote This"), std::string::npos);
}

TEST(ShaderRegistry, GameShadersRegisterFromOutsideAndReplacingKeepsMaterialsOnIt) {
    ShaderDefinition definition{"Test/Outside", "void main() {}", "void main() {}", 2100, BlendMode::Alpha,
                                false,          CullMode::Off};
    auto shader = Shader::Register(definition);
    auto material = Material::Create(Shader::Find("Test/Outside"));
    EXPECT_EQ(material->GetShader(), shader);
    EXPECT_EQ(material->RenderQueue(), 2100);

    // Registering a name again rewrites the existing shader object and moves its version. The
    // pointer stays the same, so the material made earlier goes from queue 2100 to 3100 without
    // being touched.
    definition.renderQueue = 3100;
    const unsigned before = shader->Version();
    auto again = Shader::Register(definition);
    EXPECT_EQ(again, shader);
    EXPECT_NE(shader->Version(), before);
    EXPECT_EQ(material->RenderQueue(), 3100);
}

TEST(MaterialProperties, UnsetValuesReadAsDefinedDefaults) {
    auto material = Material::Create(Lit(), "plain");
    EXPECT_EQ(material->GetColor("_BaseColor"), Color::White());
    // An unset colour reads as white, so HasColor is what tells it apart from a colour that was
    // set to white.
    EXPECT_FALSE(material->HasColor("_BaseColor"));
    EXPECT_EQ(material->GetFloat("_Smoothness"), 0.0f);
    EXPECT_EQ(material->GetTexture("_BaseMap"), nullptr);
}

TEST(MaterialProperties, CopyCarriesEverythingAndIsIndependent) {
    auto texture = Texture2D::Create(2, 2, "detail");
    auto source = Material::Create(Lit(), "Coastal basalt");
    source->SetColor("_BaseColor", {0.3f, 0.33f, 0.27f, 1.0f});
    source->SetFloat("_Smoothness", 0.22f);
    source->SetTexture("_DetailTex", texture);
    source->EnableKeyword("_ALPHATEST_ON");
    source->SetRenderQueue(2450);
    source->SetEnableInstancing(true);

    auto copy = Material::Copy(*source);
    EXPECT_EQ(copy->Name(), "Coastal basalt");
    EXPECT_EQ(copy->GetShader(), source->GetShader());
    EXPECT_EQ(copy->Properties(), source->Properties());
    EXPECT_TRUE(copy->IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_EQ(copy->RenderQueue(), 2450);
    EXPECT_TRUE(copy->EnableInstancing());

    // Editing the copy and then reading the source shows that the two share neither property
    // values nor keywords.
    copy->SetColor("_BaseColor", Color::Black());
    copy->DisableKeyword("_ALPHATEST_ON");
    EXPECT_EQ(source->GetColor("_BaseColor"), Color(0.3f, 0.33f, 0.27f, 1.0f));
    EXPECT_TRUE(source->IsKeywordEnabled("_ALPHATEST_ON"));
}

TEST(MaterialProperties, ReplacingTheShaderKeepsValuesAndAnExplicitQueue) {
    auto material = Material::Create(Lit(), "Wet sand");
    material->SetColor("_BaseColor", {0.68f, 0.56f, 0.35f, 1.0f});
    material->SetFloat("_Smoothness", 0.22f);
    EXPECT_EQ(material->RenderQueue(), RenderQueue::Geometry);  // the shader's default

    material->SetShader(Shader::Find(EngineShaders::UnlitTransparent));
    EXPECT_EQ(material->GetColor("_BaseColor"), Color(0.68f, 0.56f, 0.35f, 1.0f));
    EXPECT_EQ(material->GetFloat("_Smoothness"), 0.22f);
    EXPECT_EQ(material->RenderQueue(), RenderQueue::Transparent);  // follows the new shader

    // An explicit queue outranks the shader's. 2450 survives the change of shader, and -1 clears
    // it so that the shader's own queue shows again.
    material->SetRenderQueue(2450);
    material->SetShader(Lit());
    EXPECT_EQ(material->RenderQueue(), 2450);
    material->SetRenderQueue(-1);
    EXPECT_EQ(material->RenderQueue(), RenderQueue::Geometry);
}

TEST(AssetLifetime, DestroyedAndFreedAssetsLeaveTheLiveCounts) {
    // The counters are static, so the checks below are differences from these baselines and not
    // absolute numbers.
    const int materials = Material::LiveCount();
    const int textures = Texture::LiveCount();
    {
        auto kept = Material::Create(Lit());
        auto destroyed = Material::Create(Lit());
        auto copied = Material::Copy(*kept);
        auto image = Texture2D::Create(4, 4);
        auto target = RenderTexture::Create(8, 8, 24);
        // Three materials are kept, destroyed and copied. The two textures are image and target,
        // since a render texture counts as a texture too.
        EXPECT_EQ(Material::LiveCount(), materials + 3);
        EXPECT_EQ(Texture::LiveCount(), textures + 2);

        // Destroy lowers the count at once, although the shared_ptr still holds the object. The
        // second call must not lower it again: three become two, not one.
        destroyed->Destroy();
        destroyed->Destroy();  // twice is harmless
        target->Destroy();
        EXPECT_TRUE(destroyed->Destroyed());
        EXPECT_FALSE(Alive(destroyed));
        EXPECT_EQ(Material::LiveCount(), materials + 2);
        EXPECT_EQ(Texture::LiveCount(), textures + 1);
    }
    // Leaving the scope frees the remaining assets. An asset already destroyed must not be
    // subtracted a second time, or the count would end below its baseline.
    EXPECT_EQ(Material::LiveCount(), materials);
    EXPECT_EQ(Texture::LiveCount(), textures);
}
