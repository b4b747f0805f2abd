#pragma once
// Shows a texture or a render texture (a portrait a camera draws live) stretched over the rectangle.
// Without a texture, or with a destroyed one, it draws nothing.
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class TextureImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }
    // The part of the texture shown, in texture coordinates (0..1, origin bottom-left).
    UnitRect UvRect() const { return uvRect; }
    void SetUvRect(UnitRect value);

    GraphicTexture TextureKind() const override { return GraphicTexture::Own; }
    const void* TextureKey() const override { return Alive(texture) ? texture.get() : nullptr; }

protected:
    void OnPopulateMesh(VertexList& mesh) override;

private:
    std::shared_ptr<Texture> texture;
    UnitRect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
