/*
 * Holds the state a draw takes from a material and signals some of its changes. Replacing the
 * shader or actually changing the keyword set calls Touch; setting a value or the queue does not
 * call it here.
 */
#include "engine/render/material.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> s, std::string name)
    : Asset(std::move(name)), shader(std::move(s)) {}

// Asset gets only the name and LiveCounted starts afresh, so the copy does not inherit the
// source's state in either base. Shader and textures remain shared.
Material::Material(const Material& source)
    : Asset(source.Name()),
      LiveCounted<Material>(),
      shader(source.shader),
      properties(source.properties),
      keywords(source.keywords),
      renderQueue(source.renderQueue),
      instancing(source.instancing) {}

std::shared_ptr<Material> Material::Create(std::shared_ptr<Shader> shader, std::string name) {
    return std::make_shared<Material>(std::move(shader), std::move(name));
}

std::shared_ptr<Material> Material::Copy(const Material& source) {
    return std::make_shared<Material>(source);
}

const std::shared_ptr<Material>& Material::Default() {
    // Created on the first call and then shared, so changing it affects every user.
    static const std::shared_ptr<Material> material =
        Create(Shader::Find(EngineShaders::StandardLit), "Default material");
    return material;
}

void Material::SetShader(std::shared_ptr<Shader> value) {
    shader = std::move(value);
    Touch();
}

void Material::SetColor(std::string_view name, Color value) {
    properties.SetColor(name, value);
}

void Material::SetFloat(std::string_view name, float value) {
    properties.SetFloat(name, value);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    properties.SetTexture(name, std::move(value));
}

void Material::EnableKeyword(std::string_view keyword) {
    // The emplace result is true only for a new keyword, so enabling one twice touches the
    // material once.
    if (keywords.emplace(keyword).second) Touch();
}

void Material::DisableKeyword(std::string_view keyword) {
    if (auto it = keywords.find(keyword); it != keywords.end()) {
        keywords.erase(it);
        Touch();
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords.find(keyword) != keywords.end();
}

int Material::RenderQueue() const {
    if (renderQueue >= 0) return renderQueue;
    return shader ? shader->Definition().renderQueue : engine::RenderQueue::Geometry;
}

void Material::SetRenderQueue(int queue) {
    // Every negative value is stored as -1, the mark for no explicit queue; 0 is a real queue.
    renderQueue = queue < 0 ? -1 : queue;
}

void Material::Destroy() {
    // A repeated call does nothing, so MarkDestroyed and Forget run once.
    if (Destroyed()) return;
    properties.Clear();
    keywords.clear();
    MarkDestroyed();
    Forget();
}

}  // namespace engine
