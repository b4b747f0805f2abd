// The catalogue names every asset field the game reads, with the counts the game insists on, and
// every file it names is in the pack.
#include "tests/bootstrap/pack_fixture.h"

#include <set>
#include <string_view>

namespace Korvane::Bootstrap::Testing {
namespace {

using Json = nlohmann::ordered_json;

// The plural kinds are JSON arrays whose entries are of the singular kind; ExpectEntry checks
// singular values only, and EntryKind translates from one to the other.
enum class Kind { Model, Models, Font, Material, Materials, Texture, Textures, Sound, Vector };

// The count is compared only for Models, Materials and Textures; the 1 given to the other kinds is
// not read. A count of 0, as for commanderPortraits, still requires the field to be there, holding
// an empty array.
struct Field {
    const char* name;
    Kind kind;
    int count;  // entries of a list field
};

// The game's asset fields in their declaration order.
constexpr Field kFields[] = {
    {"playerShips", Kind::Models, 5},
    {"raiderShip", Kind::Model, 1},
    {"koreanFont", Kind::Font, 1},
    {"ocean", Kind::Material, 1},
    {"foam", Kind::Material, 1},
    {"gold", Kind::Material, 1},
    {"fire", Kind::Material, 1},
    {"lightning", Kind::Material, 1},
    {"hostile", Kind::Material, 1},
    {"glow", Kind::Material, 1},
    {"flare", Kind::Material, 1},
    {"skillSound", Kind::Sound, 1},
    {"ramSound", Kind::Sound, 1},
    {"comboSound", Kind::Sound, 1},
    {"enemyShips", Kind::Models, 5},
    {"bossShips", Kind::Models, 3},
    {"bossCommanders", Kind::Models, 6},
    {"commanderPortraits", Kind::Textures, 0},
    {"coastRockTexture", Kind::Texture, 1},
    {"coastGrassTexture", Kind::Texture, 1},
    {"pineNeedleTexture", Kind::Texture, 1},
    {"pineBarkTexture", Kind::Texture, 1},
    {"coastCliff", Kind::Model, 1},
    {"coastCliffSize", Kind::Vector, 1},
    {"playerAmmo", Kind::Materials, 5},
    {"enemyAmmo", Kind::Materials, 5},
    {"splashSound", Kind::Sound, 1},
    {"cannonSound", Kind::Sound, 1},
    {"cannonAltSound", Kind::Sound, 1},
    {"enemyCannonSound", Kind::Sound, 1},
    {"impactSound", Kind::Sound, 1},
    {"battleAmbience", Kind::Sound, 1},
};

// The names are matched exactly, so a material with a shader that is not in this set fails until
// the name is added here.
const std::set<std::string> kShaders = {"Korvane/Standard Lit", "Korvane/Unlit Opaque",
                                        "Korvane/Unlit Transparent", "Korvane/Unlit Additive",
                                        "Korvane/Water"};

// The path is taken relative to the folder of the fresh pack. The type is asserted first because
// get<std::string>() throws on any other JSON type; a failed assertion leaves only this function,
// so the caller goes on to its next check.
void ExpectPackFile(const Json& value, std::string_view extension) {
    ASSERT_TRUE(value.is_string()) << value;
    const std::string path = value.get<std::string>();
    EXPECT_TRUE(path.ends_with(extension)) << path;
    EXPECT_TRUE(std::filesystem::is_regular_file(FreshPack() / path)) << path;
}

// Both keys are required: at() throws when one is missing, which googletest reports as a failure
// of the running test.
void ExpectTexture(const Json& texture) {
    ASSERT_TRUE(texture.is_object()) << texture;
    ExpectPackFile(texture.at("file"), ".png");
    EXPECT_TRUE(texture.at("wrap") == "repeat" || texture.at("wrap") == "clamp") << texture;
}

// "floats", "textures" and "keywords" must be present even when they hold nothing, since at()
// throws on a missing key. An empty object passes its loop without a check.
void ExpectMaterial(const Json& material) {
    ASSERT_TRUE(material.is_object()) << material;
    EXPECT_FALSE(material.at("name").get<std::string>().empty());
    EXPECT_TRUE(kShaders.contains(material.at("shader").get<std::string>())) << material.at("shader");
    // Each material needs a _BaseColor of exactly four numbers, whichever shader it uses.
    const Json& baseColor = material.at("colors").at("_BaseColor");
    ASSERT_EQ(baseColor.size(), 4u);
    for (const Json& channel : baseColor) EXPECT_TRUE(channel.is_number());
    for (const auto& [property, value] : material.at("floats").items())
        EXPECT_TRUE(value.is_number()) << property;
    for (const auto& [property, texture] : material.at("textures").items()) ExpectTexture(texture);
    EXPECT_TRUE(material.at("keywords").is_array());
}

// Takes one value, never a list: the caller unpacks arrays and passes each entry with its singular
// kind.
void ExpectEntry(const Json& value, Kind kind) {
    switch (kind) {
        case Kind::Model:
            ExpectPackFile(value, ".glb");
            break;
        case Kind::Font:
            ExpectPackFile(value, ".ttf");
            break;
        case Kind::Sound:
            ExpectPackFile(value, ".wav");
            break;
        case Kind::Material:
            ExpectMaterial(value);
            break;
        case Kind::Texture:
            ExpectTexture(value);
            break;
        case Kind::Vector:
            // Three components, each strictly above zero, because the one Vector field is a size.
            // Whole numbers pass as well, since get<double>() converts them.
            ASSERT_EQ(value.size(), 3u);
            for (const Json& component : value) EXPECT_GT(component.get<double>(), 0.0);
            break;
        // Reached only if a caller passes a list's own kind instead of what EntryKind gives for
        // it.
        case Kind::Models:
        case Kind::Materials:
        case Kind::Textures:
            FAIL() << "a list inside a list";
    }
}

// Call it with a list kind only: whatever is neither Models nor Materials comes out as Texture.
Kind EntryKind(Kind list) {
    return list == Kind::Models ? Kind::Model : list == Kind::Materials ? Kind::Material : Kind::Texture;
}

// Comparing whole vectors catches a missing, an extra and a misplaced field alike. It depends on
// ordered_json, which keeps the keys as they stand in the file; plain nlohmann::json would sort
// them by name.
TEST(Catalogue, NamesEveryAssetFieldInDeclarationOrder) {
    std::vector<std::string> names;
    for (const auto& [name, value] : Catalogue().items()) names.push_back(name);
    std::vector<std::string> expected;
    for (const Field& field : kFields) expected.push_back(field.name);
    EXPECT_EQ(names, expected);
}

TEST(Catalogue, EveryFieldHasItsKindCountAndFiles) {
    for (const Field& field : kFields) {
        SCOPED_TRACE(field.name);
        const Json& value = Catalogue().at(field.name);
        if (field.kind == Kind::Models || field.kind == Kind::Materials || field.kind == Kind::Textures) {
            ASSERT_TRUE(value.is_array());
            // An expectation and not an assertion, so a list of the wrong length still has its
            // entries checked.
            EXPECT_EQ(value.size(), static_cast<std::size_t>(field.count));
            for (const Json& entry : value) ExpectEntry(entry, EntryKind(field.kind));
        } else {
            ExpectEntry(value, field.kind);
        }
    }
}

// The set drops repeated paths while the counter does not, so a shared file makes the two differ.
// The table gives 5 + 1 + 5 + 3 + 6 + 1 = 21 models; if two of them named one file, the set would
// hold 20.
TEST(Catalogue, ModelsEachHaveAFileOfTheirOwn) {
    std::set<std::string> files;
    std::size_t models = 0;
    for (const Field& field : kFields) {
        const Json& value = Catalogue().at(field.name);
        if (field.kind == Kind::Model) {
            files.insert(value.get<std::string>());
            ++models;
        } else if (field.kind == Kind::Models) {
            for (const Json& entry : value) files.insert(entry.get<std::string>());
            models += value.size();
        }
    }
    EXPECT_EQ(files.size(), models);
}

// These go beyond the general check of a material: particular shaders, and properties that must
// exist by name whatever their value, such as _CrestColor.
TEST(Catalogue, MaterialsCarryWhatTheirUsersSet) {
    const Json& ocean = Catalogue().at("ocean");
    EXPECT_EQ(ocean.at("shader"), "Korvane/Water");
    EXPECT_TRUE(ocean.at("colors").contains("_CrestColor"));
    EXPECT_TRUE(ocean.at("floats").contains("_Smoothness"));

    const Json& glow = Catalogue().at("glow");
    EXPECT_EQ(glow.at("shader"), "Korvane/Unlit Transparent");
    // White, so the lines show their own vertex colours unchanged.
    EXPECT_EQ(glow.at("colors").at("_BaseColor"), Json::array({1.0, 1.0, 1.0, 1.0}));

    const Json& flare = Catalogue().at("flare");
    EXPECT_EQ(flare.at("shader"), "Korvane/Unlit Additive");
    EXPECT_TRUE(flare.at("textures").contains("_BaseMap"));
    // Its quads turn their back to the camera.
    EXPECT_EQ(flare.at("floats").at("_Cull"), 0.0);

    std::set<std::string> ammoNames;
    for (const char* list : {"playerAmmo", "enemyAmmo"}) {
        for (const Json& material : Catalogue().at(list)) {
            // The shells' meshes carry neither texture coordinates nor vertex colours.
            EXPECT_TRUE(material.at("textures").empty()) << material.at("name");
            ammoNames.insert(material.at("name").get<std::string>());
        }
    }
    // Five materials in each of the two lists, all with different names: a name used by both the
    // player's and the enemy's ammunition would leave fewer than ten.
    EXPECT_EQ(ammoNames.size(), 10u);
}

}  // namespace
}  // namespace Korvane::Bootstrap::Testing
