#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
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

BlendMode BlendOf(const DrawItem& item) {
    return item.material->GetShader()->Definition().blend;
}

// A block that only tints travels with the instance; anything else it sets needs a draw of its own.
bool TintOnly(const Renderer& renderer) {
    const MaterialPropertyBlock* block = renderer.PropertyBlock();
    return !block || block->SetsNothingBut(InstanceColorProperty);
}

using Key = std::array<std::uintptr_t, 6>;
// The last key field of a merged group.
constexpr std::uintptr_t MergedMark = ~std::uintptr_t{0};

Key KeyOf(const DrawItem& item) {
    return {reinterpret_cast<std::uintptr_t>(item.mesh),     static_cast<std::uintptr_t>(item.subMesh),
            reinterpret_cast<std::uintptr_t>(item.material), static_cast<std::uintptr_t>(item.layer),
            static_cast<std::uintptr_t>(item.queue),         0};
}

// An opaque mesh small enough to be moved into world space on the CPU each frame, drawn without a
// property block or, with a material that instances, one that only tints: its colour goes with its
// vertices as an instance's goes with the instance.
bool Mergeable(const DrawItem& item) {
    return item.mesh && Opaque(item.queue) && item.mesh->Vertices().size() <= MergedMeshVertexLimit &&
           (!item.renderer->HasPropertyBlock() ||
            (item.material->EnableInstancing() && TintOnly(*item.renderer)));
}

// Materials that draw alike but for their instance colour, which a merged mesh carries per vertex as
// an instanced draw does per instance; only materials that instance opt into carrying it.
bool SameLook(const Material& a, const Material& b) {
    return a.GetShader() == b.GetShader() && a.EnableInstancing() && b.EnableInstancing() &&
           a.Keywords() == b.Keywords() &&
           a.Properties().SameApartFrom(b.Properties(), InstanceColorProperty);
}

// Where an item can join others of its key: anywhere (opaque meshes, which depth sorts out, and lines,
// which always draw as one buffer per material), only where moving it earlier does not change the
// picture (transparent meshes), or not at all.
enum class Joining { Alone, Anywhere, Passing };

Joining JoiningOf(const DrawItem& item) {
    if (!item.mesh) return item.renderer->HasPropertyBlock() ? Joining::Alone : Joining::Anywhere;
    if (!item.material->EnableInstancing() || !TintOnly(*item.renderer)) return Joining::Alone;
    return Opaque(item.queue) ? Joining::Anywhere : Joining::Passing;
}

// The screen box (in normalised device coordinates) of the points added, through the matrix to clip
// space; the whole screen once a point lies behind the eye.
struct ScreenExtent {
    Mat4 toClip;
    ScreenArea area{Vec2(1.0f), Vec2(-1.0f)};
    bool behind = false;
    void Add(const Vec4& point) {
        const Vec4 clip = toClip * point;
        if (clip.w <= 1e-6f) behind = true;
        if (behind) return;
        const Vec2 p = Vec2(clip) / clip.w;
        area.low = glm::min(area.low, p);
        area.high = glm::max(area.high, p);
    }
    ScreenArea Area() const { return behind ? ScreenArea{Vec2(-1.0f), Vec2(1.0f)} : area; }
};

// A mesh of no more points than a box has corners: a camera-facing quad's world box stands out of its
// plane, and its corners would cover a good deal more of the screen than the quad does.
constexpr size_t ExactAreaVertexLimit = 8;

// The part of the screen the item covers: the mesh's own points when it has few, else its world box's
// corners.
ScreenArea AreaOf(const DrawItem& item, const Bounds& box, const Mat4& viewProjection) {
    if (item.mesh && item.mesh->Vertices().size() <= ExactAreaVertexLimit) {
        ScreenExtent extent{viewProjection * item.renderer->GetTransform().LocalToWorld()};
        for (const Vec3& p : item.mesh->Vertices()) extent.Add(Vec4(p, 1.0f));
        return extent.Area();
    }
    ScreenExtent extent{viewProjection};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                        (corner & 4) ? 1.0f : -1.0f);
        extent.Add(Vec4(box.center + box.extents * sign, 1.0f));
    }
    return extent.Area();
}

