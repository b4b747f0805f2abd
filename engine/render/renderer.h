#pragma once
// What mesh and line renderers share: the materials they draw with, an on/off switch, an optional
// property block, and shadow switches kept as settings (the renderer casts no shadows yet).
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/bounds.h"
#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"

namespace engine {

enum class ShadowCastingMode { Off, On };

class Renderer : public Component, public Listed<Renderer> {
public:
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    // Enabled, on an active object, and not being destroyed.
    bool IsVisible() const;

    // The first material, or null.
    std::shared_ptr<Material> SharedMaterial() const;
    // Replaces the first material (adding one to an empty list).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) { materials = std::move(list); }

    // Copies the block's values; they override the material's values of the same names when drawn.
    // Null removes the override.
    void SetPropertyBlock(const MaterialPropertyBlock* block);
    // The renderer's own block, to change its values where they are, with no block copied in: what a
    // flash or a fade that rewrites a colour every frame uses. The block is the renderer's override from
    // this call on, as after SetPropertyBlock.
    MaterialPropertyBlock& EditPropertyBlock();
    // Fills the block with this renderer's values (empty without one).
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    bool HasPropertyBlock() const { return hasPropertyBlock; }
    const MaterialPropertyBlock* PropertyBlock() const { return hasPropertyBlock ? &propertyBlock : nullptr; }

    ShadowCastingMode ShadowCasting() const { return shadowCasting; }
    void SetShadowCasting(ShadowCastingMode mode) { shadowCasting = mode; }
    bool ReceiveShadows() const { return receiveShadows; }
    void SetReceiveShadows(bool on) { receiveShadows = on; }

    // The world-space box of what this renderer draws.
    virtual Bounds WorldBounds() const = 0;

protected:
    Renderer();
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<Material>> materials;
    // Kept, emptied, while there is no override, so setting one again reuses its storage.
    MaterialPropertyBlock propertyBlock;
    bool hasPropertyBlock = false;
    ShadowCastingMode shadowCasting = ShadowCastingMode::On;
    bool receiveShadows = true;
    bool enabled = true;
};

}  // namespace engine
