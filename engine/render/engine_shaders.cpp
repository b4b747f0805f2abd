// The engine's own shaders. Their inputs and the engine_* helpers come from the prelude that the
// graphics backend puts in front of every shader (docs/rendering.md).
#include "engine/render/shader.h"
#include "engine/render/water_shader.h"

namespace engine {

namespace {
// Every engine shader passes the same things from vertex to fragment.
constexpr const char* SurfaceVertex = R"(
out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    vec4 world = engine_ModelMatrix() * vec4(engine_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_Normal = engine_WorldNormal(engine_Normal);
    v_UV = engine_UV;
    v_Color = engine_Color;
    gl_Position = engine_ViewProjection * world;
}
)";

// What every engine fragment stage receives and writes.
constexpr const char* SurfaceFragmentInputs = R"(
in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
out vec4 fragColor;
)";

// Lit at the vertices. The game's models are low-poly with a normal per face, so the sun's diffuse term
// and, under the battle's orthographic camera, its highlight are the same at a face's vertices as at
// its pixels; only point lights and smooth meshes shade a little differently, in a gradient across
// each face. The pixels then only apply the base map, if there is one, and encode, which a software
// rasteriser fills several times faster than a stage that lights; without a base map a single colour
// is all the vertices pass on, which also keeps the rasteriser's per-triangle setup small.
constexpr const char* StandardLitVertex = R"(
uniform vec4 _BaseColor;
uniform float _Smoothness;
out vec4 v_Lit;  // with a base map the tint times its diffuse light, else the whole lit colour; alpha
#ifdef ENGINE_BASE_MAP
out vec3 v_Specular;  // the highlight, added after the base map
out vec2 v_UV;
#endif
void main() {
    vec4 world = engine_ModelMatrix() * vec4(engine_Position, 1.0);
    vec3 normal = engine_WorldNormal(engine_Normal);
#ifdef ENGINE_DRAWS_BOTH_FACES
    // A face drawn from behind is lit as its back.
    if (dot(normal, engine_ToCamera(world.xyz)) < 0.0) normal = -normal;
#endif
    vec4 tint = engine_InstanceColor(_BaseColor) * engine_Color;
    engine_Light light = engine_Lighting(world.xyz, normal, _Smoothness);
#ifdef ENGINE_BASE_MAP
    v_Lit = vec4(tint.rgb * light.diffuse, tint.a);
    v_Specular = light.specular;
    v_UV = engine_UV;
#else
    v_Lit = vec4(tint.rgb * light.diffuse + light.specular, tint.a);
#endif
    gl_Position = engine_ViewProjection * world;
}
)";

constexpr const char* StandardLitFragment = R"(
uniform sampler2D _BaseMap;
uniform float _Cutoff;
in vec4 v_Lit;
#ifdef ENGINE_BASE_MAP
in vec3 v_Specular;
in vec2 v_UV;
#endif
out vec4 fragColor;
void main() {
    vec4 color = v_Lit;
#ifdef ENGINE_BASE_MAP
    color *= texture(_BaseMap, v_UV);
#endif
#ifdef _ALPHATEST_ON
    if (color.a < _Cutoff) discard;
#endif
#ifdef ENGINE_BASE_MAP
    color.rgb += v_Specular;
#endif
    fragColor = engine_Output(color);
}
)";

// The base map is read only when the material has one: white, it would change nothing.
constexpr const char* UnlitFragment = R"(
uniform vec4 _BaseColor;
uniform sampler2D _BaseMap;
void main() {
    vec4 color = engine_InstanceColor(_BaseColor) * v_Color;
#ifdef ENGINE_BASE_MAP
    color *= texture(_BaseMap, v_UV);
#endif
    fragColor = engine_Output(color);
}
)";

// Additive glow: the colour is weighted by its alpha here, before the framebuffer clamps it, so a
// colour boosted above 1 keeps its hue in the soft edge and only whitens in the hot core. The weight
// comes after the encode, so a glow adds to the screen as much as it was authored to.
constexpr const char* AdditiveFragment = R"(
uniform vec4 _BaseColor;
uniform sampler2D _BaseMap;
void main() {
    vec4 glow = engine_InstanceColor(_BaseColor) * v_Color;
#ifdef ENGINE_BASE_MAP
    glow *= texture(_BaseMap, v_UV);
#endif
    glow = engine_Output(glow);
    fragColor = vec4(glow.rgb * glow.a, 1.0);
}
)";

void RegisterEngineShader(std::string_view name, const char* vertex, std::string fragment, int queue,
                          BlendMode blend, bool depthWrite) {
    ShaderDefinition definition;
    definition.name = std::string(name);
    definition.vertexSource = vertex;
    definition.fragmentSource = std::move(fragment);
    definition.renderQueue = queue;
    definition.blend = blend;
    definition.depthWrite = depthWrite;
    Shader::Register(std::move(definition));
}
}  // namespace

const char* EngineShaders::SurfaceVertexSource() {
    return SurfaceVertex;
}

void EngineShaders::RegisterAll() {
    const std::string unlit = std::string(SurfaceFragmentInputs) + UnlitFragment;
    RegisterEngineShader(StandardLit, StandardLitVertex, StandardLitFragment, RenderQueue::Geometry,
                         BlendMode::Opaque, true);
    RegisterEngineShader(UnlitOpaque, SurfaceVertex, unlit, RenderQueue::Geometry, BlendMode::Opaque, true);
    RegisterEngineShader(UnlitTransparent, SurfaceVertex, unlit, RenderQueue::Transparent, BlendMode::Alpha,
                         false);
    RegisterEngineShader(UnlitAdditive, SurfaceVertex, std::string(SurfaceFragmentInputs) + AdditiveFragment,
                         RenderQueue::Transparent, BlendMode::Additive, false);
    Shader::Register(WaterShader());
}

}  // namespace engine
