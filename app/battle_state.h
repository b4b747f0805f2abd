#pragma once
// The battle's read-out as one line of JSON, for the browser tests: the same fields from the web main
// and from the headless run they compare it with.
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "combat/naval_combat.h"

namespace Korvane {

// `more` is added inside the object as it stands (comma-separated fields, or empty).
inline std::string BattleStateJson(const NavalCombat& battle, int frames, std::string_view more = {}) {
    std::string modules;
    for (int i = 0; i < NavalBalance::ModuleCount; ++i)
        modules += fmt::format("{}{}", i ? "," : "", battle.ModuleLevel(static_cast<NavalModule>(i)));
    const engine::Vec3 position = battle.Player() ? battle.Player()->Position() : engine::Vec3(0.0f);
    return fmt::format(
        "{{\"frames\":{},\"stage\":{},\"gold\":{},\"kills\":{},\"hull\":{},\"paused\":{},\"ended\":{},"
        "\"dashCooldown\":{},\"x\":{},\"z\":{},\"modules\":[{}]{}{}}}",
        frames, battle.StageNumber(), battle.Gold(), battle.Kills(), battle.Hull(), battle.Paused(),
        battle.Ended(), battle.DashCooldown(), position.x, position.z, modules, more.empty() ? "" : ",",
        more);
}

}  // namespace Korvane