void Gather(const Scene& scene, const Camera& camera, std::vector<DrawItem>& found) {
    found.clear();
    const Mat4 view = camera.WorldToCameraMatrix();
    const Mat4 viewProjection = camera.ProjectionMatrix() * view;
    const Frustum frustum(viewProjection);
    for (const Renderer* renderer : Renderer::All()) {
        if (&renderer->GetScene() != &scene || !renderer->IsVisible()) continue;
        const int layer = renderer->Object().Layer();
        if (!camera.SeesLayer(layer)) continue;
        const Bounds box = renderer->WorldBounds();
        if (!frustum.Overlaps(box)) continue;
        const float depth = (view * Vec4(box.center, 1.0f)).z;
        const auto& materials = renderer->SharedMaterials();
        const size_t firstOfRenderer = found.size();
        if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer)) {
            const Mesh* mesh = meshRenderer->DrawnMesh();
            if (!mesh) continue;
            const int subMeshes = std::min(mesh->SubMeshCount(), static_cast<int>(materials.size()));
            for (int s = 0; s < subMeshes; ++s) {
                const auto& material = materials[static_cast<size_t>(s)];
                if (!Drawable(material) || mesh->Triangles(s).empty()) continue;
                found.push_back({renderer,
                                 mesh,
                                 s,
                                 material.get(),
                                 material->RenderQueue(),
                                 layer,
                                 depth,
                                 static_cast<int>(found.size()),
                                 {}});
            }
        } else if (!materials.empty() && Drawable(materials.front())) {
            found.push_back({renderer,
                             nullptr,
                             0,
                             materials.front().get(),
                             materials.front()->RenderQueue(),
                             layer,
                             depth,
                             static_cast<int>(found.size()),
                             {}});
        }
        for (size_t i = firstOfRenderer; i < found.size(); ++i)
            if (!Opaque(found[i].queue)) found[i].area = AreaOf(found[i], box, viewProjection);
    }
    std::sort(found.begin(), found.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.depth != b.depth) return Opaque(a.queue) ? a.depth < b.depth : a.depth > b.depth;
        return a.found < b.found;
    });
}
// The group a transparent item draws in, numbered along the transparent order from 1: the latest group of
// its kind when the item can be drawn there instead of where it is, because nothing drawn since would
// have covered it differently (it is additive like the item, as sums do not depend on order, or it
// covers other pixels); else a new one. Lines, one layer per material, stand aside from this.
std::uintptr_t TransparentGroup(DrawList& list, const DrawItem& item, Joining joining) {
    auto& passed = list.passed;
    auto& areas = list.passedAreas;
    const Key key = KeyOf(item);
    const bool additive = BlendOf(item) == BlendMode::Additive;
    // A group covers what its members cover: its whole box is only a first, quick answer, since the
    // members of a busy group lie scattered across the screen.
    const auto covers = [&](const DrawList::Passed& group) {
        if (!group.area.Overlaps(item.area)) return false;
        for (int a = group.lastArea; a >= 0; a = areas[static_cast<size_t>(a)].previous)
            if (areas[static_cast<size_t>(a)].area.Overlaps(item.area)) return true;
        return false;
    };
    const auto cover = [&](DrawList::Passed& group) {
        areas.push_back({item.area, group.lastArea});
        group.lastArea = static_cast<int>(areas.size()) - 1;
        group.area = group.area.Union(item.area);
    };
    if (joining == Joining::Passing)
        for (auto it = passed.rbegin(); it != passed.rend(); ++it) {
            if (it->joinable && it->key == key) {
                cover(*it);
                return static_cast<std::uintptr_t>(passed.rend() - it);
            }
            if (!(additive && it->additive) && covers(*it)) break;
        }
    passed.push_back({key, item.area, additive, joining == Joining::Passing, -1});
    areas.push_back({item.area, -1});
    passed.back().lastArea = static_cast<int>(areas.size()) - 1;
    return passed.size();
}

// Lines of materials alike in everything draw as lines of one: the first such material met in this
// frame stands for the others.
std::uintptr_t LineLookOf(const Material& material,
                          std::vector<std::pair<const Material*, const Material*>>& looks) {
    auto at =
        std::find_if(looks.begin(), looks.end(), [&](const auto& look) { return look.first == &material; });
    if (at == looks.end()) {
        const auto twin = std::find_if(looks.begin(), looks.end(), [&](const auto& look) {
            const Material& other = *look.second;
            return other.GetShader() == material.GetShader() && other.Keywords() == material.Keywords() &&
                   other.Properties() == material.Properties();
        });
        looks.emplace_back(&material, twin != looks.end() ? twin->second : &material);
        at = looks.end() - 1;
    }
    return reinterpret_cast<std::uintptr_t>(at->second);
}

