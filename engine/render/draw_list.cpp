#include "engine/render/draw_list.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"

namespace engine {

namespace {
// Frustum planes (a, b, c, d) from the view-projection matrix, normals pointing inside.
struct Frustum {
    Vec4 planes[6];
    explicit Frustum(const Mat4& m) {
        const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
        const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
        const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
        const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
        planes[0] = row3 + row0;
        planes[1] = row3 - row0;
        planes[2] = row3 + row1;
        planes[3] = row3 - row1;
        planes[4] = row3 + row2;
        planes[5] = row3 - row2;
    }
    bool Overlaps(const Bounds& box) const {
        for (const Vec4& p : planes) {
            const Vec3 n(p);
            const float reach =
                std::abs(n.x) * box.extents.x + std::abs(n.y) * box.extents.y + std::abs(n.z) * box.extents.z;
            if (glm::dot(n, box.center) + p.w < -reach) return false;
        }
        return true;
    }
};

bool Drawable(const std::shared_ptr<Material>& material) {
    return Alive(material) && material->GetShader();
}

bool Opaque(int queue) {
    return queue <= RenderQueue::GeometryLast;
}
}  // namespace

void BuildDrawList(const Scene& scene, const Camera& camera, DrawList& out) {
    out.Clear();
    const Mat4 view = camera.WorldToCameraMatrix();
    const Frustum frustum(camera.ProjectionMatrix() * view);
    std::vector<DrawItem> found;
    for (const Renderer* renderer : Renderer::All()) {
        if (&renderer->GetScene() != &scene || !renderer->IsVisible()) continue;
        const int layer = renderer->Object().Layer();
        if (!camera.SeesLayer(layer)) continue;
        const Bounds box = renderer->WorldBounds();
        if (!frustum.Overlaps(box)) continue;
        const float depth = (view * Vec4(box.center, 1.0f)).z;
        const auto& materials = renderer->SharedMaterials();
        if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer)) {
            const Mesh* mesh = meshRenderer->DrawnMesh();
            if (!mesh) continue;
            const int subMeshes = std::min(mesh->SubMeshCount(), static_cast<int>(materials.size()));
            for (int s = 0; s < subMeshes; ++s) {
                const auto& material = materials[static_cast<size_t>(s)];
                if (!Drawable(material) || mesh->Triangles(s).empty()) continue;
                found.push_back({renderer, mesh, s, material.get(), material->RenderQueue(), layer, depth});
            }
        } else if (!materials.empty() && Drawable(materials.front())) {
            found.push_back({renderer, nullptr, 0, materials.front().get(), materials.front()->RenderQueue(),
                             layer, depth});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return Opaque(a.queue) ? a.depth < b.depth : a.depth > b.depth;
    });

    // Gather instancing groups at the place of their nearest member, keeping everything else in order.
    using Key = std::tuple<const Mesh*, int, const Material*, int, int>;
    std::map<Key, size_t> groupOf;
    std::vector<std::vector<int>> groups;
    std::vector<bool> instanced;
    for (size_t i = 0; i < found.size(); ++i) {
        const DrawItem& item = found[i];
        const bool batchable = item.mesh && Opaque(item.queue) && item.material->EnableInstancing() &&
                               !item.renderer->HasPropertyBlock();
        if (!batchable) {
            groups.push_back({static_cast<int>(i)});
            instanced.push_back(false);
            continue;
        }
        const Key key{item.mesh, item.subMesh, item.material, item.layer, item.queue};
        auto [it, fresh] = groupOf.try_emplace(key, groups.size());
        if (fresh) {
            groups.emplace_back();
            instanced.push_back(true);
        }
        groups[it->second].push_back(static_cast<int>(i));
    }
    out.items.reserve(found.size());
    for (size_t g = 0; g < groups.size(); ++g) {
        const int first = static_cast<int>(out.items.size());
        for (int index : groups[g]) out.items.push_back(found[static_cast<size_t>(index)]);
        out.batches.push_back({first, static_cast<int>(groups[g].size()), instanced[g]});
    }
}

}  // namespace engine
