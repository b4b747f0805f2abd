// The player's ship: its tier model under the root, its steering, dash and skill.
#include "combat/naval_combat.h"
#include "engine/core/scene.h"
#include "engine/render/model.h"

namespace Korvane {

// The root keeps the position and heading; only the model under it changes with the tier.
void NavalCombat::SetShip() {
    if (engine::Transform* old = ship.Get()) {
        old->Object().SetActive(false);
        old->SetParent(nullptr);
        GetScene().Destroy(old->Object());
    }
    const engine::Model& model = *content->playerShips[static_cast<size_t>(tier - 1)];
    engine::Transform& placed = engine::Instantiate(GetScene(), model, player.Get()).GetTransform();
    placed.SetLocalPosition(engine::Vec3(0.0f));
    placed.SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    ship = &placed;
}

// The stick is not wired to the ship yet: it holds its place.
void NavalCombat::SteerShip(float) {}

// Neither manoeuvre is fitted yet: a press changes nothing.
void NavalCombat::Dash() {}
void NavalCombat::Skill() {}

}  // namespace Korvane
