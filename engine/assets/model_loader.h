#pragma once
// Models from binary glTF 2.0 (.glb). glTF is right-handed, the engine left-handed: x is mirrored (positions,
// normals, translations; rotations become (x, −y, −z, w)) and each triangle is re-wound, so a model looks
// as authored and its outside stays the front. Each glTF mesh becomes one mesh with a sub-mesh per
// primitive; each glTF material a "Korvane/Standard Lit" material with "_BaseColor" from the base colour
// factor, "_BaseMap" from the base colour texture, "_Smoothness" = 1 − roughness, alpha masking as
// "_ALPHATEST_ON" with "_Cutoff", and double-sided as "_Cull" 0.
#include <memory>
#include <span>
#include <string>

#include "engine/render/model.h"

namespace engine {

// Null, with one error line naming the file, when it is missing, not a regular file inside its folder
// (symlinks followed), larger than the pack's model cap, or not a readable .glb. The model is named
// after the file's stem.
std::shared_ptr<Model> LoadModel(const std::string& path);

// The same from a .glb's bytes, which are untrusted: a damaged or hostile file gives the error line
// naming file and a null model, never a crash or a read outside the bytes. The model opens no other
// file: buffers and images must be embedded.
std::shared_ptr<Model> LoadModelFromBytes(std::span<const unsigned char> glb, const std::string& file);

}  // namespace engine
