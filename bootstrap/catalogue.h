#pragma once
// The catalogue's JSON shapes: material entries and texture references (docs/content-pack.md).
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Korvane::Bootstrap {

using Json = nlohmann::ordered_json;

// Shader names the engine's material library answers to.
inline constexpr const char* kStandardLit = "Korvane/Standard Lit";
inline constexpr const char* kUnlitOpaque = "Korvane/Unlit Opaque";
inline constexpr const char* kUnlitTransparent = "Korvane/Unlit Transparent";
inline constexpr const char* kUnlitAdditive = "Korvane/Unlit Additive";
inline constexpr const char* kWater = "Korvane/Water";

enum class Wrap { Repeat, Clamp };

struct TextureRef {
    std::string file;  // relative to the pack folder
    Wrap wrap;
};

struct MaterialEntry {
    std::string name;
    std::string shader;
    std::vector<std::pair<std::string, glm::vec4>> colors;
    std::vector<std::pair<std::string, float>> floats;
    std::vector<std::pair<std::string, TextureRef>> textures;
    std::vector<std::string> keywords;
    std::optional<int> renderQueue;  // only where it differs from the shader's own
};

Json ToJson(const TextureRef& texture);
Json ToJson(const MaterialEntry& material);
Json ToJson(glm::vec3 vector);

}  // namespace Korvane::Bootstrap
