/*
 * Turns meshes, images and render textures into GL objects and keeps each on its asset as the GPU
 * copy. Upload and TextureName first ask Current for a copy that still fits the asset; failing
 * that they make a new one and hand it to the asset, which owns it. A mesh passes through
 * AppendVertices, WeldVertices and OrderFacingDownFirst on its way to the buffers, and
 * FacingAwayTriangles later uses the counts from that ordering to tell how many leading triangles
 * a draw can leave out. The layout functions write into the bound vertex array and read from the
 * bound array buffer, so both must be bound first.
 */
#include "engine/render/gles/gl_resources.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/line_ribbon.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gles {

namespace {
// Null tells the caller to make a new copy: there is none yet, it is of another type, its context
// is gone, or the asset has changed since it was made.
template <class T>
T* Current(const Asset& asset) {
    auto* resource = dynamic_cast<T*>(asset.Gpu());
    if (resource && resource->Usable() && resource->assetVersion == asset.Version()) return resource;
    return nullptr;
}

// A copy of another context is forgotten without GL calls (its destructor sees it is not usable).
template <class T>
T& Fresh(const Asset& asset) {
    auto made = std::make_unique<T>();
    made->assetVersion = asset.Version();
    // Taken before the move, which leaves made empty. The object itself does not move, so the
    // reference holds for as long as the asset keeps this copy.
    T& ref = *made;
    asset.SetGpu(std::move(made));
    return ref;
}

// The new texture stays bound, which the ApplySampling calls after it rely on. Null pixels reserve
// the storage and leave its contents undefined.
GLuint MakeTexture(GLenum format, int width, int height, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
    return name;
}

// Works on whichever texture is bound. The textures here have level 0 only, and GL's default
// minifying filter wants mipmaps; without a filter set here they would count as incomplete and
// sample as black.
void ApplySampling(const Texture& texture) {
    const GLint filter = texture.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.Wrap() == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// 16 bits or fewer give the 16-bit format, 17 or more the 24-bit one. A target without depth never
// asks: MakeTarget tests for 0 first.
GLenum DepthFormat(int depthBits) {
    return depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
}
}  // namespace

GlMesh::~GlMesh() {
    if (!Usable()) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

GlTexture::~GlTexture() {
    if (!Usable()) return;
    glDeleteTextures(1, &texture);
    // An image that needs no decoding has one texture under both names, which must be deleted
    // once. An sRGB image whose second texture was never asked for has 0 here, and GL ignores
    // that.
    if (stored != texture) glDeleteTextures(1, &stored);
}

GlTarget::~GlTarget() {
    if (!Usable()) return;
    // The glDelete calls skip the name 0, so the parts this target never had, such as the
    // multisampled ones, need no test.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &colorTexture);
    glDeleteRenderbuffers(1, &depthBuffer);
    glDeleteFramebuffers(1, &msaaFramebuffer);
    glDeleteRenderbuffers(1, &msaaColor);
    glDeleteRenderbuffers(1, &msaaDepth);
    glDeleteTextures(1, &decodedTexture);
    glDeleteBuffers(1, &copyBuffer);
}

// Call after each drawing into the target. The count goes up even when there is nothing to blit,
// because Decoded compares it with the drawing it last copied and would otherwise hand out an old
// picture.
void GlTarget::Resolve() const {
    ++drawings;
    if (!msaaFramebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // GLES 3 resolves samples only between rectangles of the same size and place. Depth is not
    // carried over, and both framebuffer bindings stay changed afterwards.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

namespace {
// Input `location` reads `size` floats at `offset` in every `stride` bytes of the bound array buffer.
void FloatInput(GLuint location, GLint size, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // With an array buffer bound, GL takes the last argument as a byte offset into it, hence the
    // cast.
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}
}  // namespace

// The locations are those of VertexPrelude. Each input keeps the buffer that was bound at this
// call, so binding another buffer later has no effect until the layout is set again.
void BindVertexLayout() {
    FloatInput(0, 3, sizeof(GlVertex), offsetof(GlVertex, position));
    FloatInput(1, 3, sizeof(GlVertex), offsetof(GlVertex, normal));
    FloatInput(2, 2, sizeof(GlVertex), offsetof(GlVertex, uv));
    FloatInput(3, 4, sizeof(GlVertex), offsetof(GlVertex, color));
}

void BindRibbonLayout() {
    FloatInput(0, 3, sizeof(RibbonVertex), offsetof(RibbonVertex, position));
    // Ribbon vertices carry no normal. Left on, the input would go on reading whatever buffer an
    // earlier layout gave it.
    glDisableVertexAttribArray(1);
    FloatInput(2, 2, sizeof(RibbonVertex), offsetof(RibbonVertex, uv));
    FloatInput(3, 4, sizeof(RibbonVertex), offsetof(RibbonVertex, color));
}

// byteOffset lets a draw begin part of the way into a shared buffer: the instance at index 10
// begins at 10 * sizeof(InstanceData).
void BindInstanceLayout(size_t byteOffset) {
    // The matrix goes in as four columns, one per location. The offsets count from the start of
    // the record, so model has to stay the first member of InstanceData.
    for (GLuint column = 0; column < 4; ++column)
        FloatInput(4 + column, 4, sizeof(InstanceData), byteOffset + sizeof(Vec4) * column);
    FloatInput(8, 4, sizeof(InstanceData), byteOffset + offsetof(InstanceData, color));
    // A divisor of 1 moves on one record per instance; with 0 each vertex would take the next one.
    for (GLuint location = 4; location <= 8; ++location) glVertexAttribDivisor(location, 1);
}

// Feeds the instance colour's input from a tightly packed buffer of one Vec4 per vertex. The
// divisor is put back to 0 because BindInstanceLayout leaves 1 in the vertex array, and then all
// vertices of a single instance would get the first colour.
void BindVertexColorLayout() {
    FloatInput(8, 4, sizeof(Vec4), 0);
    glVertexAttribDivisor(8, 0);
}

// Sets constant attribute values, which count only while the arrays of locations 4 to 7 are off.
// They belong to the context and not to the vertex array. With them an instanced program leaves
// positions where the vertex data puts them.
void SetIdentityInstanceModel() {
    const Mat4 identity(1.0f);
    for (GLuint column = 0; column < 4; ++column) glVertexAttrib4fv(4 + column, &identity[column][0]);
}

void SetInstanceConstants(const InstanceData& instance) {
    // An enabled array wins over a constant value, so all five are turned off first. That state
    // stays in the bound vertex array: drawing from an instance buffer with it again takes another
    // BindInstanceLayout.
    for (GLuint location = 4; location <= 8; ++location) glDisableVertexAttribArray(location);
    for (GLuint column = 0; column < 4; ++column) glVertexAttrib4fv(4 + column, &instance.model[column][0]);
    glVertexAttrib4fv(8, &instance.color[0]);
}

void GlStreamBuffer::Make() {
    glGenBuffers(1, &name);
    // No storage yet; with a capacity of 0 the first upload that has any bytes allocates it.
    capacity = 0;
}

void GlStreamBuffer::Delete() {
    glDeleteBuffers(1, &name);
    name = 0;
    capacity = 0;
}

// Each upload overwrites the buffer from its start, and the buffer stays bound to target.
void GlStreamBuffer::Upload(GLenum target, const void* data, GLsizeiptr bytes) {
    glBindBuffer(target, name);
    if (bytes > capacity) {
        // At least doubling keeps reallocations rare when sizes creep up: from 100 bytes, a
        // request for 120 makes 200 and one for 500 makes 500. The old contents are lost, which
        // does no harm as the new data is written right after.
        capacity = std::max(bytes, 2 * capacity);
        glBufferData(target, capacity, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, bytes, data);
}

// Adds to the end of out without clearing it, so several meshes can be gathered in one list. A
// list whose length differs from the vertex count is treated as absent: the normal is then
// WorldUp, the texture coordinate zero and the colour white.
void AppendVertices(const Mesh& mesh, const Mat4& world, std::vector<GlVertex>& out) {
    const size_t count = mesh.Vertices().size();
    const bool hasNormals = mesh.Normals().size() == count;
    const bool hasUVs = mesh.UVs().size() == count;
    const bool hasColors = mesh.Colors().size() == count;
    // The vertex stage's normal rule (engine_WorldNormal) with the normalising left to it.
    const glm::mat3 turn(world);
    const Vec3 squared(glm::dot(turn[0], turn[0]), glm::dot(turn[1], turn[1]), glm::dot(turn[2], turn[2]));
    // The floor keeps an axis scaled to zero from dividing by zero.
    const Vec3 inverseSquared = 1.0f / glm::max(squared, Vec3(1e-12f));
    for (size_t i = 0; i < count; ++i) {
        const Vec3 p = Vec3(world * Vec4(mesh.Vertices()[i], 1.0f));
        const Vec3 n = turn * ((hasNormals ? mesh.Normals()[i] : WorldUp) * inverseSquared);
        const Vec2 uv = hasUVs ? mesh.UVs()[i] : Vec2(0.0f);
        // Mesh colours are authored in sRGB, while the shaders light in linear values.
        const Color c = hasColors ? LinearFromSrgb(mesh.Colors()[i]) : Color::White();
        out.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}});
    }
}

std::vector<std::uint32_t> WeldVertices(std::vector<GlVertex>& vertices) {
    static_assert(sizeof(GlVertex) == 12 * sizeof(float), "compared as bytes: no padding");
    std::vector<std::uint32_t> remap(vertices.size());
    std::vector<GlVertex> welded;
    welded.reserve(vertices.size());
    // The keys point into vertices itself, so that list must not change before the last lookup;
    // the swap waits until after the loop.
    std::unordered_map<std::string_view, std::uint32_t> seen;
    seen.reserve(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const std::string_view bytes(reinterpret_cast<const char*>(&vertices[i]), sizeof(GlVertex));
        // The size of welded is the place this vertex takes if it is new. For one already seen,
        // try_emplace keeps the earlier entry and its index.
        const auto [at, added] = seen.try_emplace(bytes, static_cast<std::uint32_t>(welded.size()));
        if (added) welded.push_back(vertices[i]);
        remap[i] = at->second;
    }
    vertices.swap(welded);
    return remap;
}

namespace {
// The triangles in the order the GPU copy keeps them: those facing down, steepest step first, then the
// rest, each step in the mesh's own order; and how many come before the end of each step.
void OrderFacingDownFirst(const std::vector<Vec3>& positions, const std::vector<std::uint32_t>& triangles,
                          std::vector<std::uint32_t>& ordered,
                          std::array<GLsizei, FacingDownSteps.size()>& facingDown) {
    const size_t count = triangles.size() / 3;
    std::vector<std::pair<size_t, size_t>> steps(count);  // (step, triangle)
    for (size_t t = 0; t < count; ++t) {
        const Vec3 a = positions[triangles[3 * t]];
        // The direction comes from the winding and not from the mesh's normals, since face culling
        // goes by the winding too.
        const Vec3 face =
            glm::cross(positions[triangles[3 * t + 1]] - a, positions[triangles[3 * t + 2]] - a);
        const float length = glm::length(face);
        // The value past the last step stands for no step; a triangle without area has no
        // direction and stays there. With steps of, say, -0.9, -0.6 and -0.3, a face whose y is
        // -0.7 starts at 3, passes -0.3 and -0.6, stops at -0.9 and so ends in step 1.
        size_t step = FacingDownSteps.size();
        if (length > 0.0f)
            while (step > 0 && face.y / length < FacingDownSteps[step - 1]) --step;
        steps[t] = {step, t};
    }
    std::stable_sort(steps.begin(), steps.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    ordered.clear();
    for (const auto& [step, t] : steps)
        ordered.insert(ordered.end(), triangles.begin() + 3 * t, triangles.begin() + 3 * t + 3);
    // Running totals, in triangles and not indices: four triangles in steps 0, 1, 1 and 3, with
    // three steps in all, give 1, 3 and 3.
    for (size_t k = 0; k < FacingDownSteps.size(); ++k)
        facingDown[k] = static_cast<GLsizei>(
            std::count_if(steps.begin(), steps.end(), [&](const auto& entry) { return entry.first <= k; }));
}
}  // namespace

// One count serves all the models, so that they can share an instanced draw, and one direction to
// the camera stands for every point of them. Where nothing can be said the answer is 0, which
// leaves no triangle out.
GLsizei FacingAwayTriangles(const GlMesh::Range& range, std::span<const InstanceData> models, Vec3 toCamera) {
    // The view's height above each model's horizon, in the model's own space, where the normals are.
    float lowest = 1.0f;
    for (const InstanceData& model : models) {
        const glm::mat3 turn(model.model);
        // A mirroring matrix swaps front and back, so the order made for the unmirrored mesh no
        // longer tells which faces are turned away; a matrix with determinant 0 has no inverse.
        if (glm::determinant(turn) <= 0.0f) return 0;
        // The model with the lowest view decides, as it has the fewest faces turned away.
        lowest = std::min(lowest, glm::normalize(glm::inverse(turn) * toCamera).y);
    }
    if (lowest <= 0.0f) return 0;
    // A face tilted a below the horizon is seen from behind from every view b above it when a + b is
    // over 90 degrees; three degrees more keep the rasteriser's rounding of thin faces out of it.
    constexpr float Margin = 3.0f * Pi / 180.0f;
    const float viewAngle = std::asin(std::min(lowest, 1.0f));
    // For a view 45 degrees up this is cos 42, about 0.743. A step at -0.8 is a tilt of about 53
    // degrees and qualifies; one at -0.7, about 44 degrees, does not.
    const float needed = std::cos(viewAngle - Margin);  // the sine of the tilt a face needs
    // The steps run from the steepest on and their counts add up, so the last one that qualifies
    // gives the whole number.
    GLsizei away = 0;
    for (size_t k = 0; k < FacingDownSteps.size(); ++k)
        if (-FacingDownSteps[k] >= needed) away = range.facingDown[k];
    return away;
}

// Needs a current context unless the copy is up to date. The result belongs to the mesh and holds
// until its GPU copy is replaced.
const GlMesh* Upload(const Mesh& mesh) {
    if (auto* ready = Current<GlMesh>(mesh)) return ready;
    GlMesh& gpu = Fresh<GlMesh>(mesh);
    std::vector<GlVertex> vertices;
    vertices.reserve(mesh.Vertices().size());
    AppendVertices(mesh, Mat4(1.0f), vertices);
    const std::vector<std::uint32_t> remap = WeldVertices(vertices);
    // The mesh's own format sets the index width. Welding never raises an index, since a vertex
    // moves only towards the front, so indices that fitted 16 bits before still do.
    const bool wide = mesh.GetIndexFormat() == IndexFormat::UInt32;
    gpu.indexType = wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    std::vector<std::uint8_t> indexBytes;
    std::vector<std::uint32_t> ordered;
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& list = mesh.Triangles(s);
        // The byte offset is the size before this submesh's indices go in, so the entry has to
        // come first. After a first submesh of 36 narrow indices the second begins at byte 72.
        gpu.subMeshes.push_back({static_cast<GLsizei>(list.size()), indexBytes.size()});
        // Works on the mesh's own positions and indices; the remap to welded vertices comes after
        // it, in the loop below.
        OrderFacingDownFirst(mesh.Vertices(), list, ordered, gpu.subMeshes.back().facingDown);
        for (const std::uint32_t original : ordered) {
            const std::uint32_t index = remap[original];
            if (wide) {
                const auto* bytes = reinterpret_cast<const std::uint8_t*>(&index);
                indexBytes.insert(indexBytes.end(), bytes, bytes + 4);
            } else {
                const auto narrow = static_cast<std::uint16_t>(index);
                const auto* bytes = reinterpret_cast<const std::uint8_t*>(&narrow);
                indexBytes.insert(indexBytes.end(), bytes, bytes + 2);
            }
        }
    }
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    BindVertexLayout();
    // The vertex array records this binding, so it has to be made while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes.size()), indexBytes.data(),
                 GL_STATIC_DRAW);
    // Keeps an index buffer bound later by other code from replacing the one recorded in this
    // mesh's array.
    glBindVertexArray(0);
    return &gpu;
}

// Makes a framebuffer over a texture that can be sampled and, for more than one sample, a second
// one to draw in, which Resolve copies into the first. Framebuffer 0 is bound on return. The
// caller owns the result; it is null when GL cannot complete a framebuffer.
std::unique_ptr<GlTarget> MakeTarget(int width, int height, int samples, int depthBits, const char* what) {
    auto target = std::make_unique<GlTarget>();
    // An attachment without width or height would make the framebuffer incomplete.
    target->width = std::max(width, 1);
    target->height = std::max(height, 1);
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 samples where the driver allows 4 gives 4. The inner max keeps the upper bound
    // from falling below 1, which std::clamp does not allow.
    target->samples = std::clamp(samples, 1, std::max<GLint>(maxSamples, 1));

    glGenTextures(1, &target->colorTexture);
    glBindTexture(GL_TEXTURE_2D, target->colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target->width, target->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &target->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->colorTexture, 0);
    const bool multisampled = target->samples > 1;
    // With multisampling the depth test happens in the other framebuffer; this one only receives
    // the resolved colour.
    if (depthBits > 0 && !multisampled) {
        glGenRenderbuffers(1, &target->depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, target->depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, DepthFormat(depthBits), target->width, target->height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->depthBuffer);
    }
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete && multisampled) {
        glGenFramebuffers(1, &target->msaaFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target->msaaFramebuffer);
        glGenRenderbuffers(1, &target->msaaColor);
        glBindRenderbuffer(GL_RENDERBUFFER, target->msaaColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, target->samples, GL_RGBA8, target->width,
                                         target->height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->msaaColor);
        if (depthBits > 0) {
            glGenRenderbuffers(1, &target->msaaDepth);
            glBindRenderbuffer(GL_RENDERBUFFER, target->msaaDepth);
            // All attachments of a framebuffer need the same number of samples, so depth takes the
            // colour's count.
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, target->samples, DepthFormat(depthBits),
                                             target->width, target->height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                      target->msaaDepth);
        }
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error(std::string("cannot make the render target of ") + what + " (" + std::to_string(width) +
                   "x" + std::to_string(height) + ")");
        return nullptr;
    }
    return target;
}

