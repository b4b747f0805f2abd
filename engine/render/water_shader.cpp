// The sea. Everything is worked out at the vertices of the sea's grid, down to the encode to sRGB: the
// swell's slope and crest, the sun and sky light on it, and the glints, which are small stars of their
// own in the mesh. The sea covers most of the screen, and a software rasteriser fills a pixel of a
// stage that only passes on its interpolated colour several times faster than one that computes; the
// colour changes too little across a cell for its interpolation in sRGB to show. Colours arrive decoded
// to linear light, as everywhere.
#include "engine/render/water_shader.h"

namespace engine {

namespace {

// The swell is only shaded: no vertex is raised by it, so the water stays flat in depth.
// SwellHeight drops a swell at three grid spacings and has it in full from six: at spacing 4 the
// 15 m swell keeps 15 / 12 - 1 = 0.25 of its height, and the 58 m one all of it. SlopeSpread is
// the root mean square of the slope, as a squared cosine averages one half; its floor of 1e-4
// avoids dividing by zero once every swell has faded. The count 6 is repeated in three loops,
// which must change with the array.
constexpr const char* WaterVertex = R"(
uniform vec4 _BaseColor;
uniform vec4 _CrestColor;
uniform float _Smoothness;
out vec3 v_Color;  // encoded for the screen

// Each swell: direction (x, z), wavelength and height in metres. The long ones lead, running within
// twenty degrees of one another, so that the swell shows as long bands that roll on, broken into
// groups where they meet; the shorter ones cross them so that no single direction shows.
const vec4 Swells[6] = vec4[6](vec4(-0.342, 0.94, 58.0, 0.2), vec4(0.0, 1.0, 32.0, 0.22),
                               vec4(0.276, 0.961, 15.0, 0.15), vec4(-0.743, 0.669, 9.5, 0.04),
                               vec4(0.423, 0.906, 6.3, 0.035), vec4(-0.906, 0.423, 4.1, 0.02));
// Slower than real swells of these lengths, which would race across the screen.
const float SwellPace = 0.35;
// Slopes are lit steeper than the heights make them, so the swell shows from high above.
const float SlopeGain = 2.5;
// How far up the swell's height the crest colour begins and where it is full, as shares of the
// highest the swells can reach together: their tops, not their whole upper half.
const vec2 CrestRise = vec2(0.08, 0.6);
// How much of the crest colour the tops take.
const float CrestShare = 0.4;
// The share of the sky the water mirrors when seen from straight above; grazing views mirror more. It
// keeps the darkest seas a shade lighter than a dark hull, so no hull is lost in them.
const float SkySheen = 0.1;
// The sun's broad sheen on the slopes that turn toward its mirror direction: bands of light that roll
// with the swell.
const float SunSheen = 0.16;
// Where along the swell's lean toward the sun's mirror direction (in the spreads of the slopes: a
// sixth of the sea leans more than one) glints begin and where they are as likely as they get.
const vec2 GlintLean = vec2(0.3, 1.0);
// The main light's brightness (linear luminance of colour × intensity) of a clear day's sun: dimmer
// suns throw fewer glints.
const float ClearSun = 1.6;
// Glints flare this many times a second (at the least; each keeps a pace of its own) and are lit for
// this share of each beat, at a new place each time.
const float GlintPace = 1.1;
const float GlintLit = 0.7;
// A glint's longer arm, in grid spacings, at the height of its flare.
const float GlintReach = 0.16;
// A glint's core at its brightest, as a multiple of the sun's own hue; above 1 the core whitens.
const float GlintBrightness = 1.8;

// Four fixed random values of a cell of the grid's lattice and a salt, by integer hashing, so every GPU
// places the same glints.
vec4 CellRandom(vec2 cell, int salt) {
    uvec3 q = uvec3(ivec3(ivec2(cell) + 32768, salt));
    uint n = (q.x * 1664525u + 1013904223u) ^ (q.y * 22695477u) ^ (q.z * 2654435761u);
    n ^= n >> 16;
    n *= 2146121005u;
    n ^= n >> 15;
    n *= 2221713035u;
    n ^= n >> 16;
    return vec4(uvec4(n, n >> 8, n >> 16, n >> 24) & 255u) / 255.0;
}

// Swell i's phase at a point of the sea, its height on a grid of this spacing (a swell shorter than
// three grid cells would alias, so it fades out as the grid widens with the view) and its steepest slope.
float SwellPhase(int i, vec2 p) {
    float k = 6.2831853 / Swells[i].z;
    return k * dot(Swells[i].xy, p) - SwellPace * sqrt(9.81 * k) * engine_Time + 1.7 * float(i);
}
float SwellHeight(int i, float spacing) {
    return Swells[i].w * clamp(Swells[i].z / (3.0 * spacing) - 1.0, 0.0, 1.0);
}
float SwellSteepness(int i, float spacing) {
    return SwellHeight(i, spacing) * 6.2831853 / Swells[i].z;
}

// How widely the swell's slope along `toward` (a unit direction in the plane) spreads over a wide
// stretch of sea: the unit of the lean below, so that glints gather on the slopes turned furthest toward
// the sun whichever way the swells run against it.
float SlopeSpread(float spacing, vec2 toward) {
    float sum = 0.0;
    for (int i = 0; i < 6; ++i) {
        float steepness = SwellSteepness(i, spacing) * dot(Swells[i].xy, toward);
        sum += steepness * steepness;
    }
    return max(sqrt(0.5 * sum), 1e-4);
}

// How far the swell's slope turns toward `toward` at a point, in spreads.
float LeanAt(vec2 p, float spacing, vec2 toward, float spread) {
    float along = 0.0;
    for (int i = 0; i < 6; ++i)
        along += SwellSteepness(i, spacing) * cos(SwellPhase(i, p)) * dot(Swells[i].xy, toward);
    return -along / spread;
}

struct Swell {
    vec3 normal;
    float crest;  // how near its top the point is, 0 to 1
    float lean;   // how far its slope turns toward the sun's mirror direction, in spreads
};

Swell SwellAt(vec2 p, float spacing, vec2 toward, float spread) {
    float height = 0.0;
    float reach = 0.0;
    vec2 slope = vec2(0.0);
    for (int i = 0; i < 6; ++i) {
        float phase = SwellPhase(i, p);
        height += SwellHeight(i, spacing) * sin(phase);
        slope += SwellSteepness(i, spacing) * cos(phase) * Swells[i].xy;
        reach += SwellHeight(i, spacing);
    }
    Swell s;
    // Linear in the height between its bounds, so that a grid coarse against the swell still draws its
    // crests smooth.
    s.crest = clamp((height / max(reach, 1e-4) - CrestRise.x) / (CrestRise.y - CrestRise.x), 0.0, 1.0);
    s.normal = normalize(vec3(-SlopeGain * slope.x, 1.0, -SlopeGain * slope.y));
    s.lean = -dot(slope, toward) / spread;
    return s;
}

// The water's colour in linear light.
vec3 WaterColor(Swell swell, vec3 toSun, vec3 toCamera) {
    // The crest colour's alpha brightens it as a boost of its authored sRGB value would: to the 2.4th
    // power in linear light.
    vec4 base = engine_InstanceColor(_BaseColor);
    vec3 crestColor = _CrestColor.rgb * pow(max(_CrestColor.a, 0.0), 2.4);
    vec3 albedo = mix(base.rgb, crestColor, CrestShare * swell.crest);
    vec3 body = albedo * (engine_AmbientColor + engine_MainLightColor * max(dot(swell.normal, toSun), 0.0));
    float away = 1.0 - max(dot(swell.normal, toCamera), 0.0);
    float grazing = away * away * away * away * away;
    // The sky seen through the water's own hue, so every region's sea keeps its colour.
    vec3 hue = sqrt(base.rgb / max(max(base.r, base.g), max(base.b, 1e-4)));
    vec3 sky = engine_AmbientColor * hue * (SkySheen + (1.0 - SkySheen) * grazing);
    // The sun's sheen follows the slope's lean toward its mirror direction rather than the mirror
    // direction itself, so it makes bands with the swell from any height of view, and never a patch
    // where the view looks straight down on the sun's reflection.
    float facing = clamp(0.25 + 0.25 * swell.lean, 0.0, 1.0);
    return body + sky + engine_MainLightColor * hue * hue * (SunSheen * facing * facing * facing);
}

void main() {
    mat4 model = engine_ModelMatrix();
    vec3 point = (model * vec4(engine_Position, 1.0)).xyz;
    float spacing = max(length(model[0].xyz), 1e-3);
    vec3 toSun = -engine_MainLightDirection;
    vec3 toCamera = engine_ToCamera(point);
    vec3 mirror = normalize(toSun + toCamera);
    vec2 toward = mirror.xz / max(length(mirror.xz), 1e-4);
    float spread = SlopeSpread(spacing, toward);

    // A glint's vertices (normal zero) all stand at the corner of its block of two grid cells side by
    // side, which the grid keeps on its lattice (turned as the grid is turned). The block gives the
    // glint its pace, and each of its flares two places to try, a chance and a brightness of its own, so
    // no flare repeats the one before. The grid's vertices take the same steps and stay where they are:
    // a software rasteriser's vertex stage runs both sides of a branch, so one path costs least.
    bool glint = dot(engine_Normal, engine_Normal) < 0.01;
    vec2 across = model[0].xz;  // the grid's axes in the plane, a cell long
    vec2 along = model[2].xz;
    vec2 lattice = vec2(dot(point.xz, across), dot(point.xz, along)) / (spacing * spacing);
    vec2 block = floor(lattice / vec2(2.0, 1.0) + 0.5);
    vec4 own = CellRandom(block, 0);
    float beats = GlintPace * (1.0 + 0.7 * own.x) * engine_Time + own.y;
    float flare = clamp(1.0 - abs(fract(beats) - 0.5) * (2.0 / GlintLit), 0.0, 1.0);
    int beat = 2 * int(mod(floor(beats), 4096.0)) + 1;
    vec4 places = CellRandom(block, beat);
    vec4 odds = CellRandom(block, beat + 1);
    // Ripples far finer than the grid catch the sun where the swell turns toward its mirror direction;
    // the views this sea is drawn for never see the sun's own reflection, so the glints stand for it. A
    // flare takes whichever of its places, in its block or a cell around it, turns further that way.
    vec2 corner = point.xz - across - along;
    vec2 first = corner + 4.0 * across * places.x + 3.0 * along * places.y;
    vec2 second = corner + 4.0 * across * places.z + 3.0 * along * places.w;
    bool secondLeans = LeanAt(second, spacing, toward, spread) > LeanAt(first, spacing, toward, spread);
    if (glint) point.xz = secondLeans ? second : first;

    Swell swell = SwellAt(point.xz, spacing, toward, spread);
    vec3 color = WaterColor(swell, toSun, toCamera);
    if (glint) {
        // It shows only where the swell turns far enough toward the sun, so the glints gather on the
        // slopes rolling toward it; a dim sun and rough water throw fewer.
        vec3 sun = engine_MainLightColor;
        float clear = clamp(dot(sun, vec3(0.2126, 0.7152, 0.0722)) / ClearSun, 0.0, 1.0);
        float lean = smoothstep(GlintLean.x, GlintLean.y, swell.lean);
        float chance = lean * clear * sqrt(clear) * clamp(1.5 * _Smoothness, 0.0, 1.0);
        float shown = flare * step(odds.z, chance);
        // The brighter a glint, the larger; both grow and shrink with its flare. Its arms lie in the
        // sea's plane, turned and stretched so that they stand across and up the screen.
        float brightness = (0.3 + 0.7 * odds.w) * (0.6 + 0.4 * lean);
        vec3 view = -toCamera;
        float level = length(view.xz);
        vec2 ahead = level > 1e-3 ? view.xz / level : vec2(0.0, 1.0);
        vec2 arm = engine_UV * (GlintReach * spacing * shown * (0.4 + 0.6 * brightness));
        point.xz += vec2(ahead.y, -ahead.x) * arm.x + ahead * (arm.y / max(-view.y, 0.25));
        point.y += 0.02;  // over the water it lies on
        // The core in the sun's hue; the arms' tips fade into the water around them.
        vec3 core = sun / max(max(sun.r, sun.g), max(sun.b, 1e-4)) * (GlintBrightness * brightness);
        color = mix(core, color, 0.85 * step(0.5, length(engine_UV)));
    }
    v_Color = engine_SrgbFromLinear(color);
    gl_Position = engine_ViewProjection * vec4(point, 1.0);
}
)";

// The colour arrives already encoded to sRGB, so encoding it here again would wash the sea out.
// The input must keep the name and type of the vertex stage's output, or the program will not
// link. Alpha is fixed at 1, since the sea is drawn without blending and _CrestColor's alpha has
// been used up in the vertex stage as a brightness: an alpha of 1.2 multiplies the crest colour by
// 1.2 to the power 2.4, about 1.55.
constexpr const char* WaterFragment = R"(
in vec3 v_Color;
out vec4 fragColor;
void main() {
    fragColor = vec4(v_Color, 1.0);
}
)";

}  // namespace

