#include "engine/assets/gltf_node_tree.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/gltf_accessor.h"

namespace engine {

void CheckNodeForest(const tinygltf::Model& gltf, int scene) {
    const std::size_t count = gltf.nodes.size();
    // By index: a name is the file's own text and could be anything.
    const auto name = [](std::size_t node) { return "node " + std::to_string(node); };
    // Indices past the table are skipped when the model is built, so they place nothing here either.
    std::vector<bool> placed(count, false);
    std::vector<bool> child(count, false);
    const auto place = [&](int node, bool asChild) {
        if (node < 0 || static_cast<std::size_t>(node) >= count) return;
        const auto at = static_cast<std::size_t>(node);
        if (placed[at]) throw BrokenGltf(name(at) + " hangs in two places in the node tree");
        placed[at] = true;
        child[at] = asChild;
    };
    for (const tinygltf::Node& node : gltf.nodes)
        for (int below : node.children) place(below, true);
    if (scene >= 0 && static_cast<std::size_t>(scene) < gltf.scenes.size())
        for (int top : gltf.scenes[static_cast<std::size_t>(scene)].nodes) place(top, false);

    // With one parent at most, a walk down from the nodes without one meets each node once; the nodes it
    // never meets hang in a cycle.
    std::vector<bool> met(count, false);
    std::vector<std::pair<std::size_t, int>> pending;  // node, its level
    for (std::size_t top = 0; top < count; ++top)
        if (!child[top]) pending.push_back({top, 1});
    while (!pending.empty()) {
        const auto [node, level] = pending.back();
        pending.pop_back();
        met[node] = true;
        if (level > DeepestModelNode)
            throw BrokenGltf(name(node) + " lies deeper than " + std::to_string(DeepestModelNode) +
                             " levels in the node tree");
        for (int below : gltf.nodes[node].children)
            if (below >= 0 && static_cast<std::size_t>(below) < count)
                pending.push_back({static_cast<std::size_t>(below), level + 1});
    }
    for (std::size_t node = 0; node < count; ++node)
        if (!met[node]) throw BrokenGltf(name(node) + " lies in a cycle of the node tree");
}

}  // namespace engine
