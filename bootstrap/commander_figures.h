#pragma once
// The six enemy commanders, one per region, as head-and-shoulders figures for the portrait studio:
// facing +z, shoulders about 1.2 m up and the face about 1.95 m up, so the studio camera (1.55 m up,
// 4.6 m out, looking at 1.45 m) frames the bust.
#include "bootstrap/mesh_kit.h"

#include <string>
#include <vector>

namespace Korvane::Bootstrap {

enum class Headgear { CrestedHelmet, HornedHelmet, DemonHelm, TallHat, SerpentHood, GhostHood };
enum class FacialHair { None, Beard, Moustache };

struct CommanderDesign {
    std::string name;
    Finish skin;
    Finish hair;
    Finish armour;
    Finish accent;
    Finish eyes;
    Headgear headgear;
    FacialHair facialHair = FacialHair::None;
    bool eyePatch = false;
};

// Region order: 0 .. 5.
std::vector<CommanderDesign> CommanderDesigns();
Model BuildCommander(const CommanderDesign& design);

}  // namespace Korvane::Bootstrap
