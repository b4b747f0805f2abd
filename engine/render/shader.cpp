/*
 * Keeps one process-wide table from names to shared shaders. Find and Register both make sure the
 * engine's shaders are registered before they look in it. Registering a known name changes the
 * existing object in place, so pointers handed out earlier stay valid and see the new definition.
 */
#include "engine/render/shader.h"

#include <map>

#include "engine/core/log.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    return shaders;
}

void EnsureEngineShaders() {
    static bool registered = false;
    if (registered) return;
    // Set before the call, because a Register made by RegisterAll comes back here and would
    // otherwise recurse without end.
    registered = true;
    EngineShaders::RegisterAll();
}
}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    EnsureEngineShaders();
    auto& shaders = Registry();
    if (auto it = shaders.find(name); it != shaders.end()) return it->second;
    Log::Warning("no shader named \"" + std::string(name) + "\"");
    return nullptr;
}

Shader::Shader(ShaderDefinition def) {
    Define(std::move(def));
}

void Shader::Define(ShaderDefinition def) {
    definition = std::move(def);
    // The engine's lighting helpers, its point lights and their number: what a stage uses them by.
    litByPointLights = false;
    // Searches the stored definition, as the argument has been moved from. The match is plain
    // text, so a name inside a GLSL comment counts too.
    for (const std::string* source : {&definition.vertexSource, &definition.fragmentSource})
        for (std::string_view name :
             {"engine_Lighting", "engine_LitColor", "engine_PointLight", "ENGINE_POINT_LIGHTS"})
            litByPointLights = litByPointLights || source->find(name) != std::string::npos;
}

std::shared_ptr<Shader> Shader::Register(ShaderDefinition definition) {
    EnsureEngineShaders();
    auto& shaders = Registry();
    if (auto it = shaders.find(definition.name); it != shaders.end()) {
        it->second->Define(std::move(definition));
        ++it->second->version;
        return it->second;
    }
    // Copied rather than moved, since the name is still needed as the key below.
    auto shader = std::make_shared<Shader>(definition);
    shaders.emplace(definition.name, shader);
    return shader;
}

}  // namespace engine
