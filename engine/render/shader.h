#pragma once
// Shaders are found by name. The engine registers its own (see docs/rendering.md for their names and
// properties); the game registers the ones it needs beside the code that uses them, as GLSL ES 3.00
// source plus the render state the shader wants. Registering a name again replaces its definition, and
// materials already made from it draw with the new one.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class BlendMode {
    Opaque,    // no blending
    Alpha,     // source alpha over what is there
    Additive,  // colour × alpha added to what is there
};

// Which faces are not drawn; a material's float "_Cull" (0, 1, 2) overrides the shader's default.
enum class CullMode { Off = 0, Front = 1, Back = 2 };

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
// Queues up to this one are drawn front to back with depth writes; later ones back to front.
inline constexpr int GeometryLast = 2500;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

struct ShaderDefinition {
    std::string name;
    // GLSL ES 3.00 bodies without the #version line: the engine puts the version, precision, keyword
    // #defines and its own inputs and uniforms in front (docs/rendering.md).
    std::string vertexSource;
    std::string fragmentSource;
    int renderQueue = RenderQueue::Geometry;
    BlendMode blend = BlendMode::Opaque;
    bool depthWrite = true;
    CullMode cull = CullMode::Back;
};

class Shader {
public:
    explicit Shader(ShaderDefinition def);

    const std::string& Name() const { return definition.name; }
    const ShaderDefinition& Definition() const { return definition; }
    // Changes when the definition is replaced, so the backend recompiles.
    unsigned Version() const { return version; }
    // Whether a stage lights with the engine's point lights: the programs of any other shader are the
    // same whatever number of point lights reaches a draw, so one serves them all.
    bool LitByPointLights() const { return litByPointLights; }

    // The shader of that name, or null with a warning naming it. The engine's shaders are always there.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Adds a shader, or replaces the definition of one already registered under the name.
    static std::shared_ptr<Shader> Register(ShaderDefinition definition);

private:
    void Define(ShaderDefinition def);

    ShaderDefinition definition;
    unsigned version = 1;
    bool litByPointLights = false;
};

// The names of the engine's shaders.
namespace EngineShaders {
inline constexpr std::string_view StandardLit = "Korvane/Standard Lit";
inline constexpr std::string_view UnlitOpaque = "Korvane/Unlit Opaque";
inline constexpr std::string_view UnlitTransparent = "Korvane/Unlit Transparent";
inline constexpr std::string_view UnlitAdditive = "Korvane/Unlit Additive";
inline constexpr std::string_view Water = "Korvane/Water";
// Registers them; Find does this on first use, so callers rarely need it.
void RegisterAll();
// The vertex stage every engine shader uses, for shaders of the game that need nothing else: it passes
// v_WorldPosition (vec3), v_Normal (world space), v_UV and v_Color to the fragment stage, which
// declares as `in` those it reads.
const char* SurfaceVertexSource();
}  // namespace EngineShaders

}  // namespace engine
