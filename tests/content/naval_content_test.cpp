// The build's content pack read into the game's catalogue: every role filled, in the right order, with
// the values its catalogue.json gives.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "pack_copy.h"
#include "rules/naval_content.h"

namespace Korvane::Testing {
namespace {

using engine::LogLevel;
using Json = nlohmann::ordered_json;

// Loads the pack once for the whole suite and lets the tests share the result, together with the
// log lines of that load and the raw catalogue to compare against. The tests just read these, so
// their order doesn't matter.
class BuiltPackContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Checked first, so an unset variable gives this message and not a confusing load or parse
        // failure.
        ASSERT_FALSE(BuiltPack().empty()) << "KORVANE_CONTENT names no pack";
        engine::LogCapture log;
        content = LoadNavalContent(BuiltPack());
        // Copied out because the capture is local and ends with this function, while the first
        // test still needs the lines.
        lines = new std::vector<engine::LogLine>(log.Lines());
        std::ifstream in(BuiltPack() / "catalogue.json");
        // Parsed straight from the file, apart from the game's loader, so that expected values
        // don't pass through the code under test.
        catalogue = new Json(Json::parse(in));
    }
    // Releases the content here and not during static destruction at program exit. Deleting a null
    // pointer does nothing, so a setup that stopped early is fine too.
    static void TearDownTestSuite() {
        content.reset();
        delete lines;
        delete catalogue;
    }

    // Static because GoogleTest makes a new fixture object for each test, and the suite's setup
    // and teardown are static functions.
    static inline std::shared_ptr<const NavalContent> content;
    static inline std::vector<engine::LogLine>* lines = nullptr;
    static inline Json* catalogue = nullptr;
};

TEST_F(BuiltPackContent, FillsEveryRoleQuietly) {
    // The message is evaluated just when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(lines->empty()) << lines->front().text;
    EXPECT_EQ(MissingRoles(*content), std::vector<std::string>{});
}

// MissingRoles notices an empty array or a null entry but not a short array: four player ships
// would pass there and fail here. Portraits are expected to be zero.
TEST_F(BuiltPackContent, HasTheCountsTheGameUses) {
    EXPECT_EQ(content->playerShips.size(), 5u);
    EXPECT_EQ(content->enemyShips.size(), 5u);
    EXPECT_EQ(content->bossShips.size(), 3u);
    EXPECT_EQ(content->bossCommanders.size(), 6u);
    EXPECT_EQ(content->commanderPortraits.size(), 0u);
    EXPECT_EQ(content->playerAmmo.size(), 5u);
    EXPECT_EQ(content->enemyAmmo.size(), 5u);
}

// The game picks a model by tier, grade or region index, so the arrays must keep the catalogue's order.
TEST_F(BuiltPackContent, ModelArraysKeepTheirOrder) {
    // Refers to the content's array without copying it; the shared content outlives the table.
    struct Expected {
        const std::vector<NavalContent::ModelAsset>& models;
        std::vector<std::string> rootNames;
    };
    // The names are the root nodes inside the model files, so a swapped path in the catalogue is
    // caught even though the count still matches.
    const std::array<Expected, 4> arrays = {{
        {content->playerShips,
         {"Korvane Tier 1", "Korvane Tier 2", "Korvane Tier 3", "Korvane Tier 4", "Korvane Tier 5"}},
        {content->enemyShips,
         {"Enemy Grade 1", "Enemy Grade 2", "Enemy Grade 3", "Enemy Grade 4", "Enemy Grade 5"}},
        {content->bossShips,
         {"Boss Flagship Black Tide", "Boss Flagship Iron Castle", "Boss Flagship Sea Ghost"}},
        {content->bossCommanders,
         {"Commander Kurogane", "Commander Akatsuki", "Commander Onimaru", "Commander Shiranui",
          "Commander Kage Orochi", "Commander Sea Ghost"}},
    }};
    for (const Expected& array : arrays) {
        // Fatal, because the loop uses one index for both lists.
        ASSERT_EQ(array.models.size(), array.rootNames.size());
        for (size_t i = 0; i < array.models.size(); ++i) {
            const engine::Model& model = *array.models[i];
            // Exactly one root is required, as the next line looks at the first one alone.
            ASSERT_EQ(model.roots.size(), 1u) << model.name;
            // roots holds indexes into nodes, so the name is found in two steps.
            EXPECT_EQ(model.nodes[static_cast<size_t>(model.roots[0])].name, array.rootNames[i]);
        }
    }
    EXPECT_EQ(content->raiderShip->nodes[static_cast<size_t>(content->raiderShip->roots[0])].name, "Raider");
}

// The hit flash and damage tint write each ship part's own "_BaseColor".
TEST_F(BuiltPackContent, EveryShipPartHasItsOwnBaseColour) {
    // A copy of the list, since the other ships are appended to it and the shared content must
    // stay unchanged.
    std::vector<NavalContent::ModelAsset> ships = content->playerShips;
    ships.insert(ships.end(), content->enemyShips.begin(), content->enemyShips.end());
    ships.insert(ships.end(), content->bossShips.begin(), content->bossShips.end());
    ships.push_back(content->raiderShip);
    for (const auto& ship : ships) {
        // Without this a ship with no materials would pass, as the loop below would have nothing
        // to check.
        ASSERT_FALSE(ship->materials.empty()) << ship->name;
        for (const auto& material : ship->materials)
            EXPECT_TRUE(material->HasColor("_BaseColor")) << ship->name;
    }
}

