/*
 * Passes the request to TextureName with AsStored sampling, keeping GL types out of the interface.
 */
#include "engine/render/gles/texture_handle.h"

#include "engine/render/gles/gl_resources.h"

namespace engine {

unsigned GlTextureHandle(const Texture& texture) {
    return gles::TextureName(texture, gles::Sampling::AsStored);
}

}  // namespace engine
