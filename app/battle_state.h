#pragma once
// The battle's read-out as one line of JSON, for the browser tests: the same fields from the web main
// and from the headless run they compare it with.
#include <fmt/format.h>

#include <iterator>
#include <string>
#include <string_view>

#include "combat/naval_combat.h"
#include "engine/core/scene.h"

namespace Korvane {

// Every ship afloat, the game's "Raider N" objects that are active, with its position. Floats are
// written in their shortest exact form, so two runs that part by one bit of one coordinate read apart.
inline std::string FleetPositionsJson(const engine::Scene& scene) {
    std::string fleet;
    for (const auto& object : scene.Objects()) {
        if (!object->ActiveInHierarchy() || !object->Name().starts_with("Raider ")) continue;
        const engine::Vec3 at = object->GetTransform().Position();
        fmt::format_to(std::back_inserter(fleet), "{}\"{}\":[{},{},{}]", fleet.empty() ? "" : ",",
                       object->Name(), at.x, at.y, at.z);
    }
    return fleet;
}

// `more` is added inside the object as it stands (comma-separated fields, or empty).
inline std::string BattleStateJson(const NavalCombat& battle, int frames, std::string_view more = {}) {
    std::string modules;
    for (int i = 0; i < NavalBalance::ModuleCount; ++i)
        modules += fmt::format("{}{}", i ? "," : "", battle.ModuleLevel(static_cast<NavalModule>(i)));
    const engine::Vec3 position = battle.Player() ? battle.Player()->Position() : engine::Vec3(0.0f);
    return fmt::format(
        "{{\"frames\":{},\"stage\":{},\"gold\":{},\"kills\":{},\"hull\":{},\"paused\":{},\"ended\":{},"
        "\"cinematic\":{},\"dashCooldown\":{},\"skillCooldown\":{},\"x\":{},\"z\":{},\"modules\":[{}],"
        "\"fleet\":{{{}}}{}{}}}",
        frames, battle.StageNumber(), battle.Gold(), battle.Kills(), battle.Hull(), battle.Paused(),
        battle.Ended(), battle.CinematicActive(), battle.DashCooldown(), battle.SkillCooldown(), position.x,
        position.z, modules, FleetPositionsJson(battle.GetScene()), more.empty() ? "" : ",", more);
}

}  // namespace Korvane
