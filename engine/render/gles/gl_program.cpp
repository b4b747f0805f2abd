/*
 * Builds GL programs from a shader's sources when a draw first asks for them, and answers later
 * requests for the same key from a map. ProgramCache::Get forms the key, puts Prelude's text in
 * front of each stage's source, has Compile build both stages, links them and lets ReadUniforms
 * record the locations a draw will set. Building needs a current context; a request that finds its
 * key makes no GL call. A program belongs to the cache, so a pointer from Get holds until Forget
 * or the end of the cache.
 */
#include "engine/render/gles/gl_program.h"

#include <charconv>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/gles/gl_context.h"
#include "engine/render/shader.h"

namespace engine::gles {

namespace {
// Prelude puts these in both stages, and ReadUniforms looks them up by the same names, so a rename
// has to be made in both places. The arrays hold four lights and engine_Lighting indexes them up
// to ENGINE_POINT_LIGHTS, so a variant's light count must stay within 0 to 4.
constexpr const char* SharedUniforms = R"(
uniform vec3 engine_CameraPosition;
uniform vec3 engine_MainLightDirection;
uniform vec3 engine_MainLightColor;
uniform vec3 engine_AmbientColor;
uniform int engine_PointLightCount;
uniform vec4 engine_PointLightPosition[4];
uniform vec3 engine_PointLightColor[4];
uniform float engine_Time;
uniform vec3 engine_CameraForward;
uniform float engine_CameraOrthographic;
)";

// Lighting for either stage, so a shader can light per vertex where per pixel would cost too much.
constexpr const char* SharedLighting = R"(
// Shaders light in linear values; the frame and every render texture hold what the screen shows, in
// sRGB, so each 3D fragment stage hands its colour through engine_Output once, at the end. The curve
// goes on past 1 as the CPU's decode does, so a boosted glow weighed by its alpha after the encode
// keeps the brightness it was authored with. Above the linear toe the power 1/2.4 is a sum of square
// roots fitted to it: within 0.0001 of the curve up to 1 and within 1 % up to 9, where a pow costs a
// software rasteriser twice as much per pixel.
vec3 engine_SrgbFromLinear(vec3 c) {
    c = max(c, vec3(0.0));
    vec3 r2 = sqrt(c);
    vec3 r4 = sqrt(r2);
    vec3 r8 = sqrt(r4);
    vec3 curve = 0.642370926 * r2 + 0.712105119 * r4 - 0.336867890 * r8 - 0.017565104 * c;
    return mix(c * 12.92, curve, step(vec3(0.0031308), c));
}
// An orthographic camera looks along its forward from everywhere; only a perspective one looks from
// its position, and using that for both would put a highlight where no orthographic view has one.
vec3 engine_ToCamera(vec3 worldPosition) {
    return engine_CameraOrthographic > 0.5 ? -engine_CameraForward
                                           : normalize(engine_CameraPosition - worldPosition);
}
// The light a point receives, kept in two parts so that a shader can work it out at the vertices and
// finish at the pixels: the lit colour is albedo * diffuse + specular.
struct engine_Light {
    vec3 diffuse;   // ambient and the lights' Lambert terms, to be multiplied by the albedo
    vec3 specular;  // the Blinn-Phong highlights, added on top
};
void engine_AddLight(inout engine_Light lit, vec3 normal, vec3 toLight, vec3 toCamera, vec3 light,
                     float shininess, float strength) {
    float diffuse = max(dot(normal, toLight), 0.0);
    float specular = pow(max(dot(normal, normalize(toLight + toCamera)), 0.0), shininess) * strength;
    lit.diffuse += light * diffuse;
    lit.specular += light * (diffuse > 0.0 ? specular : 0.0);
}
engine_Light engine_Lighting(vec3 worldPosition, vec3 normal, float smoothness) {
    vec3 toCamera = engine_ToCamera(worldPosition);
    float shininess = exp2(10.0 * clamp(smoothness, 0.0, 1.0) + 1.0);
    float strength = smoothness * smoothness;
    engine_Light lit = engine_Light(engine_AmbientColor, vec3(0.0));
    engine_AddLight(lit, normal, -engine_MainLightDirection, toCamera, engine_MainLightColor, shininess, strength);
    for (int i = 0; i < ENGINE_POINT_LIGHTS; ++i) {
        vec3 offset = engine_PointLightPosition[i].xyz - worldPosition;
        float range = max(engine_PointLightPosition[i].w, 1e-4);
        float distance = length(offset);
        float fade = clamp(1.0 - (distance * distance) / (range * range), 0.0, 1.0);
        engine_AddLight(lit, normal, offset / max(distance, 1e-4), toCamera,
                        engine_PointLightColor[i] * fade * fade, shininess, strength);
    }
    return lit;
}
vec3 engine_LitColor(vec3 albedo, vec3 worldPosition, vec3 normal, float smoothness) {
    engine_Light lit = engine_Lighting(worldPosition, normal, smoothness);
    return albedo * lit.diffuse + lit.specular;
}
)";

