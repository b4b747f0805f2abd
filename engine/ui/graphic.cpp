/*
 * Builds a graphic's mesh on demand and keeps it: MeshFor calls OnPopulateMesh only when the mesh
 * is dirty, its rectangle changed or the subclass reports it outdated.
 */
#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"

namespace engine {

void Graphic::Awake() {
    rect = Object().GetComponent<LayoutRect>();
    if (!rect) rect = &Object().AddComponent<LayoutRect>();
}

void Graphic::SetColor(Color value) {
    if (value == color) return;
    color = value;
    dirty = true;
}

const VertexList& Graphic::MeshFor(const LayoutRect::Resolved& layout) {
    // Comparing the corner too catches a pivot change that leaves the size alone.
    if (dirty || layout.rect.Size() != built.rect.Size() || layout.rect.Min() != built.rect.Min() ||
        MeshOutdated(layout)) {
        // Stored first because OnPopulateMesh reads its rectangle from here.
        built = layout;
        mesh.Clear();
        OnPopulateMesh(mesh);
        dirty = false;
        ++rebuilds;
    }
    return mesh;
}

void Graphic::OnPopulateMesh(VertexList& out) {
    const UnitRect r = built.rect;
    const auto c = color.ToBytes();
    out.AddQuad({r.Min(), c, {}}, {{r.x + r.width, r.y}, c, {}}, {r.Max(), c, {}},
                {{r.x, r.y + r.height}, c, {}});
}

}  // namespace engine
