#pragma once
// A model asset: a tree of named nodes with local placements, some showing a mesh with one material per
// sub-mesh. Loaded from .glb by engine/assets; instantiating it builds the same tree of scene objects.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Scene;
class SceneObject;
class Transform;

struct ModelNode {
    std::string name;
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
    int mesh = -1;               // index into Model::meshes, or -1
    std::vector<int> materials;  // per sub-mesh, indices into Model::materials
    std::vector<int> children;   // indices into Model::nodes
};

class Model {
public:
    std::string name;
    std::vector<ModelNode> nodes;
    std::vector<int> roots;  // the top nodes, in order
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::shared_ptr<Material>> materials;
};

// Builds the model's object tree under parent (or at the top of the scene) and returns its root: the one
// top node itself, or, when the model has several or none, an object named after the model holding them.
// The instance shares the model's meshes and materials.
SceneObject& Instantiate(Scene& scene, const Model& model, Transform* parent = nullptr);

}  // namespace engine
