#pragma once
// Named colour, float and texture values, as materials and property blocks hold them. A shader reads
// them by uniform name: a colour as vec4, a float as float, a texture as sampler2D.
//
// A set holds a handful of values, so each kind is a small vector kept in name order, looked up by
// comparing names as string views. Changing a value that is already there, or clearing the set and
// setting the same names again, reuses the storage: hit flashes and fading effects rewrite their
// colours every frame without allocating.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Texture;

class PropertySet {
public:
    // What a colour reads as when it was never set: white, so an unset tint leaves the rest unchanged.
    static constexpr Color DefaultColor = Color::White();

    void SetColor(std::string_view name, Color value) { Set(colors, name, value); }
    void SetFloat(std::string_view name, float value) { Set(floats, name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        Set(textures, name, std::move(value));
    }

    bool HasColor(std::string_view name) const { return FindColor(name) != nullptr; }
    bool HasFloat(std::string_view name) const { return FindFloat(name) != nullptr; }
    bool HasTexture(std::string_view name) const { return FindTexture(name) != nullptr; }

    // Unset: DefaultColor, 0, null.
    Color GetColor(std::string_view name) const {
        const Color* value = FindColor(name);
        return value ? *value : DefaultColor;
    }
    float GetFloat(std::string_view name) const {
        const float* value = FindFloat(name);
        return value ? *value : 0.0f;
    }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const {
        const std::shared_ptr<Texture>* value = FindTexture(name);
        return value ? *value : nullptr;
    }
    // Pointers into the set, null when unset: the renderer's lookups, which must tell unset from set.
    // Good until a value of a new name is added.
    const Color* FindColor(std::string_view name) const { return Find(colors, name); }
    const float* FindFloat(std::string_view name) const { return Find(floats, name); }
    const std::shared_ptr<Texture>* FindTexture(std::string_view name) const { return Find(textures, name); }

    bool Empty() const { return colors.empty() && floats.empty() && textures.empty(); }
    // Whether the set holds no value but, perhaps, the colour of that name.
    bool SetsNothingBut(std::string_view colorName) const {
        return floats.empty() && textures.empty() &&
               (colors.empty() || (colors.size() == 1 && colors.front().name == colorName));
    }
    // Whether the two hold the same values, leaving the colour of that name out.
    bool SameApartFrom(const PropertySet& other, std::string_view colorName) const {
        if (floats != other.floats || textures != other.textures) return false;
        auto a = colors.begin();
        auto b = other.colors.begin();
        while (true) {
            if (a != colors.end() && a->name == colorName) ++a;
            if (b != other.colors.end() && b->name == colorName) ++b;
            if (a == colors.end() || b == other.colors.end())
                return a == colors.end() && b == other.colors.end();
            if (!(*a == *b)) return false;
            ++a;
            ++b;
        }
    }
    // Keeps the storage for the next values.
    void Clear() {
        colors.clear();
        floats.clear();
        textures.clear();
    }
    friend bool operator==(const PropertySet&, const PropertySet&) = default;

private:
    template <class T>
    struct Entry {
        std::string name;
        T value;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    template <class T>
    using Values = std::vector<Entry<T>>;  // in name order, so equal sets compare equal

    // The entry of the name, or where it would go.
    template <class List>
    static auto Position(List& values, std::string_view name) {
        return std::lower_bound(values.begin(), values.end(), name,
                                [](const auto& entry, std::string_view key) { return entry.name < key; });
    }
    template <class T>
    static const T* Find(const Values<T>& values, std::string_view name) {
        auto it = Position(values, name);
        return it != values.end() && it->name == name ? &it->value : nullptr;
    }
    template <class T, class V>
    static void Set(Values<T>& values, std::string_view name, V&& value) {
        auto it = Position(values, name);
        if (it != values.end() && it->name == name)
            it->value = std::forward<V>(value);
        else
            values.insert(it, Entry<T>{std::string(name), std::forward<V>(value)});
    }

    Values<Color> colors;
    Values<float> floats;
    Values<std::shared_ptr<Texture>> textures;
};

}  // namespace engine
