/*
 * Turns a model's node tree into scene objects, depth first. Instantiate picks the root and checks
 * the top indices; InstantiateNode then builds one node and calls itself for the children, whose
 * indices it checks first, because it reads its own node unchecked. Child and top indices out of
 * range are skipped.
 */
#include "engine/render/model.h"

#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

namespace {
SceneObject& InstantiateNode(Scene& scene, const Model& model, int index, Transform* parent) {
    const ModelNode& node = model.nodes[static_cast<size_t>(index)];
    SceneObject& object = scene.CreateObject(node.name, parent);
    Transform& t = object.GetTransform();
    t.SetLocalPosition(node.position);
    t.SetLocalRotation(node.rotation);
    t.SetLocalScale(node.scale);
    if (node.mesh >= 0 && node.mesh < static_cast<int>(model.meshes.size())) {
        object.AddComponent<MeshFilter>().SetSharedMesh(model.meshes[static_cast<size_t>(node.mesh)]);
        std::vector<std::shared_ptr<Material>> materials;
        // A bad index gets the default material instead of being skipped, so later ones keep their
        // sub-mesh: with two materials, {0, 9, 1} gives first, default, second.
        for (int m : node.materials)
            materials.push_back(m >= 0 && m < static_cast<int>(model.materials.size())
                                    ? model.materials[static_cast<size_t>(m)]
                                    : Material::Default());
        object.AddComponent<MeshRenderer>().SetSharedMaterials(std::move(materials));
    }
    for (int child : node.children)
        if (child >= 0 && child < static_cast<int>(model.nodes.size()))
            InstantiateNode(scene, model, child, &t);
    return object;
}
}  // namespace

SceneObject& Instantiate(Scene& scene, const Model& model, Transform* parent) {
    // A single top node with an index out of range falls through to the holder object, which then
    // stays empty.
    if (model.roots.size() == 1 && model.roots.front() >= 0 &&
        model.roots.front() < static_cast<int>(model.nodes.size()))
        return InstantiateNode(scene, model, model.roots.front(), parent);
    SceneObject& root = scene.CreateObject(model.name, parent);
    for (int top : model.roots)
        if (top >= 0 && top < static_cast<int>(model.nodes.size()))
            InstantiateNode(scene, model, top, &root.GetTransform());
    return root;
}

}  // namespace engine
