#pragma once
// The game's icon for the desktop's menus: the player's first ship afloat on a tile of sea, drawn in
// software from the same model the pack carries, so the icon always shows the ship the game starts with.
#include <array>
#include <filesystem>

#include "bootstrap/image_kit.h"
#include "bootstrap/mesh_kit.h"

namespace Korvane::Bootstrap {

// The hicolor theme's sizes the menus pick from; larger screens scale the largest.
inline constexpr std::array<int, 4> kDesktopIconSizes{48, 64, 128, 256};

// A `size` × `size` RGBA image: `ship` seen from above its port bow with its bow to the right, lit
// from above, hidden below the waterline so that it floats, on a rounded tile of sea whose corners
// are transparent.
Image DrawShipIcon(const Model& ship, int size);

// Writes <folder>/hicolor/<N>x<N>/apps/korvane.png for every size, the tree installed under
// share/icons.
void WriteDesktopIcons(const std::filesystem::path& folder);

}  // namespace Korvane::Bootstrap