// The locations are the ones the layout functions in gl_resources.cpp fill. A mat4 input takes
// four of them, 4 to 7, which puts the instance colour at 8. For engine_WorldNormal take a scale
// of (2, 1, 1) and the normal (1, 1, 0): the squared lengths (4, 1, 1) make it (0.25, 1, 0), the
// matrix (0.5, 1, 0), which is again at right angles to the stretched surface direction (-2, 1,
// 0).
constexpr const char* VertexPrelude = R"(
layout(location = 0) in vec3 engine_Position;
layout(location = 1) in vec3 engine_Normal;
layout(location = 2) in vec2 engine_UV;
layout(location = 3) in vec4 engine_Color;
#ifdef ENGINE_INSTANCED
layout(location = 4) in mat4 engine_InstanceModel;
layout(location = 8) in vec4 engine_InstanceBaseColor;
flat out vec4 engine_PassedInstanceColor;
mat4 engine_ModelMatrix() { return engine_InstanceModel; }
vec4 engine_InstanceColor(vec4 uniformColor) { return engine_InstanceBaseColor; }
// The shader's own main runs inside the engine's, which hands the instance colour on to the fragments.
#define main engine_ShaderMain
#else
uniform mat4 engine_Model;
mat4 engine_ModelMatrix() { return engine_Model; }
vec4 engine_InstanceColor(vec4 uniformColor) { return uniformColor; }
#endif
uniform mat4 engine_ViewProjection;
// For a matrix R S without skew the normal matrix R S^-1 equals M S^-2, and S^2 is the squared column lengths.
vec3 engine_WorldNormal(vec3 n) {
    mat3 m = mat3(engine_ModelMatrix());
    vec3 s = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    return normalize(m * (n / max(s, vec3(1e-12))));
}
)";

// A fragment stage cannot read vertex attributes, so the instance colour comes through a flat
// output of the vertex stage. Both stages define engine_InstanceColor in both variants, so a
// shader calls it the same way whether or not it is instanced.
constexpr const char* FragmentPrelude = R"(
vec4 engine_Output(vec4 linearColor) {
    return vec4(engine_SrgbFromLinear(linearColor.rgb), linearColor.a);
}
#ifdef ENGINE_INSTANCED
flat in vec4 engine_PassedInstanceColor;
vec4 engine_InstanceColor(vec4 uniformColor) { return engine_PassedInstanceColor; }
#else
vec4 engine_InstanceColor(vec4 uniformColor) { return uniformColor; }
#endif
)";

// Goes after the shader's own vertex source. The define in VertexPrelude has turned that source's
// main into engine_ShaderMain; it must be lifted first, or the main declared here would be renamed
// as well and clash with it.
constexpr const char* InstancedVertexEpilogue = R"(
#undef main
void main() {
    engine_PassedInstanceColor = engine_InstanceBaseColor;
    engine_ShaderMain();
}
)";

// substr stops at the end of the text, so a text shorter than the prefix compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The caller owns the returned shader. On failure the shader is already deleted, the result is 0
// and error holds the stage and the driver's log, cut to what fits the buffer; on success error is
// left as it was.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log;
    glDeleteShader(shader);
    return 0;
}

// An engine uniform the shader never uses is dropped by the linker and gets location -1, which the
// glUniform calls ignore, so no draw has to test for it. The program is left in use on return.
void ReadUniforms(Program& program) {
    const GLuint id = program.id;
    EngineUniforms& e = program.engine;
    e.model = glGetUniformLocation(id, "engine_Model");
    e.viewProjection = glGetUniformLocation(id, "engine_ViewProjection");
    e.cameraPosition = glGetUniformLocation(id, "engine_CameraPosition");
    e.mainLightDirection = glGetUniformLocation(id, "engine_MainLightDirection");
    e.mainLightColor = glGetUniformLocation(id, "engine_MainLightColor");
    e.ambientColor = glGetUniformLocation(id, "engine_AmbientColor");
    e.pointLightCount = glGetUniformLocation(id, "engine_PointLightCount");
    e.pointLightPosition = glGetUniformLocation(id, "engine_PointLightPosition");
    e.pointLightColor = glGetUniformLocation(id, "engine_PointLightColor");
    e.time = glGetUniformLocation(id, "engine_Time");
    e.cameraForward = glGetUniformLocation(id, "engine_CameraForward");
    e.cameraOrthographic = glGetUniformLocation(id, "engine_CameraOrthographic");

    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    int units = 0;
    // glUniform1i acts on the program in use, so this must come before the sampler case below.
    glUseProgram(id);
    for (GLint i = 0; i < count; ++i) {
        char name[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        const std::string_view text(name);
        // Engine uniforms have their own table. GL lists an array with "[0]" in its name, and
        // arrays are kept out of the material table.
        if (StartsWith(text, "engine_") || text.find('[') != std::string_view::npos) continue;
        const GLint location = glGetUniformLocation(id, name);
        switch (type) {
            case GL_FLOAT_VEC4:
                program.uniforms.push_back({name, UniformKind::Color, location, 0});
                break;
            case GL_FLOAT:
                program.uniforms.push_back({name, UniformKind::Float, location, 0});
                break;
            case GL_INT:
                program.uniforms.push_back({name, UniformKind::Int, location, 0});
                break;
            case GL_SAMPLER_2D:
                // Units are dealt out in the order GL lists the samplers, counting samplers only:
                // a colour, a texture, a float and a texture give the two textures units 0 and 1.
                // The program remembers the number, so a draw only has to bind its texture to that
                // unit.
                glUniform1i(location, units);
                program.uniforms.push_back({name, UniformKind::Texture, location, units++});
                break;
            default:
                break;  // other types are the shader's own business
        }
    }
}
}  // namespace