// Builds a fresh definition at each call and registers nothing itself. Neither stage contains any
// of the names that Shader::Define searches for, as the sea takes only the ambient and main light,
// so LitByPointLights is false and one program serves whatever the number of point lights. Writing
// one of those names into the source, even in a comment, would change that.
ShaderDefinition WaterShader() {
    // The fields not set below keep their defaults: no blending, depth writes on and back faces
    // culled. Depth writes matter to what is drawn later, which is then hidden where it lies under
    // the water. The glints belong to the same mesh and draw, so they cannot be ordered by queue;
    // the vertex stage lifts them 0.02 above the surface to win the depth test against it.
    ShaderDefinition definition;
    // This is the key the registry stores the shader under, so it is taken from the constant that
    // callers pass to Find. The constant is a string_view, which converts to std::string only
    // explicitly.
    definition.name = std::string(EngineShaders::Water);
    // A glint's beat number changes where its flare is dark, so its jump to a new place is never
    // seen: with GlintLit at 0.7 the flare is above zero only while the beat's fraction lies
    // between 0.15 and 0.85, with its peak at 0.5. Salt 0 gives the block its lasting values, and
    // each beat takes an odd salt and the even one after it, so the three draws never share a
    // salt. A glint that is not shown has arms of length zero: its vertices fall on one point and
    // its triangles cover no pixels.
    definition.vertexSource = WaterVertex;
    // With so little to do per pixel, the cost of the sea lies in its vertex count. Detail finer
    // than the grid cannot be added in this stage without giving up that balance.
    definition.fragmentSource = WaterFragment;
    // After the rest of the opaque scene, so the pixels that ships and coast cover are never shaded.
    definition.renderQueue = RenderQueue::GeometryLast;
    // The sources were copied into the definition's strings, so the caller may change or move the
    // result freely.
    return definition;
}

}  // namespace engine
