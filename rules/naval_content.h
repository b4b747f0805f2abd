#pragma once
// The catalogue of authored assets the game cannot build itself: ship and commander models, the Korean
// font, the materials of water, shots, debris and glowing lines, the ammunition materials, the coast
// textures, the cliff model and the sounds. It is read from the content pack once and then only read:
// materials are assigned as shared materials or copied before any change.
//
// An asset the pack does not provide, or whose file is missing or broken, is a null pointer; an array
// keeps its length with a null in place of a broken entry, so an entry's index still means its tier,
// grade or region. Which fields are required and what the game does without the others is decided
// where each is used.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace Korvane {

struct NavalContent {
    using ModelAsset = std::shared_ptr<engine::Model>;
    using MaterialAsset = std::shared_ptr<engine::Material>;
    using TextureAsset = std::shared_ptr<engine::Texture>;
    using SoundAsset = std::shared_ptr<const engine::SoundClip>;
    using FontAsset = std::shared_ptr<engine::Font>;

    std::vector<ModelAsset> playerShips;  // 5: tiers 1..5
    ModelAsset raiderShip;
    FontAsset koreanFont;
    MaterialAsset ocean;
    MaterialAsset foam;
    MaterialAsset gold;
    MaterialAsset fire;
    MaterialAsset lightning;
    MaterialAsset hostile;
    MaterialAsset glow;
    MaterialAsset flare;
    SoundAsset skillSound;
    SoundAsset ramSound;
    SoundAsset comboSound;
    std::vector<ModelAsset> enemyShips;            // 5: grades 1..5
    std::vector<ModelAsset> bossShips;             // 3: regions 0-1, 2-3, 4-5
    std::vector<ModelAsset> bossCommanders;        // 6: regions 0..5
    std::vector<TextureAsset> commanderPortraits;  // 6 by region, or none
    TextureAsset coastRockTexture;
    TextureAsset coastGrassTexture;
    TextureAsset pineNeedleTexture;
    TextureAsset pineBarkTexture;
    ModelAsset coastCliff;
    engine::Vec3 coastCliffSize{0.0f};      // the cliff model's own size in metres
    std::vector<MaterialAsset> playerAmmo;  // 5: ammunition grades 1..5
    std::vector<MaterialAsset> enemyAmmo;   // 5: hostile shot grades 1..5
    SoundAsset splashSound;
    SoundAsset cannonSound;
    SoundAsset cannonAltSound;
    SoundAsset enemyCannonSound;
    SoundAsset impactSound;
    SoundAsset battleAmbience;
};

// The catalogue of the pack in `folder`. Never null and never throws: a missing folder or a
// catalogue.json that is not JSON gives one error line and an empty catalogue; a field whose file is
// missing or broken is left empty after one error line naming the file; an array of the wrong length
// gives one warning naming the field.
std::shared_ptr<const NavalContent> LoadNavalContent(const std::filesystem::path& folder);

}  // namespace Korvane