GlTarget* Upload(const RenderTexture& texture) {
    if (auto* ready = Current<GlTarget>(texture)) return ready;
    auto target = MakeTarget(texture.Width(), texture.Height(), texture.AntiAliasing(), texture.DepthBits(),
                             ("render texture \"" + texture.Name() + "\"").c_str());
    if (!target) {
        // Drops the outdated copy, so nobody goes on using a target of the old size; the next call
        // tries again.
        texture.SetGpu(nullptr);
        return nullptr;
    }
    target->assetVersion = texture.Version();
    // MakeTarget has set linear filtering and clamping; the render texture's own settings replace
    // them here.
    glBindTexture(GL_TEXTURE_2D, target->colorTexture);
    ApplySampling(texture);
    GlTarget* ref = target.get();
    texture.SetGpu(std::move(target));
    return ref;
}

namespace {
// The render texture's drawing copied byte for byte into an sRGB-format texture through a buffer on the
// GPU (a blit would convert the values instead of copying them).
GLuint Decoded(const RenderTexture& texture, GlTarget& target) {
    if (!target.decodedTexture) {
        target.decodedTexture = MakeTexture(GL_SRGB8_ALPHA8, target.width, target.height, nullptr);
        ApplySampling(texture);
        glGenBuffers(1, &target.copyBuffer);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, target.copyBuffer);
        glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(target.width) * target.height * 4, nullptr,
                     GL_STREAM_COPY);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        // Any value other than the present count will do: it makes the test below fail, so the
        // first request fills the new texture.
        target.decodedDrawing = target.drawings - 1;
    }
    // One copy per drawing is enough, however many draws sample it.
    if (target.decodedDrawing == target.drawings) return target.decodedTexture;
    target.decodedDrawing = target.drawings;
    // The read binding is put back afterwards and the draw binding is never touched, so this can
    // happen while another target is being drawn.
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    // The resolved framebuffer, because glReadPixels cannot read a multisampled one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, target.copyBuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // With a pack buffer bound, the null pointer is offset 0 in that buffer.
    glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, target.copyBuffer);
    glBindTexture(GL_TEXTURE_2D, target.decodedTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Left bound, it would make the next texture upload take its pixel pointer for an offset into
    // this buffer.
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    return target.decodedTexture;
}
}  // namespace

