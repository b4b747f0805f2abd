#pragma once
// Turns a kit model into the bytes of a binary glTF 2.0 file (.glb).
#include "bootstrap/mesh_kit.h"

#include <string>

namespace Korvane::Bootstrap {

// Layout of the file: one scene whose single root node carries the model's name and has one child
// node per part; each child has a mesh of one triangle primitive (POSITION, NORMAL, indices) and one
// material (baseColorFactor, metallicFactor 0, roughnessFactor 1 - smoothness). glTF's axes are
// right-handed with the model's right side on -x, so x is negated and each facet re-wound on the way.
std::string EncodeGlb(const Model& model);

}  // namespace Korvane::Bootstrap