TEST_F(BuiltPackContent, MaterialsCarryTheCataloguesShaderAndValues) {
    // The text is both the label in a failure and the key for finding the same material in the
    // catalogue.
    std::vector<std::pair<std::string, NavalContent::MaterialAsset>> materials = {
        {"ocean", content->ocean}, {"foam", content->foam},           {"gold", content->gold},
        {"fire", content->fire},   {"lightning", content->lightning}, {"hostile", content->hostile},
        {"glow", content->glow},   {"flare", content->flare}};
    // Array entries get names such as "playerAmmo[3]", which the loop below takes apart again.
    for (size_t i = 0; i < 5; ++i) {
        materials.emplace_back("playerAmmo[" + std::to_string(i) + "]", content->playerAmmo[i]);
        materials.emplace_back("enemyAmmo[" + std::to_string(i) + "]", content->enemyAmmo[i]);
    }
    for (const auto& [field, material] : materials) {
        SCOPED_TRACE(field);
        const auto bracket = field.find('[');
        // For "playerAmmo[3]" the bracket is at 10: the first ten characters give the field, and
        // stoul reads 3 from "3]" and stops at the bracket. A name without a bracket is looked up
        // directly.
        const Json& entry =
            bracket == std::string::npos
                ? catalogue->at(field)
                : catalogue->at(field.substr(0, bracket)).at(std::stoul(field.substr(bracket + 1)));
        EXPECT_EQ(material->Name(), entry.at("name").get<std::string>());
        EXPECT_EQ(material->GetShader()->Name(), entry.at("shader").get<std::string>());
        for (const auto& [name, c] : entry.at("colors").items()) {
            const engine::Color got = material->GetColor(name);
            // Exact comparison is intended: the expected number is converted to float from the
            // same JSON text, so any difference means the value was changed on the way.
            EXPECT_EQ(got.r, c[0].get<float>()) << name;
            EXPECT_EQ(got.g, c[1].get<float>()) << name;
            EXPECT_EQ(got.b, c[2].get<float>()) << name;
            EXPECT_EQ(got.a, c[3].get<float>()) << name;
        }
        for (const auto& [name, value] : entry.at("floats").items())
            EXPECT_EQ(material->GetFloat(name), value.get<float>()) << name;
        // Checks that a texture is present under the name, not which image it is.
        for (const auto& [name, texture] : entry.at("textures").items())
            EXPECT_TRUE(material->GetTexture(name)) << name;
        // Compares the number of keywords, not their text.
        EXPECT_EQ(material->Keywords().size(), entry.at("keywords").size());
    }
    // The crest colour's alpha is a strength, not an opacity: it must survive as written.
    EXPECT_EQ(content->ocean->GetColor("_CrestColor").a, 2.5f);
}

TEST_F(BuiltPackContent, TexturesHaveTheirWrapAndSize) {
    // The flare map has no field of its own in the content, so it is fetched from its material and
    // kept in a local for the table to refer to.
    const auto flareMap = content->flare->GetTexture("_BaseMap");
    struct Expected {
        std::string field;
        const NavalContent::TextureAsset& texture;
        engine::WrapMode wrap;
        int width, height;
    };
    const std::array<Expected, 5> textures = {{
        {"coastRockTexture", content->coastRockTexture, engine::WrapMode::Repeat, 256, 256},
        {"coastGrassTexture", content->coastGrassTexture, engine::WrapMode::Repeat, 256, 256},
        {"pineNeedleTexture", content->pineNeedleTexture, engine::WrapMode::Clamp, 256, 256},
        {"pineBarkTexture", content->pineBarkTexture, engine::WrapMode::Repeat, 128, 256},
        {"flare _BaseMap", flareMap, engine::WrapMode::Clamp, 128, 128},
    }};
    for (const Expected& expected : textures) {
        SCOPED_TRACE(expected.field);
        // Fatal on null, since the lines after it dereference the texture.
        ASSERT_TRUE(expected.texture);
        EXPECT_EQ(expected.texture->Wrap(), expected.wrap);
        EXPECT_EQ(expected.texture->Filter(), engine::FilterMode::Bilinear);
        EXPECT_EQ(expected.texture->Width(), expected.width);
        EXPECT_EQ(expected.texture->Height(), expected.height);
    }
}

TEST_F(BuiltPackContent, CliffSizeFontAndAmbienceAreUsable) {
    // The expected size comes from the catalogue, so changing it there needs no change here.
    const Json& size = catalogue->at("coastCliffSize");
    EXPECT_EQ(content->coastCliffSize,
              engine::Vec3(size[0].get<float>(), size[1].get<float>(), size[2].get<float>()));
    // A small sample of Hangul; game_font_test.cpp checks the full set of characters.
    for (char32_t hangul : {U'수', U'군', U'함', U'대'}) EXPECT_TRUE(content->koreanFont->HasGlyph(hangul));
    // The ambience loops for a whole battle, so it must be the long bed and not a one-shot.
    EXPECT_NEAR(content->battleAmbience->Length(), 12.0f, 0.01f);
}

}  // namespace
}  // namespace Korvane::Testing
