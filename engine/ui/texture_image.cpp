/*
 * Draws the uvRect part of the texture as one quad over the layout rectangle.
 */
#include "engine/ui/texture_image.h"

namespace engine {

void TextureImage::SetUvRect(UnitRect value) {
    if (value == uvRect) return;
    uvRect = value;
    SetVerticesDirty();
}

void TextureImage::OnPopulateMesh(VertexList& mesh) {
    const UnitRect r = BuiltLayout().rect;
    const auto c = GetColor().ToBytes();
    const Vec2 uv0 = uvRect.Min();
    const Vec2 uv1 = uvRect.Max();
    // Corners run around the rectangle, since AddQuad splits it from first to third.
    mesh.AddQuad({r.Min(), c, uv0}, {{r.x + r.width, r.y}, c, {uv1.x, uv0.y}}, {r.Max(), c, uv1},
                 {{r.x, r.y + r.height}, c, {uv0.x, uv1.y}});
}

}  // namespace engine
