#pragma once
// Engine-internal: the GL texture name of a texture or render texture, for backends that draw it
// themselves (the interface). Uploads or allocates it first; 0 without a GL context. The texels read as
// stored, with no sRGB decoding, since the interface blends in sRGB.
namespace engine {
class Texture;
unsigned GlTextureHandle(const Texture& texture);
}  // namespace engine
