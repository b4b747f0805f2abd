#pragma once

// The shared keys of the workshop, the battle tactics and the optional objectives. Their values are
// fixed: saved module levels are keyed by them, the HUD's cards pass them as slot numbers and several
// rules take them modulo 3, so never reorder or renumber them.

namespace Korvane {

enum class NavalModule : int {
    Reload = 0,
    Volley = 1,
    Pierce = 2,
    Blast = 3,
    Coil = 4,
    Armor = 5,
};

enum class NavalTactic : int {
    Fire = 0,
    Storm = 1,
    Broadside = 2,
    Ram = 3,
    Guard = 4,
    Frost = 5,
};

enum class NavalObjective : int {
    Signal = 0,
    Powder = 1,
    Hunter = 2,
};

}  // namespace Korvane
