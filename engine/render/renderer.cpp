/*
 * Keeps each renderer listed from construction until OnDestroy, and manages its materials and
 * property block. The block's values and the flag that makes them an override are separate, so the
 * two must change together.
 */
#include "engine/render/renderer.h"

#include "engine/core/scene_object.h"

namespace engine {

Renderer::Renderer() {
    List(this);
}

void Renderer::OnDestroy() {
    Unlist();
}

bool Renderer::IsVisible() const {
    return enabled && IsListed() && !DestroyPending() && Object().ActiveInHierarchy();
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty())
        materials.push_back(std::move(material));
    else
        materials.front() = std::move(material);
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block) {
    if (block)
        propertyBlock = *block;
    else
        propertyBlock.Clear();
    hasPropertyBlock = block != nullptr;
}

MaterialPropertyBlock& Renderer::EditPropertyBlock() {
    hasPropertyBlock = true;
    // Values from earlier calls are still in it; after SetPropertyBlock(nullptr) it starts empty.
    return propertyBlock;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
    // Needs no check of the flag, as the block is empty whenever there is no override.
    block = propertyBlock;
}

}  // namespace engine