// Gives 0 when there is nothing to sample: no context, a destroyed texture or a target that could
// not be made. Making or refreshing a copy changes the texture bound to the active unit, so ask
// for the name before binding textures for the draw.
GLuint TextureName(const Texture& texture, Sampling sampling) {
    if (!ContextCurrent() || texture.Destroyed()) return 0;
    if (const auto* render = dynamic_cast<const RenderTexture*>(&texture)) {
        GlTarget* gpu = Upload(*render);
        if (!gpu) return 0;
        return sampling == Sampling::AsStored ? gpu->colorTexture : Decoded(*render, *gpu);
    }
    // Whatever is not a render texture is taken to be a Texture2D, without a check.
    const auto& image = static_cast<const Texture2D&>(texture);
    GlTexture* gpu = Current<GlTexture>(image);
    const bool decoded = image.GetColorSpace() == ColorSpace::Srgb;
    if (!gpu) {
        gpu = &Fresh<GlTexture>(image);
        gpu->texture = MakeTexture(decoded ? GL_SRGB8_ALPHA8 : GL_RGBA8, image.Width(), image.Height(),
                                   image.Pixels().data());
        ApplySampling(image);
        // With no sRGB decoding to avoid, one texture answers both kinds of sampling.
        if (!decoded) gpu->stored = gpu->texture;
    }
    if (sampling == Sampling::Linear) return gpu->texture;
    // The second texture holds the same bytes in a format that GL does not decode. It is made on
    // the first request for stored values, so an image sampled only in linear never takes up
    // memory for it.
    if (!gpu->stored) {
        gpu->stored = MakeTexture(GL_RGBA8, image.Width(), image.Height(), image.Pixels().data());
        ApplySampling(image);
    }
    return gpu->stored;
}

}  // namespace engine::gles
