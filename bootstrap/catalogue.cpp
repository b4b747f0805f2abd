/*
 * Turns texture references, vectors and whole materials into JSON values, passing each float
 * through Tidy. The material overload uses the texture one for its nested entries, and the ordered
 * JSON type keeps keys in the order they are inserted.
 */
#include "bootstrap/catalogue.h"

#include "bootstrap/tidy_number.h"

namespace Korvane::Bootstrap {

Json ToJson(const TextureRef& texture) {
    return Json{{"file", texture.file}, {"wrap", texture.wrap == Wrap::Repeat ? "repeat" : "clamp"}};
}

Json ToJson(glm::vec3 vector) {
    return Json::array({Tidy(vector.x), Tidy(vector.y), Tidy(vector.z)});
}

Json ToJson(const MaterialEntry& material) {
    Json entry{{"name", material.name}, {"shader", material.shader}};
    // Explicit objects, so a material with no colours writes {} rather than null.
    Json colors = Json::object(), floats = Json::object(), textures = Json::object();
    for (const auto& [property, c] : material.colors)
        colors[property] = {Tidy(c.r), Tidy(c.g), Tidy(c.b), Tidy(c.a)};
    for (const auto& [property, value] : material.floats) floats[property] = Tidy(value);
    for (const auto& [property, texture] : material.textures) textures[property] = ToJson(texture);
    entry["colors"] = colors;
    entry["floats"] = floats;
    entry["textures"] = textures;
    entry["keywords"] = material.keywords;
    // Tests for presence, not value: a queue of 0 is still written.
    if (material.renderQueue) entry["renderQueue"] = *material.renderQueue;
    return entry;
}

}  // namespace Korvane::Bootstrap
