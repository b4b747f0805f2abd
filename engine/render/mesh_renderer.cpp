/*
 * Looks up the mesh through the object's mesh filter at each call, and places its bounds in the
 * world.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/scene_object.h"

namespace engine {

Mesh* MeshRenderer::DrawnMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !Alive(filter->SharedMesh())) return nullptr;
    return filter->SharedMesh().get();
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = DrawnMesh();
    const Mat4& world = GetTransform().LocalToWorld();
    // Column 3 is the translation: without a mesh, a zero-size box there.
    if (!mesh) return {Vec3(world[3]), Vec3(0.0f)};
    return mesh->GetBounds().Transformed(world);
}

}  // namespace engine
