#pragma once
// A model's nodes are instantiated by walking down from its top nodes, one scene object per node, so
// they must form a forest: each node in one place (under one parent, or at the top of the scene), no
// cycles, and no deeper than a ship's parts need, which also bounds the walk's recursion.
#include <tiny_gltf.h>

namespace engine {

// The most levels a model's node tree may have, counting its top node.
inline constexpr int DeepestModelNode = 64;

// Throws BrokenGltf, naming a node, when the nodes of the file and the top nodes of the scene it shows
// are not such a forest.
void CheckNodeForest(const tinygltf::Model& gltf, int scene);

}  // namespace engine
