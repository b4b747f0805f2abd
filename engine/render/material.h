#pragma once
// A material: a shader plus the named values and keywords it draws with, a render queue and an
// instancing switch. Materials are shared assets; copy one before changing it for a single use.
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/asset.h"
#include "engine/render/property_set.h"
#include "engine/render/shader.h"

namespace engine {

class Material final : public Asset, public LiveCounted<Material> {
public:
    // A material of the shader (which may be null: such a material draws nothing).
    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader, std::string name = {});
    // A copy of everything: shader, name, values, keywords, queue and instancing switch.
    static std::shared_ptr<Material> Copy(const Material& source);
    // The process-wide material of new renderers and primitives: white, standard lit.
    static const std::shared_ptr<Material>& Default();

    Material(std::shared_ptr<Shader> shader, std::string name);
    Material(const Material& source);

    const std::shared_ptr<Shader>& GetShader() const { return shader; }
    // The values, keywords and any explicit queue stay.
    void SetShader(std::shared_ptr<Shader> value);

    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
    // Unset: PropertySet::DefaultColor (white), 0, null.
    Color GetColor(std::string_view name) const { return properties.GetColor(name); }
    float GetFloat(std::string_view name) const { return properties.GetFloat(name); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return properties.GetTexture(name); }
    bool HasColor(std::string_view name) const { return properties.HasColor(name); }
    bool HasFloat(std::string_view name) const { return properties.HasFloat(name); }
    bool HasTexture(std::string_view name) const { return properties.HasTexture(name); }
    const PropertySet& Properties() const { return properties; }

    // Keywords reach the shader as #define lines.
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& Keywords() const { return keywords; }

    // The queue set on the material, else the shader's default (Geometry without a shader).
    int RenderQueue() const;
    // A negative value returns to the shader's default.
    void SetRenderQueue(int queue);

    bool EnableInstancing() const { return instancing; }
    void SetEnableInstancing(bool on) { instancing = on; }

    void Destroy();

private:
    std::shared_ptr<Shader> shader;
    PropertySet properties;
    std::set<std::string, std::less<>> keywords;
    int renderQueue = -1;
    bool instancing = false;
};

}  // namespace engine
