#pragma once
// Ready-made shapes. The unit cube is centred on its object, one unit on each side, with 24 vertices
// (four per face, so each face has its own normals and a full 0..1 texture square) and no collider.
#include <memory>
#include <string>

#include "engine/render/mesh.h"

namespace engine {

class Scene;
class SceneObject;
class Transform;

namespace Primitives {
// The one process-wide cube mesh that every cube object shares; never destroy it.
const std::shared_ptr<Mesh>& CubeMesh();
// A new object with a mesh filter on the cube mesh and a mesh renderer with the default material.
SceneObject& CreateCube(Scene& scene, std::string name = "Cube", Transform* parent = nullptr);
}  // namespace Primitives

}  // namespace engine
