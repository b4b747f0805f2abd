#pragma once
// Named colour, float and texture values, as materials and property blocks hold them. A shader reads
// them by uniform name: a colour as vec4, a float as float, a texture as sampler2D.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

class Texture;

class PropertySet {
public:
    // What a colour reads as when it was never set: white, so an unset tint leaves the rest unchanged.
    static constexpr Color DefaultColor = Color::White();

    void SetColor(std::string_view name, Color value) { colors.insert_or_assign(std::string(name), value); }
    void SetFloat(std::string_view name, float value) { floats.insert_or_assign(std::string(name), value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        textures.insert_or_assign(std::string(name), std::move(value));
    }

    bool HasColor(std::string_view name) const { return colors.find(name) != colors.end(); }
    bool HasFloat(std::string_view name) const { return floats.find(name) != floats.end(); }
    bool HasTexture(std::string_view name) const { return textures.find(name) != textures.end(); }

    // Unset: DefaultColor, 0, null.
    Color GetColor(std::string_view name) const {
        auto it = colors.find(name);
        return it == colors.end() ? DefaultColor : it->second;
    }
    float GetFloat(std::string_view name) const {
        auto it = floats.find(name);
        return it == floats.end() ? 0.0f : it->second;
    }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const {
        auto it = textures.find(name);
        return it == textures.end() ? nullptr : it->second;
    }
    // Pointers into the set, null when unset: the renderer's lookups, which must tell unset from set.
    const Color* FindColor(std::string_view name) const {
        auto it = colors.find(name);
        return it == colors.end() ? nullptr : &it->second;
    }
    const float* FindFloat(std::string_view name) const {
        auto it = floats.find(name);
        return it == floats.end() ? nullptr : &it->second;
    }
    const std::shared_ptr<Texture>* FindTexture(std::string_view name) const {
        auto it = textures.find(name);
        return it == textures.end() ? nullptr : &it->second;
    }

    bool Empty() const { return colors.empty() && floats.empty() && textures.empty(); }
    // Whether the set holds no value but, perhaps, the colour of that name.
    bool SetsNothingBut(std::string_view colorName) const {
        return floats.empty() && textures.empty() &&
               (colors.empty() || (colors.size() == 1 && colors.begin()->first == colorName));
    }
    void Clear() {
        colors.clear();
        floats.clear();
        textures.clear();
    }
    friend bool operator==(const PropertySet&, const PropertySet&) = default;

private:
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
};

}  // namespace engine
