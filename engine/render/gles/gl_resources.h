#pragma once
// GPU copies of meshes, textures and render textures, made on first use and remade when the asset changes.

#include <vector>

#include "engine/render/asset.h"
#include "engine/render/gles/gl_api.h"
#include "engine/render/gles/gl_context.h"

namespace engine {
class Mesh;
class Texture;
class Texture2D;
class RenderTexture;
}  // namespace engine

namespace engine::gles {

// Remembers the context it was made in; deletes its GL objects only while that context is current.
struct GlResource : GpuResource {
    unsigned generation = ContextGeneration();
    unsigned assetVersion = 0;
    bool Usable() const { return ContextCurrent() && generation == ContextGeneration(); }
};

// One interleaved vertex buffer (position, normal, uv, colour; missing channels filled with the shader
// contract's defaults) and one index buffer holding every sub-mesh in turn.
struct GlMesh final : GlResource {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    struct Range {
        GLsizei count;
        size_t byteOffset;
    };
    std::vector<Range> subMeshes;
    ~GlMesh() override;
};

// Where a camera draws: a colour texture with depth, plus a multisampled twin that is resolved into it.
struct GlTarget final : GlResource {
    int width = 0;
    int height = 0;
    int samples = 1;
    GLuint framebuffer = 0;  // single-sample, with colorTexture
    GLuint colorTexture = 0;
    GLuint depthBuffer = 0;
    GLuint msaaFramebuffer = 0;
    GLuint msaaColor = 0;
    GLuint msaaDepth = 0;
    // The framebuffer to draw into.
    GLuint DrawFramebuffer() const { return msaaFramebuffer ? msaaFramebuffer : framebuffer; }
    // Copies the multisampled drawing into the colour texture.
    void Resolve() const;
    ~GlTarget() override;
};

struct GlTexture final : GlResource {
    GLuint texture = 0;
    ~GlTexture() override;
};

// The interleaved layout the engine's vertex inputs use.
struct GlVertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};
// Points the vertex inputs 0..3 at an interleaved buffer bound to GL_ARRAY_BUFFER.
void BindVertexLayout();

const GlMesh* Upload(const Mesh& mesh);
// Makes (or remakes after a size change) a target; null when the GPU refuses it, with an error line.
std::unique_ptr<GlTarget> MakeTarget(int width, int height, int samples, int depthBits, const char* what);
GlTarget* Upload(const RenderTexture& texture);
// The GL texture of a texture of either kind, made or updated first; 0 when it cannot be.
GLuint TextureName(const Texture& texture);

}  // namespace engine::gles
