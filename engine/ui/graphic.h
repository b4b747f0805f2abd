#pragma once
// The base of everything the interface draws: a colour, a tint multiplier that buttons fade, a
// hit-test switch, and a mesh built in the layout rectangle's local units. The mesh is rebuilt only
// when something marks it dirty (colour, rectangle size, an explicit SetVerticesDirty), never per
// frame; tint and canvas-group alpha are applied when the batch is made, so fades cost no rebuild.
//
// A custom graphic overrides OnPopulateMesh to fill the vertex list and, for a shape that is not its
// whole rectangle, HitTest.
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/vertex_list.h"

namespace engine {

// Where a graphic's texture coordinates point.
enum class GraphicTexture {
    Flat,   // no texture: drawn in its vertex colours (its coordinates are ignored)
    Atlas,  // coordinates into the shared glyph atlas (text)
    Own     // coordinates into the graphic's own texture (TextureKey)
};

class Graphic : public Behaviour {
public:
    Color GetColor() const { return color; }
    // A different colour marks the mesh dirty.
    void SetColor(Color value);
    // Multiplies the drawn colour without a mesh rebuild; the button transitions fade it.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    // Whether pointer hit tests consider this graphic at all.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    // The mesh is rebuilt before it is next drawn or read.
    void SetVerticesDirty() { dirty = true; }

    LayoutRect& Rect() const { return *rect; }
    // The mesh for where the rectangle is now, rebuilt first when it is dirty.
    const VertexList& Vertices() { return MeshFor(rect->Resolve()); }
    const VertexList& MeshFor(const LayoutRect::Resolved& layout);
    // How many times the mesh was rebuilt: tests check that unchanged graphics are not.
    int RebuildCount() const { return rebuilds; }
    // What the mesh has room for, kept through its rebuilds.
    const VertexList& BuiltMesh() const { return mesh; }

    // Called only for points inside the rectangle, in its local units (relative to the pivot).
    virtual bool HitTest(Vec2 /*localPoint*/) const { return true; }
    virtual GraphicTexture TextureKind() const { return GraphicTexture::Flat; }
    // Identifies an Own texture so that graphics sharing one batch together; null draws nothing.
    virtual const void* TextureKey() const { return nullptr; }
    // Text lands on whole pixels: the batch rounds the pivot's screen position for it.
    virtual bool SnapToPixels() const { return false; }

protected:
    void Awake() override;
    // Fills the mesh (cleared before the call); the default is the rectangle in the colour.
    virtual void OnPopulateMesh(VertexList& mesh);
    // True when the mesh depends on more than the rectangle's size (text on its pixel scale).
    virtual bool MeshOutdated(const LayoutRect::Resolved& /*layout*/) const { return false; }
    // The layout the current (or last) rebuild is made for.
    const LayoutRect::Resolved& BuiltLayout() const { return built; }
    // Room in the mesh for this many quads, kept through its rebuilds.
    void ReserveQuads(size_t quads) { mesh.ReserveQuads(quads); }

private:
    Color color = Color::White();
    Color tint = Color::White();
    bool raycastTarget = true;
    bool dirty = true;
    int rebuilds = 0;
    LayoutRect* rect = nullptr;
    LayoutRect::Resolved built;
    VertexList mesh;
};

}  // namespace engine
