// The look of every cannonball: one procedural shell mesh per ammunition grade, the styling of a
// launched shell by grade and side, and the colour of the player's weapon.
#include <algorithm>
#include <cmath>
#include <string>

#include "combat/naval_combat.h"
#include "engine/core/scene_object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/prepared_draws.h"

namespace Korvane {

namespace {

constexpr int AmmoGrades = 5;
constexpr int ProfileRings = 7;

// Radii from the rear ring to the front ring. Grade 2 alone is full at the rear and tapered at the front.
constexpr std::array<std::array<float, ProfileRings>, AmmoGrades> ShellProfiles = {{
    {0.0f, 0.5f, 0.86f, 1.0f, 0.86f, 0.5f, 0.0f},
    {0.0f, 0.6f, 0.85f, 0.85f, 0.72f, 0.42f, 0.0f},
    {0.0f, 0.5f, 0.9f, 1.0f, 0.9f, 0.5f, 0.0f},
    {0.0f, 0.45f, 0.85f, 1.0f, 0.85f, 0.45f, 0.0f},
    {0.0f, 0.35f, 0.85f, 1.0f, 0.85f, 0.35f, 0.0f},
}};

constexpr std::array<engine::Color, AmmoGrades> HostileTrailColors = {{
    {0.8f, 0.43f, 0.22f, 1.0f},
    {1.0f, 0.34f, 0.07f, 1.0f},
    {0.95f, 0.24f, 0.52f, 1.0f},
    {0.72f, 0.3f, 1.0f, 1.0f},
    {1.0f, 0.12f, 0.06f, 1.0f},
}};

constexpr engine::Color CoilBlue{0.25f, 0.85f, 1.0f, 1.0f};
constexpr engine::Color BlastOrange{1.0f, 0.37f, 0.075f, 1.0f};
constexpr engine::Color Bronze{0.8f, 0.72f, 0.52f, 1.0f};
constexpr engine::Color GoldShell{1.0f, 0.9f, 0.54f, 1.0f};

// Grade 4 carries four raised ribs; grade 5 is an eight-pointed star in cross-section.
float VertexFactor(int grade, int j) {
    if (grade == 4) return j % 3 == 0 && j < 10 ? 1.23f : 1.0f;
    if (grade == 5) return j % 2 == 0 ? 1.0f : 0.65f;
    return 1.0f;
}

}  // namespace

std::shared_ptr<engine::Mesh> NavalCombat::AmmoMesh(int grade) {
    const auto& profile = ShellProfiles[static_cast<size_t>(grade - 1)];
    const int n = grade == 5 ? 16 : 10;
    std::vector<engine::Vec3> vertices;
    vertices.reserve(static_cast<size_t>(ProfileRings * (n + 1)));
    for (int i = 0; i < ProfileRings; ++i) {
        const float z = -1.0f + 2.0f * static_cast<float>(i) / 6.0f;
        const float r = profile[static_cast<size_t>(i)];
        for (int j = 0; j <= n; ++j) {
            const float theta = 2.0f * engine::Pi * static_cast<float>(j) / static_cast<float>(n);
            const float f = VertexFactor(grade, j);
            vertices.emplace_back(std::cos(theta) * r * f, std::sin(theta) * r * f, z);
        }
    }
    std::vector<std::uint32_t> triangles;
    triangles.reserve(static_cast<size_t>((ProfileRings - 1) * n * 6));
    for (int i = 1; i < ProfileRings; ++i) {
        const auto c = static_cast<std::uint32_t>(i * (n + 1));
        const auto p = static_cast<std::uint32_t>((i - 1) * (n + 1));
        for (std::uint32_t j = 1; j <= static_cast<std::uint32_t>(n); ++j)
            triangles.insert(triangles.end(), {c + j, c + j - 1, p + j - 1, c + j, p + j - 1, p + j});
    }
    auto mesh = engine::Mesh::Create("Cannon ammunition grade " + std::to_string(grade));
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles), 0);
    mesh->RecalculateNormals();
    return mesh;
}

// A grade's shell is first drawn when a ship of that grade first fires, in the middle of the fight:
// named here, with each material it can fly with, it is ready to draw from the battle's first frame.
void NavalCombat::BuildAmmoMeshes() {
    auto& prepared = Object().AddComponent<engine::PreparedDraws>();
    for (int grade = 1; grade <= AmmoGrades; ++grade) {
        const auto slot = static_cast<size_t>(grade - 1);
        ammoMeshes[slot] = AmmoMesh(grade);
        prepared.Add(ammoMeshes[slot], content->fire);
        for (const auto* materials : {&content->playerAmmo, &content->enemyAmmo})
            if (materials->size() == AmmoGrades) prepared.Add(ammoMeshes[slot], (*materials)[slot]);
    }
}

void NavalCombat::StyleShot(Shot& shot, int grade, bool hostile) {
    const int g = std::clamp(grade, 1, AmmoGrades);
    const auto slot = static_cast<size_t>(g - 1);
    shot.filter->SetSharedMesh(ammoMeshes[slot]);
    // An incomplete set would mix graded and plain shells, so the launch material stays instead.
    const auto& materials = hostile ? content->enemyAmmo : content->playerAmmo;
    if (materials.size() == AmmoGrades) shot.renderer->SetSharedMaterial(materials[slot]);

    const float s = 0.15f + 0.035f * static_cast<float>(g);
    const float length = grade < 2 ? 1.0f : grade == 2 ? 1.35f : 1.2f;
    shot.root->SetLocalScale({s, s, s * length});

    const engine::Color color = hostile ? HostileTrailColors[slot] : WeaponColor();
    shot.trail->SetStartColor(color);
    shot.trail->SetEndColor(color.WithAlpha(0.0f));
    shot.trail->SetStartWidth(0.045f + 0.018f * static_cast<float>(g));
}

void NavalCombat::StyleEnemyShot(Shot* shot, const Enemy& enemy) {
    if (shot) StyleShot(*shot, enemy.grade, true);
}

engine::Color NavalCombat::WeaponColor() const {
    for (NavalTactic tactic : {NavalTactic::Frost, NavalTactic::Storm, NavalTactic::Fire})
        if (TacticRank(tactic) >= 1) return TacticColor(tactic);
    if (ModuleLevel(NavalModule::Coil) >= 5) return CoilBlue;
    if (ModuleLevel(NavalModule::Blast) >= 5) return BlastOrange;
    return ProjectileGrade() < 4 ? Bronze : GoldShell;
}

}  // namespace Korvane
