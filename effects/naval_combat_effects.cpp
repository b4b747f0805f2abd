#include "effects/naval_combat_effects.h"

#include <cstdint>
#include <vector>

#include "effects/powder_smoke_shader.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_filter.h"

namespace Korvane {

using engine::Color;
using engine::Vec3;

namespace {
constexpr float RingHeight = 0.13f;
constexpr int RingPoints = 64;
constexpr int BoltPoints = 7;
constexpr float BoltWidth = 0.17f;
constexpr Color BoltColor{0.45f, 0.9f, 1.0f, 1.0f};
// Flash colours go above 1 so that they read as a glow brighter than anything lit.
constexpr float FlashBoost = 2.5f;
constexpr std::string_view BaseColor = "_BaseColor";

// Fraction of an effect's life that has passed. A life of zero or less ends at the first tick instead
// of dividing by zero.
float LifeFraction(float age, float duration) {
    return duration > 0.0f ? engine::Clamp01(age / duration) : 1.0f;
}

Color Boosted(Color tint, float alpha) {
    return {FlashBoost * tint.r, FlashBoost * tint.g, FlashBoost * tint.b, alpha};
}

engine::SceneObject& ObjectOf(const NavalCombatEffects::RingFx& fx) {
    return fx.root->Object();
}
engine::SceneObject& ObjectOf(const NavalCombatEffects::FlareFx& fx) {
    return fx.root->Object();
}
engine::SceneObject& ObjectOf(const NavalCombatEffects::BoltFx& fx) {
    return fx.line->Object();
}
engine::SceneObject& ObjectOf(const NavalCombatEffects::PuffFx& fx) {
    return fx.root->Object();
}

template <class Fx>
bool Active(const Fx& fx) {
    return ObjectOf(fx).ActiveSelf();
}

// Strict rotation: the entry emitted longest ago is the one taken, busy or not.
template <class Fx, std::size_t N>
Fx& Take(std::array<Fx, N>& pool, int& cursor) {
    Fx& fx = pool[static_cast<std::size_t>(cursor)];
    cursor = (cursor + 1) % static_cast<int>(N);
    ObjectOf(fx).SetActive(true);
    return fx;
}

void SetLineColor(engine::LineRenderer& line, Color color) {
    line.SetStartColor(color);
    line.SetEndColor(color);
}

// Written into the renderer's own block, as it changes every frame of a fade.
void SetBlockColor(engine::MeshRenderer& renderer, Color color) {
    renderer.EditPropertyBlock().SetColor(BaseColor, color);
}

// Flashes and puffs face the battle camera; without one they keep the rotation they have.
void FaceView(engine::Transform& root, const engine::Camera* camera) {
    if (camera) root.SetRotation(camera->GetTransform().Rotation());
}

// Without the game's smoke shader the puffs would draw nothing; the engine's unlit transparent shader
// keeps their colours and fades and loses only the soft round edge.
std::shared_ptr<engine::Shader> SmokeShader() {
    if (auto shader = engine::Shader::Find(PowderSmokeShaderName)) return shader;
    return engine::Shader::Find(engine::EngineShaders::UnlitTransparent);
}

// A flash or puff starts where it is emitted, facing the camera, at age 0.
void Restart(NavalCombatEffects::QuadFx& fx, Vec3 point, Color tint, float size, float duration,
             const engine::Camera* camera) {
    fx.root->SetPosition(point);
    FaceView(*fx.root, camera);
    fx.tint = tint;
    fx.duration = duration;
    fx.size = size;
    fx.age = 0.0f;
}

std::shared_ptr<engine::Mesh> MakeSoftQuad() {
    auto mesh = engine::Mesh::Create("Pooled soft impact quad");
    mesh->SetVertices({{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}});
    mesh->SetUVs({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
    mesh->SetColors(std::vector<Color>(4, Color::White()));
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}
}  // namespace

void NavalCombatEffects::Initialize(const NavalContent& content, engine::Camera* camera) {
    if (initialized) return;
    initialized = true;
    view = camera;
    quad = MakeSoftQuad();
    for (RingFx& ring : rings) {
        engine::LineRenderer& line = MakeLine("Pooled shock ring", content.glow, RingPoints);
        // The line is the unit circle in the object's plane; the object's scale is the ring's radius.
        line.SetUseWorldSpace(false);
        line.SetLoop(true);
        for (int i = 0; i < RingPoints; ++i) {
            const float angle = static_cast<float>(i) * engine::Pi / 32.0f;
            line.SetPosition(i, Vec3(std::sin(angle), 0.0f, std::cos(angle)));
        }
        ring.root = &line.GetTransform();
        ring.line = &line;
    }
    for (FlareFx& flare : flares) {
        engine::MeshRenderer& renderer = MakeQuad("Pooled blast flash", content.flare);
        flare.root = &renderer.GetTransform();
        flare.renderer = &renderer;
    }
    for (BoltFx& bolt : bolts) bolt.line = &MakeLine("Pooled chain lightning", content.glow, BoltPoints);
    smokeMaterial = engine::Material::Create(SmokeShader(), "Powder smoke and spray");
    smokeMaterial->SetEnableInstancing(true);  // the puffs side by side draw together
    // The quads turn with the camera and so show it their back face.
    smokeMaterial->SetFloat("_Cull", 0.0f);
    for (PuffFx& puff : puffs) {
        engine::MeshRenderer& renderer = MakeQuad("Pooled powder smoke and spray", smokeMaterial);
        puff.root = &renderer.GetTransform();
        puff.renderer = &renderer;
    }
}

engine::LineRenderer& NavalCombatEffects::MakeLine(std::string name,
                                                   std::shared_ptr<engine::Material> material, int count) {
    engine::SceneObject& object = GetScene().CreateObject(std::move(name), &GetTransform());
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.SetSharedMaterial(std::move(material));
    line.SetPositionCount(count);
    line.SetShadowCasting(engine::ShadowCastingMode::Off);
    line.SetReceiveShadows(false);
    line.SetNumCapVertices(2);
    object.SetActive(false);
    return line;
}

engine::MeshRenderer& NavalCombatEffects::MakeQuad(std::string name,
                                                   std::shared_ptr<engine::Material> material) {
    engine::SceneObject& object = GetScene().CreateObject(std::move(name), &GetTransform());
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(quad);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    renderer.SetShadowCasting(engine::ShadowCastingMode::Off);
    renderer.SetReceiveShadows(false);
    object.SetActive(false);
    return renderer;
}

void NavalCombatEffects::Ring(Vec3 center, Color tint, float from, float to, float duration) {
    if (!initialized) return;
    RingFx& ring = Take(rings, ringCursor);
    ring.root->SetPosition(Vec3(center.x, RingHeight, center.z));
    ring.root->SetLocalScale(Vec3(from));
    ring.tint = tint;
    ring.from = from;
    ring.to = to;
    ring.duration = duration;
    ring.age = 0.0f;
    ring.line->SetWidthMultiplier(0.09f + 0.012f * to);
    SetLineColor(*ring.line, tint);
}

void NavalCombatEffects::Flash(Vec3 point, Color tint, float size, float duration) {
    if (!initialized) return;
    FlareFx& flare = Take(flares, flareCursor);
    Restart(flare, point, tint, size, duration, view.Get());
    flare.root->SetLocalScale(Vec3(size));
    SetBlockColor(*flare.renderer, Boosted(tint, tint.a));
}

void NavalCombatEffects::Impact(Vec3 point, Color tint, float size) {
    Flash(point + Vec3(0.0f, 0.9f, 0.0f), tint, 3.2f * size, 0.2f);
    Ring(point, tint, 0.3f, 2.3f * size, 0.4f);
}

void NavalCombatEffects::Puff(Vec3 point, Vec3 velocity, Color tint, float size, float duration,
                              float stretch) {
    if (!initialized) return;
    PuffFx& puff = Take(puffs, puffCursor);
    Restart(puff, point, tint, size, duration, view.Get());
    puff.velocity = velocity;
    puff.stretch = stretch;
    puff.root->SetLocalScale(Vec3(size, size * stretch, size));
    SetBlockColor(*puff.renderer, tint);
}

void NavalCombatEffects::Muzzle(Vec3 point, Vec3 direction, float calibre) {
    Flash(point, Color(1.0f, 0.57f, 0.18f, 1.0f), 1.2f * calibre, 0.09f);
    for (int i = 0; i < 3; ++i) {
        const float n = static_cast<float>(i);
        Puff(point + direction * (0.15f * n), direction * (0.6f + 0.25f * n) + Vec3(0.0f, 0.35f, 0.0f),
             Color(0.58f, 0.56f, 0.5f, 0.48f), (0.45f + 0.16f * n) * calibre, 0.4f + 0.05f * n, 1.0f);
    }
}

void NavalCombatEffects::Splash(Vec3 point, float size) {
    Ring(point, Color(0.68f, 0.9f, 1.0f, 0.65f), 0.12f, 1.7f * size, 0.4f);
    // Three tall spray columns side by side along x, the one on the +x side rising fastest.
    for (int i = -1; i <= 1; ++i) {
        const float n = static_cast<float>(i);
        Puff(Vec3(point.x + 0.3f * size * n, 0.14f, point.z), Vec3(0.0f, 1.25f + 0.25f * n, 0.0f),
             Color(0.72f, 0.9f, 0.96f, 0.78f), 0.8f * size, 0.35f, 2.2f);
    }
}

void NavalCombatEffects::Bolt(Vec3 from, Vec3 to) {
    if (!initialized) return;
    BoltFx& bolt = Take(bolts, boltCursor);
    bolt.age = 0.0f;
    bolt.line->SetWidthMultiplier(BoltWidth);
    SetLineColor(*bolt.line, BoltColor);
    for (int k = 0; k < BoltPoints; ++k) {
        const Vec3 straight = from + (to - from) * (static_cast<float>(k) / 6.0f);
        const bool end = k == 0 || k == BoltPoints - 1;
        bolt.line->SetPosition(k, end ? straight : straight + 0.6f * engine::Random::InsideUnitSphere());
    }
}

void NavalCombatEffects::Tick(float dt) {
    if (!initialized) return;
    const engine::Camera* camera = view.Get();
    for (RingFx& ring : rings) {
        if (!Active(ring)) continue;
        ring.age += dt;
        const float t = LifeFraction(ring.age, ring.duration);
        // Quadratic ease-out: the ring shoots out and slows as it fades.
        const float ease = engine::Clamp01(1.0f - (1.0f - t) * (1.0f - t));
        ring.root->SetLocalScale(Vec3(ring.from + ease * (ring.to - ring.from)));
        SetLineColor(*ring.line, ring.tint.WithAlpha((1.0f - t) * ring.tint.a));
        if (t >= 1.0f) ObjectOf(ring).SetActive(false);
    }
    for (FlareFx& flare : flares) {
        if (!Active(flare)) continue;
        flare.age += dt;
        const float t = LifeFraction(flare.age, flare.duration);
        FaceView(*flare.root, camera);
        flare.root->SetLocalScale(Vec3(flare.size * (1.0f + 0.7f * t)));
        SetBlockColor(*flare.renderer, Boosted(flare.tint, (1.0f - t) * flare.tint.a));
        if (t >= 1.0f) ObjectOf(flare).SetActive(false);
    }
    for (BoltFx& bolt : bolts) {
        if (!Active(bolt)) continue;
        bolt.age += dt;
        SetLineColor(*bolt.line, BoltColor.WithAlpha(1.0f - bolt.age / BoltSeconds));
        if (bolt.age >= BoltSeconds) ObjectOf(bolt).SetActive(false);
    }
    for (PuffFx& puff : puffs) {
        if (!Active(puff)) continue;
        puff.age += dt;
        const float t = LifeFraction(puff.age, puff.duration);
        // Straight drift: no gravity or drag on smoke and spray.
        puff.root->SetPosition(puff.root->Position() + puff.velocity * dt);
        FaceView(*puff.root, camera);
        const float s = puff.size * (1.0f + 0.9f * t);
        puff.root->SetLocalScale(Vec3(s, s * puff.stretch, s));
        SetBlockColor(*puff.renderer, puff.tint.WithAlpha((1.0f - t) * puff.tint.a));
        if (t >= 1.0f) ObjectOf(puff).SetActive(false);
    }
}

void NavalCombatEffects::OnDestroy() {
    // The pool objects go with their parent, and the quad with them: they hold its last references.
    if (smokeMaterial) smokeMaterial->Destroy();
}

}  // namespace Korvane
