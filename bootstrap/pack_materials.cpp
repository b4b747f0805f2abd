#include "bootstrap/pack_materials.h"

#include <string>

namespace Korvane::Bootstrap {
namespace {

// Shots and debris glow on their own, so they stay bright in any region's light.
MaterialEntry Glowing(std::string name, glm::vec4 color) {
    return {std::move(name), kUnlitOpaque, {{"_BaseColor", color}}, {}, {}, {}, {}};
}

MaterialEntry Lit(std::string name, glm::vec4 color, float smoothness) {
    return {
        std::move(name), kStandardLit, {{"_BaseColor", color}}, {{"_Smoothness", smoothness}}, {}, {}, {}};
}

}  // namespace

// The first region's water; every stage copies it and sets its own colours.
MaterialEntry OceanMaterial() {
    const glm::vec4 water(0.012f, 0.078f, 0.105f, 1.0f);
    return {"Ocean",
            kWater,
            {{"_BaseColor", water}, {"_CrestColor", water * 1.5f + glm::vec4(0.009f, 0.025f, 0.026f, 1.0f)}},
            {{"_Smoothness", 0.66f}},
            {},
            {},
            {}};
}

MaterialEntry FoamMaterial() {
    return Glowing("Dash foam", {0.86f, 0.95f, 1.0f, 1.0f});
}
MaterialEntry GoldMaterial() {
    return Lit("Gold debris", {1.0f, 0.78f, 0.26f, 1.0f}, 0.8f);
}
MaterialEntry FireMaterial() {
    return Glowing("Fire shot", {1.0f, 0.52f, 0.16f, 1.0f});
}
MaterialEntry LightningMaterial() {
    return Glowing("Lightning shot", {0.55f, 0.9f, 1.0f, 1.0f});
}
MaterialEntry HostileMaterial() {
    return Glowing("Hostile shot", {1.0f, 0.24f, 0.1f, 1.0f});
}

// White, so a line shows exactly its own vertex colours, alpha included.
MaterialEntry GlowMaterial() {
    return {"Glow line", kUnlitTransparent, {{"_BaseColor", glm::vec4(1.0f)}}, {}, {}, {}, {}};
}

// The flash quads are turned to face the camera, which shows the camera their back: draw both faces.
MaterialEntry FlareMaterial(const TextureRef& softDisc) {
    return {"Flare",
            kUnlitAdditive,
            {{"_BaseColor", glm::vec4(1.0f)}},
            {{"_Cull", 0.0f}},
            {{"_BaseMap", softDisc}},
            {},
            {}};
}

// Iron, bronze and steel shot, then the glowing rounds of the higher grades.
std::vector<MaterialEntry> PlayerAmmoMaterials() {
    return {Lit("Player ammunition grade 1", {0.32f, 0.3f, 0.28f, 1.0f}, 0.5f),
            Lit("Player ammunition grade 2", {0.74f, 0.52f, 0.26f, 1.0f}, 0.65f),
            Lit("Player ammunition grade 3", {0.66f, 0.7f, 0.76f, 1.0f}, 0.75f),
            Glowing("Player ammunition grade 4", {1.0f, 0.86f, 0.46f, 1.0f}),
            Glowing("Player ammunition grade 5", {1.0f, 0.96f, 0.8f, 1.0f})};
}

// The hostile trail colours of each grade, so a shell matches its trail.
std::vector<MaterialEntry> EnemyAmmoMaterials() {
    return {Glowing("Enemy ammunition grade 1", {0.8f, 0.43f, 0.22f, 1.0f}),
            Glowing("Enemy ammunition grade 2", {1.0f, 0.34f, 0.07f, 1.0f}),
            Glowing("Enemy ammunition grade 3", {0.95f, 0.24f, 0.52f, 1.0f}),
            Glowing("Enemy ammunition grade 4", {0.72f, 0.3f, 1.0f, 1.0f}),
            Glowing("Enemy ammunition grade 5", {1.0f, 0.12f, 0.06f, 1.0f})};
}

}  // namespace Korvane::Bootstrap
