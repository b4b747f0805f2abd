// The sea. Everything is worked out at the vertices of the sea's grid, down to the encode to sRGB: the
// swell's slope and crest, the sun and sky light on it, and the glints, which are small stars of their
// own in the mesh. The sea covers most of the screen, and a software rasteriser fills a pixel of a
// stage that only passes on its interpolated colour several times faster than one that computes; the
// colour changes too little across a cell for its interpolation in sRGB to show. Colours arrive decoded
// to linear light, as everywhere.
#include "engine/render/water_shader.h"

namespace engine {

namespace {

constexpr const char* WaterVertex = R"(
uniform vec4 _BaseColor;
uniform vec4 _CrestColor;
uniform float _Smoothness;
out vec3 v_Color;  // encoded for the screen

// Each swell: direction (x, z), wavelength and height in metres. The long ones lead, the longest for the
// views from high above; the shorter ones cross them so that no single direction shows.
const vec4 Swells[5] = vec4[5](vec4(0.6, 0.8, 32.0, 0.22), vec4(0.8, 0.6, 15.0, 0.15),
                               vec4(-0.447, 0.894, 9.5, 0.05), vec4(0.28, -0.96, 6.3, 0.035),
                               vec4(-0.929, -0.371, 4.1, 0.02));
// Slower than real swells of these lengths, which would race across the screen.
const float SwellPace = 0.35;
// Slopes are lit steeper than the heights make them, so the swell shows from high above.
const float SlopeGain = 2.5;
// The share of the sky the water mirrors when seen from straight above; grazing views mirror more. It
// keeps the darkest seas a shade lighter than a dark hull, so no hull is lost in them.
const float SkySheen = 0.1;
// A glint's arms, in grid spacings, at the height of its flare.
const float GlintReach = 0.1;

// Four fixed random values of a cell, by integer hashing, so every GPU places the same glints.
vec4 CellRandom(vec2 cell) {
    uvec2 q = uvec2(ivec2(cell) + 32768);
    uint n = (q.x * 1664525u + 1013904223u) ^ (q.y * 22695477u);
    n ^= n >> 16;
    n *= 2146121005u;
    n ^= n >> 15;
    n *= 2221713035u;
    n ^= n >> 16;
    return vec4(uvec4(n, n >> 8, n >> 16, n >> 24) & 255u) / 255.0;
}

// The swell's normal at a point of the sea, and in crest how near its top the point is (0 to 1).
vec3 Swell(vec2 p, float spacing, out float crest) {
    float height = 0.0;
    float reach = 0.0;
    vec2 slope = vec2(0.0);
    for (int i = 0; i < 5; ++i) {
        vec4 swell = Swells[i];
        float k = 6.2831853 / swell.z;
        // A swell shorter than three grid cells would alias: it fades out as the grid widens with the view.
        float amplitude = swell.w * clamp(swell.z / (3.0 * spacing) - 1.0, 0.0, 1.0);
        float phase = k * dot(swell.xy, p) - SwellPace * sqrt(9.81 * k) * engine_Time + 1.7 * float(i);
        height += amplitude * sin(phase);
        slope += amplitude * k * cos(phase) * swell.xy;
        reach += amplitude;
    }
    // Linear in the height, so that a grid coarse against the swell still draws its crests smooth.
    crest = clamp(height / max(reach, 1e-4), 0.0, 1.0);
    return normalize(vec3(-SlopeGain * slope.x, 1.0, -SlopeGain * slope.y));
}

void main() {
    mat4 model = engine_ModelMatrix();
    vec3 point = (model * vec4(engine_Position, 1.0)).xyz;
    float spacing = max(length(model[0].xyz), 1e-3);
    // A glint's vertices (normal zero) stand at the corner of their square of two by two grid cells,
    // which the grid keeps on the world's lattice: the square picks the glint's place in it, its chance
    // and its beat.
    bool glint = dot(engine_Normal, engine_Normal) < 0.01;
    vec4 random = glint ? CellRandom(floor(point.xz / (2.0 * spacing) + 0.5)) : vec4(0.0);
    if (glint) point.xz += (0.2 + 1.6 * random.xy) * spacing;

    float crest;
    vec3 normal = Swell(point.xz, spacing, crest);
    vec3 toSun = -engine_MainLightDirection;
    vec3 toCamera = engine_ToCamera(point);
    if (glint) {
        // Ripples far finer than the grid catch the sun where the swell leans toward the mirror direction
        // (0 on calm water, 1 where it would mirror the sun into the view); the battle's views never see
        // the sun's own reflection, so the glints stand for it. Each flares for two thirds of its beat, its
        // arms growing and shrinking, and is a point of nothing the rest of the time.
        vec3 mirror = normalize(toSun + toCamera);
        float lean = (dot(normal, mirror) - mirror.y) / max(1.0 - mirror.y, 1e-3);
        float chance = smoothstep(-0.05, 0.15, lean) * clamp(1.5 * _Smoothness, 0.0, 1.0);
        float beat = abs(fract(0.8 * engine_Time + random.z) * 2.0 - 1.0);
        float flare = clamp(1.5 * beat - 0.5, 0.0, 1.0) * step(random.w, chance);
        point.xz += engine_UV * (GlintReach * spacing * flare);
        point.y += 0.02;  // over the water it lies on
        v_Color = engine_SrgbFromLinear(engine_MainLightColor * 4.0);
    } else {
        // The crest colour's alpha brightens it as a boost of its authored sRGB value would: to the 2.4th
        // power in linear light.
        vec4 base = engine_InstanceColor(_BaseColor);
        vec3 crestColor = _CrestColor.rgb * pow(max(_CrestColor.a, 0.0), 2.4);
        vec3 albedo = mix(base.rgb, crestColor, 0.4 * crest);
        vec3 body = albedo * (engine_AmbientColor + engine_MainLightColor * max(dot(normal, toSun), 0.0));
        float away = 1.0 - max(dot(normal, toCamera), 0.0);
        float grazing = away * away * away * away * away;
        // The sky seen through the water's own hue, so every region's sea keeps its colour.
        vec3 hue = sqrt(base.rgb / max(max(base.r, base.g), max(base.b, 1e-4)));
        v_Color = engine_SrgbFromLinear(body + engine_AmbientColor * hue * (SkySheen + (1.0 - SkySheen) * grazing));
    }
    gl_Position = engine_ViewProjection * vec4(point, 1.0);
}
)";

constexpr const char* WaterFragment = R"(
in vec3 v_Color;
out vec4 fragColor;
void main() {
    fragColor = vec4(v_Color, 1.0);
}
)";

}  // namespace

ShaderDefinition WaterShader() {
    ShaderDefinition definition;
    definition.name = std::string(EngineShaders::Water);
    definition.vertexSource = WaterVertex;
    definition.fragmentSource = WaterFragment;
    // After the rest of the opaque scene, so the pixels that ships and coast cover are never shaded.
    definition.renderQueue = RenderQueue::GeometryLast;
    return definition;
}

}  // namespace engine