void SortMembers(std::vector<DrawList::Member>& members) {
    std::sort(members.begin(), members.end(), [](const DrawList::Member& a, const DrawList::Member& b) {
        return a.key != b.key ? a.key < b.key : a.sorted < b.sorted;
    });
}

// The key of the group that merges the item's mesh with others of its material, or of a material that
// looks the same but for its colour: the first such material met in this frame stands for them all.
Key MergeKeyOf(const DrawItem& item, std::vector<const Material*>& looks) {
    Key key = KeyOf(item);
    key[0] = key[1] = 0;
    key[5] = MergedMark;
    const auto alike = std::find_if(looks.begin(), looks.end(),
                                    [&](const Material* look) { return SameLook(*look, *item.material); });
    if (alike != looks.end())
        key[2] = reinterpret_cast<std::uintptr_t>(*alike);
    else if (item.material->EnableInstancing())
        looks.push_back(item.material);
    return key;
}
}  // namespace

void BuildDrawList(const Scene& scene, const Camera& camera, DrawList& out) {
    out.Clear();
    // Room for a draw of every renderer there is: a view that shows more of them than any before does
    // not grow the lists again in the middle of a battle.
    const size_t renderers = Renderer::All().size();
    out.items.reserve(renderers);
    out.sorted.reserve(renderers);
    out.batches.reserve(renderers);
    out.members.reserve(renderers);
    out.groupAt.reserve(renderers);
    out.passed.reserve(renderers);
    out.passedAreas.reserve(renderers);
    out.looks.reserve(renderers);
    out.lineLooks.reserve(renderers);
    std::vector<DrawItem>& sorted = out.sorted;
    Gather(scene, camera, sorted);

    // Every item that may join others gets its key; a group is the members of one key.
    constexpr int Alone = -1;
    constexpr int Led = -2;  // joins a group whose first member came earlier
    auto& members = out.members;
    members.clear();
    out.passed.clear();
    out.passedAreas.clear();
    out.looks.clear();
    out.lineLooks.clear();
    out.groupAt.assign(sorted.size(), Alone);
    for (size_t i = 0; i < sorted.size(); ++i) {
        const DrawItem& item = sorted[i];
        const Joining joining = JoiningOf(item);
        Key key = KeyOf(item);
        if (!item.mesh && joining == Joining::Anywhere) key[2] = LineLookOf(*item.material, out.lineLooks);
        if (!Opaque(item.queue) && joining != Joining::Anywhere)
            key[5] = TransparentGroup(out, item, joining);
        else if (joining == Joining::Alone && Mergeable(item))
            key = MergeKeyOf(item, out.looks);
        else if (joining == Joining::Alone)
            continue;
        out.groupAt[i] = Led;
        members.push_back({key, static_cast<int>(i)});
    }
    // A mesh with no other of its kind to instance with merges with the other such meshes of its
    // material instead.
    SortMembers(members);
    for (size_t m = 0; m < members.size(); ++m) {
        const bool alone = (m == 0 || members[m].key != members[m - 1].key) &&
                           (m + 1 == members.size() || members[m].key != members[m + 1].key);
        const DrawItem& item = sorted[static_cast<size_t>(members[m].sorted)];
        if (alone && members[m].key[5] == 0 && item.mesh && Mergeable(item))
            members[m].key = MergeKeyOf(item, out.looks);
    }
    SortMembers(members);
    for (size_t m = 0; m < members.size(); ++m)
        if (m == 0 || members[m].key != members[m - 1].key)
            out.groupAt[static_cast<size_t>(members[m].sorted)] = static_cast<int>(m);

    out.items.reserve(sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i) {
        const int at = out.groupAt[i];
        if (at == Led) continue;
        const int first = static_cast<int>(out.items.size());
        bool merged = false;
        if (at == Alone) {
            out.items.push_back(sorted[i]);
        } else {
            const Key& key = members[static_cast<size_t>(at)].key;
            merged = key[5] == MergedMark;
            for (size_t m = static_cast<size_t>(at); m < members.size() && members[m].key == key; ++m)
                out.items.push_back(sorted[static_cast<size_t>(members[m].sorted)]);
        }
        const int count = static_cast<int>(out.items.size()) - first;
        DrawKind kind = DrawKind::Single;
        if (!sorted[i].mesh)
            kind = DrawKind::Lines;
        else if (count > 1)
            kind = merged ? DrawKind::Merged : DrawKind::Instanced;
        out.batches.push_back({first, count, kind});
    }
}

}  // namespace engine
