#pragma once
// The pack's textures. Texture coordinates follow the engine: (0, 0) is the bottom-left of the image.
#include "bootstrap/image_kit.h"

namespace Korvane::Bootstrap {

// Grey detail maps with a mean brightness of 0.5 that tile on both axes; the coast shader multiplies
// them into its region-tinted rock and grass.
Image CoastRockTexture();
Image CoastGrassTexture();

// Pine boughs with alpha, in a 4 x 2 grid of cells, each rooted at its bottom edge and tapering to its
// top: the forest's blades sample the top-left cell (u 0.006..0.238, v 0.55..0.985).
Image PineNeedleAtlas();

// Brown bark with vertical furrows, tiling on both axes.
Image PineBarkTexture();

// A white disc whose alpha falls softly from the centre to nothing at the rim.
Image FlareTexture();

}  // namespace Korvane::Bootstrap
