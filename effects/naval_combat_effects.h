#pragma once
// The short-lived world-space effects of a battle: rings on the water, camera-facing flashes, lightning
// bolts and puffs of powder smoke or spray. Four fixed pools of ready-made objects are built once and
// handed out in strict rotation, so emitting never allocates. Nothing advances an effect but Tick, which
// the combat step calls: effects stand still whenever combat does (pause, workshop, cinematics).
#include <array>
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "rules/naval_content.h"

namespace Korvane {

class NavalCombatEffects final : public engine::Component {
public:
    // Pool records. Each belongs to one child object of the effects object and lives as long as it; an
    // entry is in use exactly while its object is active.
    struct RingFx {
        engine::Transform* root = nullptr;
        engine::LineRenderer* line = nullptr;
        engine::Color tint;
        float age = 0.0f;
        float duration = 0.0f;
        float from = 0.0f;
        float to = 0.0f;
    };
    // What flashes and puffs share: a camera-facing quad tinted through its renderer's property block.
    struct QuadFx {
        engine::Transform* root = nullptr;
        engine::MeshRenderer* renderer = nullptr;
        engine::Color tint;
        float age = 0.0f;
        float duration = 0.0f;
        float size = 0.0f;
    };
    struct FlareFx : QuadFx {};
    struct BoltFx {
        engine::LineRenderer* line = nullptr;
        float age = 0.0f;
    };
    struct PuffFx : QuadFx {
        engine::Vec3 velocity{0.0f};
        float stretch = 1.0f;
    };

    static constexpr float BoltSeconds = 0.16f;

    // Builds every pool entry, inactive, with the catalogue's glow (rings, bolts) and flare (flashes)
    // materials. Called once, before any emitter; emitters and Tick do nothing until then.
    void Initialize(const NavalContent& content, engine::Camera* camera);

    void Ring(engine::Vec3 center, engine::Color tint, float from, float to, float duration);
    void Flash(engine::Vec3 point, engine::Color tint, float size, float duration);
    void Impact(engine::Vec3 point, engine::Color tint, float size);
    void Muzzle(engine::Vec3 point, engine::Vec3 direction, float calibre);
    void Splash(engine::Vec3 point, float size);
    void Bolt(engine::Vec3 from, engine::Vec3 to);
    // Advances every active effect by the combat step's time and retires those at the end of their life.
    void Tick(float dt);

protected:
    void OnDestroy() override;

private:
    friend struct NavalCombatEffectsTestAccess;

    void Puff(engine::Vec3 point, engine::Vec3 velocity, engine::Color tint, float size, float duration,
              float stretch);
    engine::LineRenderer& MakeLine(std::string name, std::shared_ptr<engine::Material> material, int count);
    engine::MeshRenderer& MakeQuad(std::string name, std::shared_ptr<engine::Material> material);

    std::array<RingFx, 64> rings;
    std::array<FlareFx, 64> flares;
    std::array<BoltFx, 24> bolts;
    std::array<PuffFx, 96> puffs;
    std::shared_ptr<engine::Material> smokeMaterial;
    // The next slot of each pool, kept below the pool's length so it can never overflow.
    int ringCursor = 0;
    int flareCursor = 0;
    int boltCursor = 0;
    int puffCursor = 0;
    engine::Handle<engine::Camera> view;
    std::shared_ptr<engine::Mesh> quad;
    bool initialized = false;
};

}  // namespace Korvane