Program::~Program() {
    // Forget sets id to 0, so programs it drops make no GL call here.
    if (id && ContextCurrent()) glDeleteProgram(id);
}

std::string Prelude(GLenum stage, const std::set<std::string, std::less<>>& keywords, DrawVariant variant) {
    // GLSL ES accepts the version directive only at the very start of the text. The defines follow
    // before the shared blocks, which test them.
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (const std::string& keyword : keywords) text += "#define " + keyword + " 1\n";
    if (variant.instanced) text += "#define ENGINE_INSTANCED 1\n";
    if (variant.baseMap) text += "#define ENGINE_BASE_MAP 1\n";
    if (variant.bothFaces) text += "#define ENGINE_DRAWS_BOTH_FACES 1\n";
    text += "#define ENGINE_POINT_LIGHTS " + std::to_string(variant.pointLights) + "\n";
    text += SharedUniforms;
    text += SharedLighting;
    text += stage == GL_VERTEX_SHADER ? VertexPrelude : FragmentPrelude;
    // Starts the line count again, so that the driver's errors point into the shader's own source
    // and not past the length of the prelude.
    text += "#line 1\n";
    return text;
}

// A failed build is stored as a null entry: the error is logged once, and later requests with that
// key get null without compiling again. A new shader version makes a new key, and with it a new
// attempt.
Program* ProgramCache::Get(const Shader& shader, const std::set<std::string, std::less<>>& keywords,
                           DrawVariant variant) {
    // A shader that takes no point lights shares one program for every light count: requests with
    // 0 and with 3 lights end in the same key.
    if (!shader.LitByPointLights()) variant.pointLights = 0;
    // Asked for every draw, so the key is written into one string kept for it: no allocation once found.
    std::string& key = lookup;
    // For a shader "Lit" at version 7, instanced with a base map, two point lights and the keyword
    // FOG, the key's lines are "Lit", "7", "ib2" and "FOG ". Whatever changes the text Prelude
    // builds must show up in the key, or two variants would share a program.
    key.assign(shader.Name());
    key += '\n';
    char version[16];
    const auto written = std::to_chars(version, version + sizeof version, shader.Version());
    key.append(version, written.ptr);
    key += '\n';
    if (variant.instanced) key += 'i';
    if (variant.baseMap) key += 'b';
    if (variant.bothFaces) key += 'f';
    key += static_cast<char>('0' + variant.pointLights);
    key += '\n';
    // The set iterates in sorted order, so the same keywords give the same key in whatever order
    // they were added.
    for (const std::string& keyword : keywords) {
        key += keyword;
        key += ' ';
    }
    if (auto it = programs.find(key); it != programs.end()) return it->second.get();

    const ShaderDefinition& definition = shader.Definition();
    std::string error;
    const GLuint vertex = Compile(GL_VERTEX_SHADER,
                                  Prelude(GL_VERTEX_SHADER, keywords, variant) + definition.vertexSource +
                                      (variant.instanced ? InstancedVertexEpilogue : ""),
                                  error);
    // Skipped when the vertex stage failed, so error keeps the first failure.
    const GLuint fragment =
        vertex ? Compile(GL_FRAGMENT_SHADER,
                         Prelude(GL_FRAGMENT_SHADER, keywords, variant) + definition.fragmentSource, error)
               : 0;
    std::unique_ptr<Program> program;
    if (vertex && fragment) {
        const GLuint id = glCreateProgram();
        glAttachShader(id, vertex);
        glAttachShader(id, fragment);
        glLinkProgram(id);
        GLint ok = GL_FALSE;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (ok == GL_TRUE) {
            program = std::make_unique<Program>();
            program->id = id;
            ReadUniforms(*program);
        } else {
            char log[2048] = {};
            glGetProgramInfoLog(id, sizeof log, nullptr, log);
            error = std::string("link: ") + log;
            glDeleteProgram(id);
        }
    }
    // A shader attached to a program is only marked here and goes away with that program, so this
    // is right after a successful link as well as after a failed one.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!program) Log::Error("shader \"" + shader.Name() + "\" does not build: " + error);
    // The map keeps its own copy of the key, since lookup is overwritten by the next request.
    return (programs[key] = std::move(program)).get();
}

void ProgramCache::Forget() {
    // A new context may already be current, and in it the same number can name another program;
    // with id at 0 the destructor deletes nothing.
    for (auto& [key, program] : programs)
        if (program) program->id = 0;
    programs.clear();
}

}  // namespace engine::gles
