// The stage's scenery from its record: the coast materials, the water and the sun of the region, the
// island layout, the shore foam pulse and the clean-up of everything the world made.
#include <cmath>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "rules/naval_content.h"
#include "world/coastal_rock_shader.h"
#include "world/naval_world.h"
#include "world/naval_world_regions.h"

namespace Korvane {

using engine::Color;
using engine::Vec3;

namespace {

// Mat gives this value to each material it makes, while BuildWater sets WaterSmoothness on its own
// copy.
constexpr float LitSmoothness = 0.22f;
constexpr float WaterSmoothness = 0.66f;
constexpr Color SandColor{0.68f, 0.56f, 0.35f, 1.0f};
constexpr Color TimberColor{0.31f, 0.2f, 0.11f, 1.0f};
constexpr Color RoofColor{0.33f, 0.19f, 0.13f, 1.0f};
constexpr Color PlasterColor{0.73f, 0.69f, 0.54f, 1.0f};
constexpr Color BarkColor{0.22f, 0.15f, 0.1f, 1.0f};
// The textured tints replace the plain ones only when the pack brings the matching pine texture.
// Equal channels here add no hue of their own to the bark.
constexpr Color TexturedBarkColor{0.68f, 0.68f, 0.68f, 1.0f};
constexpr Color CanopyColor{0.14f, 0.29f, 0.18f, 1.0f};
constexpr Color TexturedCanopyColor{0.35f, 0.5f, 0.35f, 1.0f};

// The coast's detail maps are brightness factors around 0.5, not colours: read as stored, they keep the
// tint's brightness on average.
void MarkAsData(const NavalContent::TextureAsset& texture) {
    // The cast gives null both for a texture the pack lacks and for one that is not a plain 2D
    // image, so either is skipped. The setting lands on the pack's shared texture itself, not on a
    // copy.
    if (auto* image = dynamic_cast<engine::Texture2D*>(texture.get()))
        image->SetColorSpace(engine::ColorSpace::Linear);
}

}  // namespace

// Registers the new material in owned, which is what gets it destroyed in OnDestroy. Materials
// copied from the pack bypass this method, so their makers have to push them into owned
// themselves.
NavalWorld::MaterialPtr NavalWorld::Mat(const std::string& name, Color color) {
    auto material = engine::Material::Create(engine::Shader::Find(engine::EngineShaders::StandardLit), name);
    material->SetEnableInstancing(true);
    material->SetColor("_BaseColor", color);
    material->SetFloat("_Smoothness", LitSmoothness);
    owned.push_back(material);
    return material;
}

// Needs the generator that Build creates first. Each call moves the sequence on, so adding,
// dropping or reordering one draw changes every later island of the stage.
float NavalWorld::Draw() {
    return static_cast<float>(rng->NextDouble());
}

// The order matters: the steps read the stage record and the generator, the islands use the
// materials, and the signature counts the islands, so it comes last.
void NavalWorld::Build(const NavalStage& record, const NavalContent& content) {
    stage.emplace(record);
    rng.emplace(record.Seed);
    BuildMaterials(content);
    BuildWater(content);
    LightTheStage();
    BuildLayout(content);
    layoutSignature = std::to_string(record.Style) + ":" + std::to_string(record.Seed) + ":" +
                      std::to_string(IslandCount());
}

void NavalWorld::BuildMaterials(const NavalContent& content) {
    const RegionLook& look = Region(stage->Style);
    rock = Mat("Coastal basalt", look.rock);
    sand = Mat("Wet sand", SandColor);
    grass = Mat("Coastal ridge", look.grass);
    wood = Mat("Pier timber", TimberColor);

    const auto coastShader = CoastalRockShader();
    // The coast shader reads the same _BaseColor and _Smoothness names that Mat has filled in, so
    // the swap relies on those values staying with the material.
    for (const MaterialPtr& surface : {grass, sand, rock}) surface->SetShader(coastShader);
    rock->SetFloat("_SurfaceMode", 0.0f);
    // The shader's sand branch samples no detail texture, so sand gets neither a texture nor a
    // scale below.
    sand->SetFloat("_SurfaceMode", 1.0f);
    grass->SetFloat("_SurfaceMode", 2.0f);
    MarkAsData(content.coastRockTexture);
    MarkAsData(content.coastGrassTexture);
    rock->SetTexture("_DetailTex", content.coastRockTexture);
    grass->SetTexture("_DetailTex", content.coastGrassTexture);
    // Repeats per metre: 0.23 spreads one rock tile over about 4.3 m, and 0.36 one grass tile over
    // about 2.8 m.
    rock->SetFloat("_TextureScale", 0.23f);
    grass->SetFloat("_TextureScale", 0.36f);

    roof = Mat("Clay and tile roofs", RoofColor);
    wall = Mat("Village plaster", PlasterColor);
    trunk = Mat("Pine bark", BarkColor);
    leaf = Mat("Pine canopy", CanopyColor);
    if (content.pineBarkTexture) {
        trunk->SetTexture("_BaseMap", content.pineBarkTexture);
        trunk->SetColor("_BaseColor", TexturedBarkColor);
    }
    // Without this texture the boughs stay plain opaque blades. With it, the alpha cutoff cuts the
    // needles out of each rectangle.
    if (content.pineNeedleTexture) {
        leaf->SetTexture("_BaseMap", content.pineNeedleTexture);
        leaf->SetColor("_BaseColor", TexturedCanopyColor);
        leaf->SetFloat("_AlphaClip", 1.0f);
        leaf->SetFloat("_Cutoff", 0.38f);
        leaf->EnableKeyword("_ALPHATEST_ON");
        // Each bough blade is a single sheet wound one way, so culling is off to keep its back
        // visible.
        leaf->SetFloat("_Cull", 0.0f);
        leaf->SetFloat("_AlphaToMask", 1.0f);
        leaf->SetRenderQueue(engine::RenderQueue::AlphaTest);
    }

    // A pack without the glow material leaves the foam lines without one: they draw nothing.
    if (content.glow) {
        // A copy, because OnDestroy destroys whatever is in owned; the pack's own material must
        // never be put there.
        foam = engine::Material::Copy(*content.glow);
        foam->SetName("Shore wash");
        owned.push_back(foam);
    }
}

// The water material is made even without an ocean object to show it, so a stage's materials are the
// same whatever the scene holds.
void NavalWorld::BuildWater(const NavalContent& content) {
    // Without a pack material the ocean object keeps the one it already has.
    if (!content.ocean) return;
    const RegionLook& look = Region(stage->Style);
    auto water = engine::Material::Copy(*content.ocean);
    water->SetName("Stage water " + std::to_string(stage->Number));
    owned.push_back(water);
    water->SetColor("_BaseColor", look.water);
    water->SetColor("_CrestColor", CrestColor(look.water));
    water->SetFloat("_Smoothness", WaterSmoothness);
    if (engine::SceneObject* ocean = GetScene().Find("South Coast Ocean"))
        if (auto* renderer = ocean->GetComponent<engine::Renderer>()) renderer->SetSharedMaterial(water);
}

void NavalWorld::LightTheStage() {
    const RegionLook& look = Region(stage->Style);
    if (engine::SceneObject* sun = GetScene().Find("Sun")) {
        if (auto* light = sun->GetComponent<engine::Light>()) {
            light->SetColor(look.sun);
            light->SetIntensity(look.sunIntensity);
            // Five yaws in turn, from -32 to 20 degrees in steps of 13. Stage 7 gives 7 % 5 = 2,
            // so 2 * 13 - 32 = -6.
            const auto yaw = static_cast<float>((stage->Number % 5) * 13 - 32);
            sun->GetTransform().SetRotation(engine::Euler(look.sunPitch, yaw, 0.0f));
        }
    }
    // Set outside the sun check, so the region's ambient light applies even in a scene without a
    // sun.
    engine::RenderSettings::SetAmbientLight(AmbientColor(stage->Style));
}

void NavalWorld::BuildLayout(const NavalContent& content) {
    const int style = stage->Style;
    const auto layout = LayoutPoints(style);
    // Turns the whole layout about the origin in a cycle of five stages: stage 1 by 0, stage 7 by
    // 0.22 rad, about 13 degrees.
    const float phi = static_cast<float>((stage->Number - 1) % 5) * 0.22f;
    const float cosPhi = std::cos(phi);
    const float sinPhi = std::sin(phi);
    for (int i = 0; i < static_cast<int>(layout.size()); ++i) {
        const engine::Vec2 p = layout[static_cast<size_t>(i)];
        // Drawn into named values first, because C++ does not fix the order in which constructor
        // arguments are evaluated.
        const float u1 = Draw();
        const float u2 = Draw();
        const IslandSize size = SizeRule(style, i);
        // A size rule without a radius span takes no draw here, whereas the height always takes
        // one, even for a span of 0.
        const float radius = size.radiusSpan > 0.0f ? size.radius + size.radiusSpan * Draw() : size.radius;
        const float height = size.height + size.heightSpan * Draw();
        // The rotated point is shifted by up to 2 on each axis: u1 = 0.75 moves it by 4 * 0.75 - 2
        // = +1 in x.
        const Vec3 center(p.x * cosPhi - p.y * sinPhi + (4.0f * u1 - 2.0f), 0.0f,
                          p.x * sinPhi + p.y * cosPhi + (4.0f * u2 - 2.0f));
        BuildIsland(center, radius, height, i);
        if (content.coastCliff && i <= 2) BuildScannedCliffs(center, radius, height, content);
        if ((style == 0 || style == 2) && i <= 2) BuildVillage(center, radius, height);
        if (style == 5 && i == 1) BuildBeacon(Vec3(center.x, 0.65f * height, center.z));
    }
    // Two fixed islands, neither rotated nor shifted. Their centres lie about 82 and 81 from the
    // origin, well outside the arena radius of 52. Coming last, they leave the draws of the layout
    // islands untouched.
    BuildIsland(Vec3(-54.0f, 0.0f, 62.0f), 20.0f, style == 4 ? 22.0f : 14.0f, 90);
    BuildIsland(Vec3(48.0f, 0.0f, 65.0f), 19.0f, style == 5 ? 17.0f : 11.0f, 91);
}

void NavalWorld::Update() {
    // The alpha swings between 0.20 and 0.34, one pulse in about 7 seconds. ShoreWashColor's own
    // alpha is the upper end of that range.
    const float alpha = 0.27f + 0.07f * std::sin(0.9f * engine::Time::TimeSinceStart());
    const Color color = ShoreWashColor.WithAlpha(alpha);
    for (const auto& shore : shores) {
        // The handle yields null once its line is gone, so the pulse simply passes over it.
        if (engine::LineRenderer* line = shore.Get()) {
            line->SetStartColor(color);
            line->SetEndColor(color);
        }
    }
}

// Covers the copied water and foam as well as Mat's materials. The Alive test skips whatever has
// already been destroyed.
void NavalWorld::OnDestroy() {
    for (const MaterialPtr& material : owned)
        if (engine::Alive(material)) material->Destroy();
    for (const auto& mesh : meshes)
        if (engine::Alive(mesh)) mesh->Destroy();
}

}  // namespace Korvane
