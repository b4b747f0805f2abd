/*
 * Draws the interface batch over the frame with OpenGL ES: Render builds the batch, makes the GL
 * objects if the context is new, uploads atlas changes and issues the draws. That order matters,
 * because building the meshes can write new glyphs into the atlas that this frame's draws sample.
 * The GL objects belong to one context generation and are made again when it changes. Atlas and
 * colour textures go through one shader, switched by a uniform, so the program stays bound for the
 * whole batch.
 */
#include "engine/ui/interface_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/render/gles/gl_api.h"
#include "engine/render/gles/gl_context.h"
#include "engine/render/gles/gl_program.h"
#include "engine/render/gles/texture_handle.h"
#include "engine/render/render_stats.h"
#include "engine/render/shader.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/texture_image.h"

namespace engine {
namespace {

// The atlas is coverage only, in the red channel: read through engine_AtlasCoverage it is white with that
// alpha, so text, flat shapes and colour textures all draw as vertex colour times texture. (A texture
// swizzle would do the same, but WebGL2 has none.)
const char* VertexSource = R"(
out vec2 uv;
out vec4 tint;
void main() {
    uv = engine_UV;
    tint = engine_Color;
    gl_Position = engine_ViewProjection * vec4(engine_Position.xy, 0.0, 1.0);
}
)";

// At coverage 1 an atlas texel of 0.5 becomes white at alpha 0.5, which the tint then colours; at
// 0 the texel passes as sampled.
const char* FragmentSource = R"(
uniform sampler2D _MainTex;
uniform float engine_AtlasCoverage;
in vec2 uv;
in vec4 tint;
out vec4 fragColor;
void main() {
    vec4 sampled = texture(_MainTex, uv);
    fragColor = tint * mix(sampled, vec4(1.0, 1.0, 1.0, sampled.r), engine_AtlasCoverage);
}
)";

}  // namespace

struct InterfaceRenderer::Gpu {
    Shader shader{ShaderDefinition{"Korvane/Interface", VertexSource, FragmentSource, RenderQueue::Overlay,
                                   BlendMode::Alpha, false, CullMode::Off}};
    gles::ProgramCache programs;
    unsigned context = 0;  // the context generation the objects below belong to
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint atlasTexture = 0;
    int atlasHeight = 0;

    // Names from an earlier generation must be neither used nor deleted, since the new context may
    // have given the same numbers to other objects.
    bool Usable() const { return gles::ContextCurrent() && context == gles::ContextGeneration(); }

    ~Gpu() {
        if (!Usable()) return;
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
        glDeleteTextures(1, &atlasTexture);
    }

    // A new context makes everything anew; the old context's names died with it.
    void Prepare() {
        if (Usable()) return;
        programs.Forget();
        context = gles::ContextGeneration();
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glGenTextures(1, &atlasTexture);
        // Zero differs from any real atlas height, so the next UploadAtlas allocates the texture
        // and sends every row, including those no longer marked dirty.
        atlasHeight = 0;
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        // The vertex array records this binding, so it must be bound here; binding the array again
        // in Draw brings the index buffer back with it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(UiVertex, position)));
        // No array feeds attribute 1; every vertex gets the same constant instead.
        glDisableVertexAttribArray(1);
        glVertexAttrib3f(1, 0.0f, 0.0f, -1.0f);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(3);
        // Normalised bytes: a stored 255 reaches the shader as 1.0.
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(UiVertex, color)));
        glBindVertexArray(0);

        glBindTexture(GL_TEXTURE_2D, atlasTexture);
        // Only level 0 is uploaded, and the default minifying filter expects mipmaps; left at that
        // default the texture would be incomplete and text would not show.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    // Sends what changed in the atlas: everything after a resize, else only the rows written since.
    void UploadAtlas(GlyphAtlas& atlas) {
        glBindTexture(GL_TEXTURE_2D, atlasTexture);
        // Rows are one byte per pixel with no padding; the default alignment of 4 would misread
        // them whenever the width is not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (atlasHeight != atlas.Height()) {
            atlasHeight = atlas.Height();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::Width, atlasHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
                         atlas.Pixels().data());
        } else if (atlas.DirtyFirstRow() != atlas.DirtyEndRow()) {
            // The end row is exclusive: with first 10 and end 14, four full-width rows are sent,
            // starting 10 * Width bytes into the pixels.
            const int first = atlas.DirtyFirstRow();
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GlyphAtlas::Width, atlas.DirtyEndRow() - first,
                            GL_RED, GL_UNSIGNED_BYTE,
                            atlas.Pixels().data() + static_cast<size_t>(first) * GlyphAtlas::Width);
        }
        atlas.MarkUploaded();
    }

    // Returns 0 for a source that is not a TextureImage or whose texture is no longer alive, which
    // makes Draw skip the call.
    GLuint TextureFor(const UiDrawCall& call) const {
        if (!call.textureSource) return atlasTexture;
        const auto* image = dynamic_cast<const TextureImage*>(call.textureSource);
        return image && Alive(image->GetTexture()) ? GlTextureHandle(*image->GetTexture()) : 0;
    }

    void Draw(const CanvasBatch& batch) {
        const gles::Program* program = programs.Get(shader, {}, {});
        if (!program) return;
        glUseProgram(program->id);
        const Mat4 pixels = glm::ortho(0.0f, static_cast<float>(Screen::Width()), 0.0f,
                                       static_cast<float>(Screen::Height()), -1.0f, 1.0f);
        glUniformMatrix4fv(program->engine.viewProjection, 1, GL_FALSE, &pixels[0][0]);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(UiVertex)),
                     batch.Vertices().data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(batch.Indices().size() * sizeof(std::uint32_t)),
                     batch.Indices().data(), GL_STREAM_DRAW);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the frame's alpha stays right: half-opaque over opaque
        // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
        const GLint coverage = glGetUniformLocation(program->id, "engine_AtlasCoverage");
        for (const UiDrawCall& call : batch.DrawCalls()) {
            const GLuint texture = TextureFor(call);
            if (!texture || call.indexCount == 0) continue;
            glUniform1f(coverage, texture == atlasTexture ? 1.0f : 0.0f);
            glBindTexture(GL_TEXTURE_2D, texture);
            // The last argument is a byte offset into the bound index buffer: firstIndex 6 starts
            // at byte 24.
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(static_cast<size_t>(call.firstIndex) * sizeof(std::uint32_t)));
            RenderStats::Frame().Count(static_cast<int>(call.indexCount / 3));
        }
        // Leave the state as the scene renderer does.
        glBindVertexArray(0);
        glUseProgram(0);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
};

InterfaceRenderer::InterfaceRenderer() : gpu(std::make_unique<Gpu>()) {}

InterfaceRenderer::~InterfaceRenderer() = default;

void InterfaceRenderer::Render(Scene& scene) {
    if (!gles::ContextCurrent()) return;
    batch.Build(scene);
    gpu->Prepare();
    gpu->UploadAtlas(GlyphAtlas::Shared());
    if (!batch.Indices().empty()) gpu->Draw(batch);
}

}  // namespace engine
