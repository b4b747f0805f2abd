#include "world/coastal_rock_shader.h"

namespace Korvane {

namespace {

// The detail textures are grey around a mean of 0.5, so twice the sample keeps the tint's brightness on
// average. The three projections are weighted by a steep power of the normal so that a slope shows one
// clean projection and only blends across a narrow band. Sand has no texture: it darkens toward the
// waterline, where the wash keeps it wet, and grass gives way to bare earth on steep ground. The wet and
// earth factors are ratios of brightness as the eye sees it; lighting is linear, so they are squared
// (close to the sRGB curve) to keep the contrast they were chosen for. The detail is a variation of
// albedo and applies as it is: squared, its bright patches clip on sunlit tops.
//
// The light is worked out at the vertices, in its diffuse and specular parts, and applied to the albedo
// the pixels work out: the island's rings are smooth and the light changes slowly across them, while the
// detail, the wet sand's ripple and the earth on steep ground need the pixels.
constexpr const char* CoastalRockVertex = R"(
uniform float _Smoothness;
out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec3 v_Diffuse;
out vec3 v_Specular;
void main() {
    vec4 world = engine_ModelMatrix() * vec4(engine_Position, 1.0);
    vec3 normal = engine_WorldNormal(engine_Normal);
    engine_Light light = engine_Lighting(world.xyz, normal, _Smoothness);
    v_WorldPosition = world.xyz;
    v_Normal = normal;
    v_Diffuse = light.diffuse;
    v_Specular = light.specular;
    gl_Position = engine_ViewProjection * world;
}
)";

constexpr const char* CoastalRockFragment = R"(
uniform vec4 _BaseColor;
uniform float _SurfaceMode;
uniform sampler2D _DetailTex;
uniform float _TextureScale;
in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec3 v_Diffuse;
in vec3 v_Specular;
out vec4 fragColor;

vec3 ProjectedDetail(vec3 p, vec3 n) {
    vec3 w = pow(abs(n), vec3(4.0));
    w /= (w.x + w.y + w.z);
    vec3 top = texture(_DetailTex, p.xz).rgb;
    vec3 front = texture(_DetailTex, p.xy).rgb;
    vec3 side = texture(_DetailTex, p.zy).rgb;
    return (top * w.y + front * w.z + side * w.x) * 2.0;
}

void main() {
    vec3 normal = normalize(v_Normal);
    vec3 albedo = engine_InstanceColor(_BaseColor).rgb;
    int mode = int(_SurfaceMode + 0.5);
    if (mode == 1) {
        float dry = smoothstep(0.0, 0.6, v_WorldPosition.y);
        float ripple = 0.04 * sin(v_WorldPosition.x * 5.1 + sin(v_WorldPosition.z * 3.7));
        float wet = mix(0.7, 1.0, dry) + ripple;
        albedo *= wet * wet;
    } else {
        albedo *= mix(vec3(1.0), ProjectedDetail(v_WorldPosition * _TextureScale, normal), 0.85);
        if (mode == 2) {
            vec3 earth = albedo * vec3(0.61, 0.44, 0.3);
            albedo = mix(earth, albedo, smoothstep(0.45, 0.8, normal.y));
        }
    }
    fragColor = engine_Output(vec4(albedo * v_Diffuse + v_Specular, 1.0));
}
)";

}  // namespace

std::shared_ptr<engine::Shader> CoastalRockShader() {
    static const std::shared_ptr<engine::Shader> shader = [] {
        engine::ShaderDefinition definition;
        definition.name = std::string(CoastalRockShaderName);
        definition.vertexSource = CoastalRockVertex;
        definition.fragmentSource = CoastalRockFragment;
        return engine::Shader::Register(std::move(definition));
    }();
    return shader;
}

}  // namespace Korvane
