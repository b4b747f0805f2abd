#include "effects/powder_smoke_shader.h"

namespace Korvane {

namespace {
// The quad's UVs span 0..1, so the puff is the disc inscribed in it: dense in the middle and thinning
// smoothly to nothing at the rim, with no hard edge where the quad ends. Spray columns stand half under
// the sea plane; they thin out just above it so the water does not cut them off with a straight edge.
constexpr const char* PowderSmokeFragment = R"(
uniform vec4 _BaseColor;
in vec3 v_WorldPosition;
in vec2 v_UV;
in vec4 v_Color;
out vec4 fragColor;
void main() {
    float r = length(v_UV * 2.0 - 1.0);
    float density = 1.0 - smoothstep(0.15, 1.0, r);
    density *= smoothstep(0.0, 0.2, v_WorldPosition.y);
    if (density <= 0.0) discard;
    vec4 color = engine_Output(engine_InstanceColor(_BaseColor) * v_Color);
    fragColor = vec4(color.rgb, color.a * density * density);
}
)";
}  // namespace

std::shared_ptr<engine::Shader> RegisterPowderSmokeShader() {
    engine::ShaderDefinition definition;
    definition.name = std::string(PowderSmokeShaderName);
    definition.vertexSource = engine::EngineShaders::SurfaceVertexSource();
    definition.fragmentSource = PowderSmokeFragment;
    definition.renderQueue = engine::RenderQueue::Transparent;
    definition.blend = engine::BlendMode::Alpha;
    // Puffs overlap in clusters of three; writing depth would cut the later ones off at the quad's edge.
    definition.depthWrite = false;
    // The quads turn with the camera and show it their back face.
    definition.cull = engine::CullMode::Off;
    return engine::Shader::Register(std::move(definition));
}

}  // namespace Korvane
