#include "engine/render/scene_renderer.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>

#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/core/small_sort.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gles/gl_api.h"
#include "engine/render/gles/gl_program.h"
#include "engine/render/gles/gl_resources.h"
#include "engine/render/light.h"
#include "engine/render/line_ribbon.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/prepared_draws.h"
#include "engine/render/scene_lighting.h"

namespace engine {

using namespace gles;

namespace {
// Seen where no camera draws, so an empty scene shows a calm sea-coloured background, never garbage.
constexpr Color FrameBackground{0.025f, 0.1f, 0.16f, 1.0f};

void ApplyBlend(BlendMode blend) {
    if (blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (blend == BlendMode::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

void ApplyCull(CullMode cull) {
    if (cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);
}

// The colour an instance carries: its block's, else its material's, handed to the GPU as a colour
// uniform is, decoded to linear light.
Vec4 InstanceColorOf(const DrawItem& item) {
    const MaterialPropertyBlock* block = item.renderer->PropertyBlock();
    const Color* c = block ? block->FindColor(InstanceColorProperty) : nullptr;
    if (!c) c = item.material->Properties().FindColor(InstanceColorProperty);
    const Color value = LinearFromSrgb(c ? *c : PropertySet::DefaultColor);
    return {value.r, value.g, value.b, value.a};
}

// The merged meshes of a camera's frame: each renderer's mesh in world space once per instance colour
// its sub-meshes draw with, that colour for each of its vertices, and every merged batch's indices into
// them.
struct MergedMeshes {
    std::vector<GlVertex> vertices;
    std::vector<Vec4> colors;  // the instance colour of each vertex
    std::vector<std::uint32_t> indices;
    struct Placed {
        const Renderer* renderer;
        Vec4 color;
        std::uint32_t first;  // where its vertices start
    };
    std::vector<Placed> placed;

    void Clear() {
        vertices.clear();
        colors.clear();
        indices.clear();
        placed.clear();
    }
    // Room for the members of the frame's merged batches. A battle whose ships come and go merges more
    // in one frame than in any before, so the first time the room is short it is made for every small
    // mesh that could merge at once: each renderer's of a material that does not instance, and once
    // each mesh and material that do (two renderers of those would instance instead).
    void Reserve(const DrawList& list) {
        Room need;
        for (const DrawBatch& batch : list.batches)
            if (batch.kind == DrawKind::Merged)
                for (int i = batch.first; i < batch.first + batch.count; ++i) {
                    const DrawItem& item = list.items[static_cast<size_t>(i)];
                    need.Add(*item.mesh, item.subMesh);
                }
        if (need.vertices <= vertices.capacity() && need.indices <= indices.capacity() &&
            need.placed <= placed.capacity())
            return;
        std::vector<std::tuple<const Mesh*, int, const Material*>> instancing;
        for (const Renderer* renderer : Renderer::All()) {
            const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
            const Mesh* mesh = meshRenderer ? meshRenderer->DrawnMesh() : nullptr;
            if (!mesh || mesh->Vertices().size() > MergedMeshVertexLimit) continue;
            const auto& materials = renderer->SharedMaterials();
            for (int s = 0; s < std::min(mesh->SubMeshCount(), static_cast<int>(materials.size())); ++s) {
                const Material* material = materials[static_cast<size_t>(s)].get();
                if (material && material->EnableInstancing())
                    instancing.emplace_back(mesh, s, material);
                else
                    need.Add(*mesh, s);
            }
        }
        std::sort(instancing.begin(), instancing.end());
        instancing.erase(std::unique(instancing.begin(), instancing.end()), instancing.end());
        for (const auto& [mesh, subMesh, material] : instancing) need.Add(*mesh, subMesh);
        vertices.reserve(need.vertices);
        colors.reserve(need.vertices);
        indices.reserve(need.indices);
        placed.reserve(need.placed);
    }
    struct Room {
        size_t vertices = 0;
        size_t indices = 0;
        size_t placed = 0;
        void Add(const Mesh& mesh, int subMesh) {
            vertices += mesh.Vertices().size();
            indices += mesh.Triangles(subMesh).size();
            ++placed;
        }
    };
    void Append(const DrawItem& item) {
        // A renderer's sub-meshes usually merge with different materials: its vertices serve every one
        // of them that carries the same colour.
        const Vec4 color = InstanceColorOf(item);
        auto at = std::find_if(placed.begin(), placed.end(), [&](const Placed& p) {
            return p.renderer == item.renderer && p.color == color;
        });
        if (at == placed.end()) {
            placed.push_back({item.renderer, color, static_cast<std::uint32_t>(vertices.size())});
            at = placed.end() - 1;
            AppendVertices(*item.mesh, item.renderer->GetTransform().LocalToWorld(), vertices);
            colors.resize(vertices.size(), color);
        }
        for (std::uint32_t index : item.mesh->Triangles(item.subMesh)) indices.push_back(at->first + index);
    }
};

// A batch's share of the frame's buffers: its first instance and their count, or the first index and
// the index count of its lines or merged meshes.
struct BatchSpan {
    int first = 0;
    int count = 0;
};

// A texture as a draw sees it: its renderer's block's, else its material's.
const std::shared_ptr<Texture>* TextureOf(std::string_view name, const Material& material,
                                          const MaterialPropertyBlock* block) {
    const std::shared_ptr<Texture>* t = block ? block->FindTexture(name) : nullptr;
    return t && *t ? t : material.Properties().FindTexture(name);
}

bool HasBaseMap(const Material& material, const MaterialPropertyBlock* block) {
    const std::shared_ptr<Texture>* t = TextureOf("_BaseMap", material, block);
    return t && *t;
}

// The engine's surface shaders place a mesh's vertices as its model matrix says, so its faces keep
// the facing they have in the mesh; a shader of its own may move them (the water's swell).
bool PlacesMeshesRigidly(const Shader& shader) {
    const std::string_view name = shader.Name();
    return name == EngineShaders::StandardLit || name == EngineShaders::UnlitOpaque ||
           name == EngineShaders::UnlitTransparent || name == EngineShaders::UnlitAdditive;
}

CullMode CullFor(const Material& material, const ShaderDefinition& definition) {
    if (!material.HasFloat("_Cull")) return definition.cull;
    const int value = static_cast<int>(material.GetFloat("_Cull"));
    return value <= 0 ? CullMode::Off : value == 1 ? CullMode::Front : CullMode::Back;
}
}  // namespace

struct SceneRenderer::State {
    int samples;
    unsigned generation = 0;
    bool made = false;
    std::unique_ptr<GlTarget> frame;  // null when the frame is drawn straight into the window
    int width = 0;                    // of the frame being drawn or last drawn
    int height = 0;
    GLint maxSamples = 1;
    unsigned drawnGeneration = 0;  // the context the last frame was drawn in
    ProgramCache programs;
    GLuint whiteTexture = 0;
    GlStreamBuffer instanceBuffer;
    GLuint lineArray = 0;
    GlStreamBuffer lineVertices;
    GlStreamBuffer lineIndices;
    GLuint mergedArray = 0;
    GlStreamBuffer mergedVertices;
    GlStreamBuffer mergedColors;
    GlStreamBuffer mergedIndices;
    // Kept from frame to frame, so that a frame like the last allocates nothing.
    std::vector<Camera*> cameras;
    DrawList list;
    Ribbon ribbon;                        // every line the camera draws
    std::vector<InstanceData> instances;  // every instance the camera draws
    MergedMeshes merged;                  // every merged mesh the camera draws
    std::vector<BatchSpan> spans;         // per batch: its instances, or its indices
    SceneLighting lighting;
    unsigned cameraStamp = 0;
    const Program* boundProgram = nullptr;
    // What the looks were last prepared for: the context, how many renderers, lights and cameras there
    // were, and the named looks' changes.
    unsigned preparedGeneration = 0;
    size_t preparedRenderers = 0;
    size_t preparedLights = 0;
    size_t preparedCameras = 0;
    unsigned preparedChanges = 0;

    explicit State(int s) : samples(s) {}

    ~State() {
        if (!made || !ContextCurrent() || generation != ContextGeneration()) {
            programs.Forget();
            if (frame) frame->generation = ~0u;  // not of this context: forget without GL calls
            return;
        }
        glDeleteTextures(1, &whiteTexture);
        glDeleteVertexArrays(1, &lineArray);
        glDeleteVertexArrays(1, &mergedArray);
        for (GlStreamBuffer* buffer : StreamBuffers()) buffer->Delete();
    }

    // (Re)makes the renderer's own GL objects for the current context.
    void Prepare() {
        if (made && generation == ContextGeneration()) return;
        programs.Forget();
        if (frame) frame->generation = ~0u;
        frame.reset();
        made = true;
        generation = ContextGeneration();
        glGenTextures(1, &whiteTexture);
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        const std::uint8_t white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        for (GlStreamBuffer* buffer : StreamBuffers()) buffer->Make();
        glGenVertexArrays(1, &lineArray);
        glBindVertexArray(lineArray);
        glBindBuffer(GL_ARRAY_BUFFER, lineVertices.name);
        BindRibbonLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, lineIndices.name);
        glGenVertexArrays(1, &mergedArray);
        glBindVertexArray(mergedArray);
        glBindBuffer(GL_ARRAY_BUFFER, mergedVertices.name);
        BindVertexLayout();
        glBindBuffer(GL_ARRAY_BUFFER, mergedColors.name);
        BindVertexColorLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mergedIndices.name);
        glBindVertexArray(0);
        glFrontFace(GL_CW);  // left-handed: clockwise as seen is the front
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    }

    // Without multisampling the frame is drawn straight into the window's framebuffer: a frame of its
    // own would only be copied there again, which on a software rasteriser costs a good part of the frame.
    // With it, the frame is a multisampled target of the screen's size that PresentToWindow resolves into
    // the window. False when the target cannot be made.
    bool PrepareFrame() {
        width = std::max(Screen::Width(), 1);
        height = std::max(Screen::Height(), 1);
        if (std::min(samples, maxSamples) <= 1) {
            frame.reset();
            return true;
        }
        if (!frame || !frame->Usable() || frame->width != width || frame->height != height)
            frame = MakeTarget(width, height, samples, 24, "the frame");
        return frame != nullptr;
    }
    std::array<GlStreamBuffer*, 6> StreamBuffers() {
        return {&instanceBuffer, &lineVertices, &lineIndices, &mergedVertices, &mergedColors, &mergedIndices};
    }
    GLuint FrameBuffer() const { return frame ? frame->DrawFramebuffer() : 0; }
    // Whether the window holds a frame drawn in this context that no target stands between.
    bool DrawnToWindow() const { return !frame && drawnGeneration == ContextGeneration(); }

    void Draw(Scene& scene);
    // Makes the target of every camera that draws into a texture, on or off, the GPU copy of every
    // mesh a renderer shows, shown now or not, and of every look named
    // ahead, and the programs each of their materials can be drawn with: alone or instanced, with as
    // many point lights as there are, on or off, that can reach its layer. A battle's pooled ships,
    // shells and effects are made at its start and first shown in the middle of it; their first frame
    // then draws with what is there.
    void PrepareDraws();
    void PrepareLook(const Mesh* mesh, const Material& material, const MaterialPropertyBlock* block,
                     int pointLights);
    void DrawCamera(Scene& scene, Camera& camera);
    void FillBuffers(const Camera& camera);
    void DrawItems(const Camera& camera, const engine::DrawBatch& batch, const BatchSpan& span);
    void SetMaterialUniforms(const Program& program, const Material& material,
                             const MaterialPropertyBlock* block);
    // The point lights that reach a layer, chosen before its program, which is made for their number.
    struct LayerPointLights {
        const PointLightData* chosen[SceneLighting::MaxPointLights];
        int count = 0;
    };
    void SetLayerLights(const Program& program, int layer, const LayerPointLights& points);
    void SetCameraUniforms(Program& program, const Camera& camera);
    void DrawInstances(const GlMesh& gpu, const GlMesh::Range& range, const BatchSpan& span);
    // Draws the span of a frame-wide index buffer in the vertex array, with the identity as model matrix.
    void DrawWorldSpace(GLuint vertexArray, const BatchSpan& span);
};

void SceneRenderer::State::PrepareDraws() {
    const auto& renderers = Renderer::All();
    const auto& lights = Light::All();
    const auto& eyes = Camera::All();
    if (preparedGeneration == generation && preparedRenderers == renderers.size() &&
        preparedLights == lights.size() && preparedCameras == eyes.size() &&
        preparedChanges == PreparedDraws::Changes())
        return;
    preparedGeneration = generation;
    preparedRenderers = renderers.size();
    preparedLights = lights.size();
    preparedCameras = eyes.size();
    preparedChanges = PreparedDraws::Changes();
    // A camera switched on later (a portrait's) draws into its target from its first frame.
    for (const Camera* eye : eyes)
        if (const auto& texture = eye->TargetTexture(); texture && !texture->Destroyed()) {
            if (!texture->IsAllocated()) texture->Allocate();
            Upload(*texture);
        }
    std::array<int, SceneLighting::LayerCount> reaching{};
    for (const Light* light : lights)
        if (light->Type() == LightType::Point)
            for (int layer = 0; layer < SceneLighting::LayerCount; ++layer)
                if (light->CullingMask() & Layers::Bit(layer)) {
                    int& count = reaching[static_cast<size_t>(layer)];
                    count = std::min(count + 1, SceneLighting::MaxPointLights);
                }
    for (const Renderer* renderer : renderers) {
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        const Mesh* mesh = meshRenderer ? meshRenderer->DrawnMesh() : nullptr;
        const int layer = std::clamp(renderer->Object().Layer(), 0, SceneLighting::LayerCount - 1);
        for (const std::shared_ptr<Material>& material : renderer->SharedMaterials())
            if (material)
                PrepareLook(mesh, *material, renderer->PropertyBlock(), reaching[static_cast<size_t>(layer)]);
    }
    // A named look may come to any layer.
    const int anyLayer = *std::max_element(reaching.begin(), reaching.end());
    for (const PreparedDraws* named : PreparedDraws::All())
        for (const PreparedDraws::Look& look : named->Looks())
            if (look.material)
                PrepareLook(Alive(look.mesh) ? look.mesh.get() : nullptr, *look.material, nullptr, anyLayer);
}

void SceneRenderer::State::PrepareLook(const Mesh* mesh, const Material& material,
                                       const MaterialPropertyBlock* block, int pointLights) {
    const std::shared_ptr<Shader>& shader = material.GetShader();
    if (!shader) return;
    if (mesh) Upload(*mesh);
    // Lines and merged meshes draw as one renderer alone does; only a mesh's material can instance.
    const bool instances = mesh && material.EnableInstancing();
    // Lines draw both faces; a mesh as its material culls.
    const bool bothFaces = !mesh || CullFor(material, shader->Definition()) == CullMode::Off;
    for (int lights = 0; lights <= pointLights; ++lights) {
        programs.Get(*shader, material.Keywords(), {false, HasBaseMap(material, block), lights, bothFaces});
        if (instances)
            programs.Get(*shader, material.Keywords(),
                         {true, HasBaseMap(material, nullptr), lights, bothFaces});
    }
}

void SceneRenderer::State::Draw(Scene& scene) {
    Prepare();
    if (!PrepareFrame()) return;
    PrepareDraws();
    drawnGeneration = ContextGeneration();
    lighting = GatherLighting(scene);
    cameras.clear();
    cameras.reserve(Camera::All().size());  // a camera switched on later (a portrait's) adds none
    for (Camera* camera : Camera::All())
        if (&camera->GetScene() == &scene && camera->IsActiveAndEnabled() && !camera->DestroyPending())
            cameras.push_back(camera);
    StableSortByKey(std::span(cameras), [](const Camera* c) { return c->Depth(); });

    // Clearing a multisampled frame costs as much as drawing a good part of it: skip it when the first
    // camera on the screen clears everything anyway.
    const auto firstOnScreen =
        std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->TargetTexture(); });
    glBindFramebuffer(GL_FRAMEBUFFER, FrameBuffer());
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    if (firstOnScreen == cameras.end() || (*firstOnScreen)->ClearFlags() != CameraClearFlags::SolidColor) {
        glDepthMask(GL_TRUE);
        glClearColor(FrameBackground.r, FrameBackground.g, FrameBackground.b, FrameBackground.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* camera : cameras) DrawCamera(scene, *camera);

    // Leave the frame for the interface: its framebuffer bound over the whole screen, plain state.
    glBindFramebuffer(GL_FRAMEBUFFER, FrameBuffer());
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
    boundProgram = nullptr;
}

void SceneRenderer::State::DrawCamera(Scene& scene, Camera& camera) {
    GlTarget* target = nullptr;  // the frame
    if (const auto& texture = camera.TargetTexture()) {
        if (texture->Destroyed()) return;
        if (!texture->IsAllocated()) texture->Allocate();
        target = Upload(*texture);
        if (!target) return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->DrawFramebuffer() : FrameBuffer());
    glViewport(0, 0, target ? target->width : width, target ? target->height : height);
    glDepthMask(GL_TRUE);
    if (camera.ClearFlags() == CameraClearFlags::SolidColor) {
        const Color c = camera.BackgroundColor();
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.ClearFlags() == CameraClearFlags::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    ++cameraStamp;
    BuildDrawList(scene, camera, list);
    FillBuffers(camera);
    for (size_t b = 0; b < list.batches.size(); ++b) DrawItems(camera, list.batches[b], spans[b]);
    if (target) target->Resolve();
}

void SceneRenderer::State::SetCameraUniforms(Program& program, const Camera& camera) {
    if (program.cameraStamp == cameraStamp) return;
    program.cameraStamp = cameraStamp;
    const EngineUniforms& u = program.engine;
    const Mat4 viewProjection = camera.ViewProjectionMatrix();
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    const Vec3 eye = camera.GetTransform().Position();
    glUniform3f(u.cameraPosition, eye.x, eye.y, eye.z);
    const Vec3 forward = camera.GetTransform().Forward();
    glUniform3f(u.cameraForward, forward.x, forward.y, forward.z);
    glUniform1f(u.cameraOrthographic, camera.Orthographic() ? 1.0f : 0.0f);
    glUniform3f(u.mainLightDirection, lighting.mainDirection.x, lighting.mainDirection.y,
                lighting.mainDirection.z);
    glUniform3f(u.ambientColor, lighting.ambient.x, lighting.ambient.y, lighting.ambient.z);
    glUniform1f(u.time, Time::TimeSinceStart());
}

void SceneRenderer::State::SetLayerLights(const Program& program, int layer, const LayerPointLights& points) {
    const EngineUniforms& u = program.engine;
    const Vec3 main = lighting.MainColorFor(layer);
    glUniform3f(u.mainLightColor, main.x, main.y, main.z);
    glUniform1i(u.pointLightCount, points.count);
    Vec4 positions[SceneLighting::MaxPointLights];
    Vec3 colors[SceneLighting::MaxPointLights];
    for (int i = 0; i < points.count; ++i) {
        positions[i] = Vec4(points.chosen[i]->position, points.chosen[i]->range);
        colors[i] = points.chosen[i]->color;
    }
    if (points.count > 0) {
        glUniform4fv(u.pointLightPosition, points.count, &positions[0][0]);
        glUniform3fv(u.pointLightColor, points.count, &colors[0][0]);
    }
}

void SceneRenderer::State::SetMaterialUniforms(const Program& program, const Material& material,
                                               const MaterialPropertyBlock* block) {
    const PropertySet& own = material.Properties();
    for (const MaterialUniform& uniform : program.uniforms) {
        switch (uniform.kind) {
            case UniformKind::Color: {
                const Color* c = block ? block->FindColor(uniform.name) : nullptr;
                if (!c) c = own.FindColor(uniform.name);
                const Color value = LinearFromSrgb(c ? *c : PropertySet::DefaultColor);
                glUniform4f(uniform.location, value.r, value.g, value.b, value.a);
                break;
            }
            case UniformKind::Float:
            case UniformKind::Int: {
                const float* f = block ? block->FindFloat(uniform.name) : nullptr;
                if (!f) f = own.FindFloat(uniform.name);
                const float value = f ? *f : 0.0f;
                if (uniform.kind == UniformKind::Float)
                    glUniform1f(uniform.location, value);
                else
                    glUniform1i(uniform.location, static_cast<int>(value));
                break;
            }
            case UniformKind::Texture: {
                const std::shared_ptr<Texture>* t = TextureOf(uniform.name, material, block);
                GLuint name = t && *t ? TextureName(**t, Sampling::Linear) : 0;
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.textureUnit));
                glBindTexture(GL_TEXTURE_2D, name ? name : whiteTexture);
                break;
            }
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

// The camera's instances and lines, each sent to the GPU in one piece before its batches draw.
void SceneRenderer::State::FillBuffers(const Camera& camera) {
    instances.clear();
    ribbon.Clear();
    merged.Clear();
    spans.clear();
    // Room for every renderer there is, as the draw list keeps: a view showing more of them than any
    // before does not grow the lists in the middle of a battle.
    instances.reserve(Renderer::All().size());
    spans.reserve(Renderer::All().size());
    merged.Reserve(list);
    const Transform& eye = camera.GetTransform();
    const RibbonView view{eye.Position(), eye.Forward(), camera.Orthographic()};
    for (const engine::DrawBatch& batch : list.batches) {
        const auto members =
            std::span(list.items).subspan(static_cast<size_t>(batch.first), static_cast<size_t>(batch.count));
        switch (batch.kind) {
            case DrawKind::Instanced:
                spans.push_back({static_cast<int>(instances.size()), batch.count});
                for (const DrawItem& item : members)
                    instances.push_back(
                        {item.renderer->GetTransform().LocalToWorld(), InstanceColorOf(item)});
                break;
            case DrawKind::Lines: {
                const auto first = static_cast<int>(ribbon.indices.size());
                const size_t firstVertex = ribbon.vertices.size();
                for (const DrawItem& item : members)
                    AppendRibbon(static_cast<const LineRenderer&>(*item.renderer), view, ribbon);
                for (size_t v = firstVertex; v < ribbon.vertices.size(); ++v)
                    ribbon.vertices[v].color = LinearFromSrgb(ribbon.vertices[v].color);
                spans.push_back({first, static_cast<int>(ribbon.indices.size()) - first});
                break;
            }
            case DrawKind::Merged: {
                const auto first = static_cast<int>(merged.indices.size());
                for (const DrawItem& item : members) merged.Append(item);
                spans.push_back({first, static_cast<int>(merged.indices.size()) - first});
                break;
            }
            case DrawKind::Single:
                spans.push_back({});
                break;
        }
    }
    if (!instances.empty()) instanceBuffer.Upload(GL_ARRAY_BUFFER, std::span(instances));
    if (!ribbon.indices.empty()) {
        glBindVertexArray(lineArray);
        lineVertices.Upload(GL_ARRAY_BUFFER, std::span(ribbon.vertices));
        lineIndices.Upload(GL_ELEMENT_ARRAY_BUFFER, std::span(ribbon.indices));
    }
    if (!merged.indices.empty()) {
        glBindVertexArray(mergedArray);
        mergedVertices.Upload(GL_ARRAY_BUFFER, std::span(merged.vertices));
        mergedColors.Upload(GL_ARRAY_BUFFER, std::span(merged.colors));
        mergedIndices.Upload(GL_ELEMENT_ARRAY_BUFFER, std::span(merged.indices));
    }
    glBindVertexArray(0);
}

void SceneRenderer::State::DrawItems(const Camera& camera, const engine::DrawBatch& batch,
                                     const BatchSpan& span) {
    const DrawItem& first = list.items[static_cast<size_t>(batch.first)];
    const Material& material = *first.material;
    const Shader& shader = *material.GetShader();
    // An instanced or merged batch's blocks hold only the instance colour, which travels with each
    // instance or merged mesh; line batches have no blocks.
    const MaterialPropertyBlock* block =
        batch.kind == DrawKind::Single ? first.renderer->PropertyBlock() : nullptr;
    LayerPointLights points;
    points.count = lighting.PointLightsFor(first.layer, points.chosen);
    // Every mesh draw of a material that instances goes through its instanced program: a merged batch
    // gives the instance colour per vertex, a lone draw gives its instance as constants. A draw that
    // joins a batch or leaves one then needs no program that has not been made yet.
    const bool instanced = batch.kind != DrawKind::Lines && material.EnableInstancing();
    const ShaderDefinition& definition = shader.Definition();
    // A ribbon's winding depends on the view, so both faces of a line show.
    const CullMode cull = batch.kind == DrawKind::Lines ? CullMode::Off : CullFor(material, definition);
    const DrawVariant variant{instanced, HasBaseMap(material, block), points.count, cull == CullMode::Off};
    Program* program = programs.Get(shader, material.Keywords(), variant);
    if (!program) return;
    if (boundProgram != program) {
        glUseProgram(program->id);
        boundProgram = program;
    }
    SetCameraUniforms(*program, camera);
    SetLayerLights(*program, first.layer, points);
    SetMaterialUniforms(*program, material, block);
    ApplyBlend(definition.blend);
    glDepthMask(definition.depthWrite ? GL_TRUE : GL_FALSE);
    ApplyCull(cull);
    if (batch.kind == DrawKind::Lines) {
        glVertexAttrib3f(1, 0.0f, 1.0f, 0.0f);  // ribbons carry no normal: face up, as the contract says
        DrawWorldSpace(lineArray, span);
        return;
    }
    if (batch.kind == DrawKind::Merged) {
        SetIdentityInstanceModel();
        DrawWorldSpace(mergedArray, span);
        return;
    }
    const GlMesh* gpu = Upload(*first.mesh);
    GlMesh::Range range = gpu->subMeshes[static_cast<size_t>(first.subMesh)];
    glBindVertexArray(gpu->vertexArray);
    const InstanceData lone{first.renderer->GetTransform().LocalToWorld(), InstanceColorOf(first)};
    const std::span<const InstanceData> models =
        batch.kind == DrawKind::Instanced
            ? std::span<const InstanceData>(instances).subspan(static_cast<size_t>(span.first),
                                                               static_cast<size_t>(span.count))
            : std::span<const InstanceData>(&lone, 1);
    // The faces a view from above sees only from behind are left out before the GPU shades their
    // corners, where the vertex stage places the mesh as its model matrix says.
    if (camera.Orthographic() && cull == CullMode::Back && PlacesMeshesRigidly(shader)) {
        const GLsizei away = FacingAwayTriangles(range, models, -camera.GetTransform().Forward());
        const size_t indexBytes = gpu->indexType == GL_UNSIGNED_INT ? 4 : 2;
        range.count -= 3 * away;
        range.byteOffset += 3 * static_cast<size_t>(away) * indexBytes;
    }
    if (batch.kind == DrawKind::Instanced) {
        DrawInstances(*gpu, range, span);
        return;
    }
    if (instanced)
        SetInstanceConstants(lone);
    else
        glUniformMatrix4fv(program->engine.model, 1, GL_FALSE, &lone.model[0][0]);
    glDrawElements(GL_TRIANGLES, range.count, gpu->indexType,
                   reinterpret_cast<const void*>(range.byteOffset));
    RenderStats::Frame().Count(range.count / 3);
}

void SceneRenderer::State::DrawInstances(const GlMesh& gpu, const GlMesh::Range& range,
                                         const BatchSpan& span) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.name);
    BindInstanceLayout(static_cast<size_t>(span.first) * sizeof(InstanceData));
    glDrawElementsInstanced(GL_TRIANGLES, range.count, gpu.indexType,
                            reinterpret_cast<const void*>(range.byteOffset), span.count);
    RenderStats::Frame().Count(range.count / 3 * span.count, true);
}

void SceneRenderer::State::DrawWorldSpace(GLuint vertexArray, const BatchSpan& span) {
    if (span.count == 0) return;
    const Mat4 identity(1.0f);
    glUniformMatrix4fv(boundProgram->engine.model, 1, GL_FALSE, &identity[0][0]);
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, span.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<size_t>(span.first) * sizeof(std::uint32_t)));
    RenderStats::Frame().Count(span.count / 3);
}

SceneRenderer::SceneRenderer(int samples) : state(std::make_unique<State>(samples)) {}

void SceneRenderer::SetSamples(int samples) {
    if (samples == state->samples) return;
    state->samples = samples;
    state->frame.reset();  // remade at the next frame's size with the new samples
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Render(Scene& scene) {
    RenderStats::Frame() = {};
    if (!ContextCurrent()) return;
    state->Draw(scene);
}

void SceneRenderer::PresentToWindow(int windowWidth, int windowHeight) {
    GlTarget* frame = state->frame.get();  // none when the frame was drawn into the window
    if (!ContextCurrent() || !frame || !frame->Usable()) return;
    frame->Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool same = windowWidth == frame->width && windowHeight == frame->height;
    glBlitFramebuffer(0, 0, frame->width, frame->height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image SceneRenderer::ReadFrame() {
    if (!ContextCurrent()) return {};
    GlTarget* frame = state->frame.get();
    if (frame && !frame->Usable()) return {};
    if (!frame && !state->DrawnToWindow()) return {};
    if (frame) frame->Resolve();
    Image image{state->width, state->height, {}};
    image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame ? frame->framebuffer : 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, state->FrameBuffer());
    // The window shows no alpha; a screenshot must look the same.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine
