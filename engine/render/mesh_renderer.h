#pragma once
// Draws the mesh of the object's mesh filter: sub-mesh i with material i. Sub-meshes without a material
// are not drawn; materials beyond the sub-meshes are ignored.
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
public:
    // The mesh filter's mesh when it is alive, else null.
    Mesh* DrawnMesh() const;
    Bounds WorldBounds() const override;
};

}  // namespace engine
