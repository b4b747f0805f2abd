#pragma once
// GPU copies of meshes, textures and render textures, made on first use and remade when the asset changes.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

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
// contract's defaults; vertices alike in every channel joined) and one index buffer holding every
// sub-mesh in turn.
// Each sub-mesh lists the triangles that face down first, the steepest first in steps of five degrees,
// and the rest as the mesh has them: a view from above sees the first ones from behind, so it can leave
// them out of the draw instead of having the GPU shade their corners only to cull them.
inline constexpr std::array<float, 12> FacingDownSteps{-0.9962f, -0.9848f, -0.9659f, -0.9397f,
                                                       -0.9063f, -0.8660f, -0.8192f, -0.7660f,
                                                       -0.7071f, -0.6428f, -0.5736f, -0.5f};
struct GlMesh final : GlResource {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    struct Range {
        GLsizei count;
        size_t byteOffset;
        // facingDown[k]: the first triangles, whose unit face normal's y is below FacingDownSteps[k]
        std::array<GLsizei, FacingDownSteps.size()> facingDown{};
    };
    std::vector<Range> subMeshes;
    ~GlMesh() override;
};

// Where a camera draws: a colour texture with depth, plus a multisampled twin that is resolved into it.
// The colour texture holds what the screen would show (sRGB, as the frame does), which is what the
// interface shows; a 3D material that samples it reads a copy the GPU decodes to linear light, refreshed
// after each drawing.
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
    GLuint decodedTexture = 0;  // sRGB-format copy of colorTexture for 3D sampling, made on first use
    GLuint copyBuffer = 0;      // carries the copy on the GPU
    mutable unsigned drawings = 0;
    unsigned decodedDrawing = 0;
    // The framebuffer to draw into.
    GLuint DrawFramebuffer() const { return msaaFramebuffer ? msaaFramebuffer : framebuffer; }
    // Ends a drawing: copies the multisampled drawing into the colour texture.
    void Resolve() const;
    ~GlTarget() override;
};

// A colour texture is sampled through an sRGB format, so the GPU decodes it to linear light before it
// filters; the interface, which blends in sRGB, reads a plain copy of the same bytes, made when it asks.
struct GlTexture final : GlResource {
    GLuint texture = 0;  // as the 3D renderer samples it
    GLuint stored = 0;   // as stored, for the interface; the same name for a data texture
    ~GlTexture() override;
};

// A buffer refilled every frame. It grows when a frame needs more than it holds and is otherwise
// rewritten in place, so a steady frame makes no new storage.
struct GlStreamBuffer {
    GLuint name = 0;
    GLsizeiptr capacity = 0;
    void Make();
    void Delete();
    // Binds the buffer to the target (for GL_ELEMENT_ARRAY_BUFFER, with the vertex array it belongs to
    // bound) and writes the data at its start.
    void Upload(GLenum target, const void* data, GLsizeiptr bytes);
    template <class T>
    void Upload(GLenum target, std::span<T> data) {
        Upload(target, data.data(), static_cast<GLsizeiptr>(data.size_bytes()));
    }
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
// Appends the mesh's vertices placed by `world` (normals as the vertex stage turns them), with the
// shader contract's defaults for missing channels.
void AppendVertices(const Mesh& mesh, const Mat4& world, std::vector<GlVertex>& out);
// Joins the vertices alike in every channel, to the bit, so that what is drawn stays exactly the same;
// gives each old vertex's new index. A faceted model lists every corner of every triangle anew, and the
// GPU shades a vertex once per index it is drawn through (a software rasteriser's vertex stage, a
// phone's post-transform cache): joined, a face of n corners costs n vertices instead of 3 (n − 2).
std::vector<std::uint32_t> WeldVertices(std::vector<GlVertex>& vertices);
// Points the inputs 0, 2 and 3 at ribbon vertices in the buffer bound to GL_ARRAY_BUFFER; the normal
// (input 1) is left to a constant.
void BindRibbonLayout();

// What an instanced draw reads per instance: the model matrix (inputs 4..7) and the instance colour
// (input 8).
struct InstanceData {
    Mat4 model;
    Vec4 color;
};
// Points the instance inputs at the buffer bound to GL_ARRAY_BUFFER, from the byte offset on, one
// InstanceData per instance.
void BindInstanceLayout(size_t byteOffset);
// Points the instance colour (input 8) at one Vec4 per vertex in the buffer bound to GL_ARRAY_BUFFER:
// meshes of different colours merged into one draw through the instanced program.
void BindVertexColorLayout();
// Gives the instance's model matrix (inputs 4..7) the identity where a vertex array reads them from no
// buffer, for vertices already in world space drawn through the instanced program.
void SetIdentityInstanceModel();
// Turns the bound vertex array's instance inputs (4..8) to the constants of one instance, for a lone
// draw through the instanced program; BindInstanceLayout turns them back to a buffer.
void SetInstanceConstants(const InstanceData& instance);

const GlMesh* Upload(const Mesh& mesh);
// How many of the sub-mesh's first triangles an orthographic view shows from behind in every one of the
// models given: those facing down more steeply than the view looks down on the flattest of them, with a
// margin of a few degrees, so that no triangle the rasteriser would keep is left out. None when a model
// mirrors (its triangles' winding turns) or the view looks up at one.
GLsizei FacingAwayTriangles(const GlMesh::Range& range, std::span<const InstanceData> models, Vec3 toCamera);
// Makes (or remakes after a size change) a target; null when the GPU refuses it, with an error line.
std::unique_ptr<GlTarget> MakeTarget(int width, int height, int samples, int depthBits, const char* what);
GlTarget* Upload(const RenderTexture& texture);
// How a shader reads a texture: the 3D renderer reads colour in linear light, the interface reads the
// texels as stored.
enum class Sampling { Linear, AsStored };
// The GL texture of a texture of either kind, made or updated first; 0 when it cannot be.
GLuint TextureName(const Texture& texture, Sampling sampling);

}  // namespace engine::gles
