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

constexpr const char* StandardLitFragment = R"(
uniform vec4 _BaseColor;
uniform sampler2D _BaseMap;
uniform float _Smoothness;
uniform float _Cutoff;
void main() {
    vec4 albedo = engine_InstanceColor(_BaseColor) * texture(_BaseMap, v_UV) * v_Color;
#ifdef _ALPHATEST_ON
    if (albedo.a < _Cutoff) discard;
#endif
    vec3 normal = normalize(v_Normal) * (gl_FrontFacing ? 1.0 : -1.0);
    fragColor = engine_Output(vec4(engine_LitColor(albedo.rgb, v_WorldPosition, normal, _Smoothness), albedo.a));
}
)";

constexpr const char* UnlitFragment = R"(
uniform vec4 _BaseColor;
uniform sampler2D _BaseMap;
void main() {
    fragColor = engine_Output(engine_InstanceColor(_BaseColor) * v_Color * texture(_BaseMap, v_UV));
}
)";

// Additive glow: the colour is weighted by its alpha here, before the framebuffer clamps it, so a
// colour boosted above 1 keeps its hue in the soft edge and only whitens in the hot core. The weight
// comes after the encode, so a glow adds to the screen as much as it was authored to.
constexpr const char* AdditiveFragment = R"(
uniform vec4 _BaseColor;
uniform sampler2D _BaseMap;
void main() {
    vec4 glow = engine_Output(engine_InstanceColor(_BaseColor) * v_Color * texture(_BaseMap, v_UV));
    fragColor = vec4(glow.rgb * glow.a, 1.0);
}
)";

void RegisterEngineShader(std::string_view name, const char* fragment, int queue, BlendMode blend,
                          bool depthWrite) {
    ShaderDefinition definition;
    definition.name = std::string(name);
    definition.vertexSource = SurfaceVertex;
    definition.fragmentSource = std::string(SurfaceFragmentInputs) + fragment;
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
    RegisterEngineShader(StandardLit, StandardLitFragment, RenderQueue::Geometry, BlendMode::Opaque, true);
    RegisterEngineShader(UnlitOpaque, UnlitFragment, RenderQueue::Geometry, BlendMode::Opaque, true);
    RegisterEngineShader(UnlitTransparent, UnlitFragment, RenderQueue::Transparent, BlendMode::Alpha, false);
    RegisterEngineShader(UnlitAdditive, AdditiveFragment, RenderQueue::Transparent, BlendMode::Additive,
                         false);
    Shader::Register(WaterShader());
}

}  // namespace engine
