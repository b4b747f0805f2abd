#pragma once
// The coast's cliff outcrop: a faceted basalt wall with a mossy top. Its base sits a little below the
// waterline and its steep face looks along +z, out to sea, as the world places it at an island's rim.
#include "bootstrap/mesh_kit.h"

namespace Korvane::Bootstrap {

Model BuildCoastCliff();

}  // namespace Korvane::Bootstrap
