// Copies of the build's pack, each damaged one way: the load never throws, says what is wrong in one
// clear line, and leaves exactly the affected roles empty for the battle's own check to decide.
#include <gtest/gtest.h>

#include <zlib.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/pack_file.h"
#include "engine/core/log.h"
#include "pack_copy.h"
#include "rules/naval_content.h"

namespace Korvane::Testing {
namespace {

using engine::LogLevel;
using Json = nlohmann::ordered_json;

// Every role, as an empty catalogue leaves them.
const std::vector<std::string> Everything = MissingRoles(NavalContent{});

// One row of the table below. The test copies the pack, applies the damage, loads the copy and
// compares the log and the empty roles with the lists here. The expected lines are fragments
// searched for inside the logged text, so a row quotes just the part that identifies its problem.
struct DamageCase {
    std::string name;
    // Runs after the copy is made and before the load, so it can change files or the catalogue
    // freely without touching the build's pack.
    std::function<void(const PackCopy&)> damage;
    std::vector<std::string> errors;    // each said by exactly one error line, and no other errors
    std::vector<std::string> warnings;  // likewise for warnings
    // Compared as a whole vector, so several names must stand in the order MissingRoles lists
    // them.
    std::vector<std::string> missing;   // the roles left empty
    // For what the lists can't express, such as which slot of an array is empty. The default does
    // nothing, so a row can leave it out.
    std::function<void(const NavalContent&)> check = [](const NavalContent&) {};
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name; without
// it a parameter would be shown as raw bytes.
void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

// Removing a file that isn't there returns false and raises nothing, so a misspelt name shows up
// later, as an expected error that was not logged.
void Remove(const PackCopy& pack, const std::string& file) {
    std::filesystem::remove(pack.Folder() / file);
}

// Keeps the first half, rounded down, so the file's opening bytes stay valid and the loader has to
// notice the missing tail. A missing file throws here, from file_size.
void Truncate(const PackCopy& pack, const std::string& file) {
    const auto path = pack.Folder() / file;
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
}

// Replaces a file of the pack with a symlink to `target`.
std::function<void(const PackCopy&)> Link(const std::string& file, std::filesystem::path target) {
    // Both values are captured by copy because the returned function runs long after Link has
    // returned, when the case's test starts.
    return [file, target](const PackCopy& pack) {
        // The real file has to go first: create_symlink fails if the name is already taken.
        Remove(pack, file);
        // The target is stored as given, and a relative one is resolved from the link's own
        // folder. For sounds/cannon.wav the target "impact.wav" therefore means sounds/impact.wav.
        std::filesystem::create_symlink(target, pack.Folder() / file);
    };
}

// A well-formed greyscale PNG of side × side pixels (one bit each, all black): a few kilobytes on
// disk that decode to side² RGBA pixels.
std::string WidePng(std::uint32_t side) {
    // PNG stores its integers with the highest byte first. A side of 16384 is 0x4000 and becomes
    // the bytes 00 00 40 00; the braced list keeps the zero bytes, which a C string would end at.
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // A chunk is length, type, data, checksum. The length counts the data alone, while the CRC
    // covers type and data together; mixing the two up would make the image malformed instead of
    // merely large.
    const auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        const auto crc =
            crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
        return bigEndian(static_cast<std::uint32_t>(data.size())) + body +
               bigEndian(static_cast<std::uint32_t>(crc));
    };
    // For a side of 16384 a row is 1 + 2048 bytes, so the buffer holds 2049 × 16384 = 33,570,816
    // zero bytes. The side must be a multiple of 8, as the division drops any leftover bits.
    const std::string rows(static_cast<size_t>(side) * (1 + side / 8), '\0');  // filter byte + bits per row
    // compressBound gives the worst-case size, so the compressor can't run out of room.
    std::string deflated(compressBound(static_cast<uLong>(rows.size())), '\0');
    // Goes in as the buffer's capacity and comes back from compress2 as the number of bytes
    // written.
    uLongf length = static_cast<uLongf>(deflated.size());
    compress2(reinterpret_cast<Bytef*>(deflated.data()), &length, reinterpret_cast<const Bytef*>(rows.data()),
              static_cast<uLong>(rows.size()), 9);
    // Cuts off the unused tail, which would otherwise be counted into the IDAT chunk.
    deflated.resize(length);
    // Width and height, then bit depth 1, followed by zeros for greyscale, the standard
    // compression and filter methods, and no interlacing.
    const std::string header = bigEndian(side) + bigEndian(side) + std::string{1, 0, 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", deflated) +
           chunk("IEND", "");
}

// Turns a change to the parsed catalogue into a damage function. The file stays well-formed JSON,
// so the case tests how a field is judged and not how the text is parsed.
std::function<void(const PackCopy&)> Edit(std::function<void(Json&)> edit) {
    return [edit](const PackCopy& pack) { pack.EditCatalogue(edit); };
}

// Everything is defined earlier in this same file, so it is already built when these rows copy it.
// An empty missing list means the load still fills all the roles, as for a shortened array, which
// brings just a warning.
const std::vector<DamageCase> Cases = {
    {"MissingFolder",
     [](const PackCopy& pack) { std::filesystem::remove_all(pack.Folder()); },
     {"no content pack at"},
     {},
     Everything},
    {"CatalogueNotJson",
     [](const PackCopy& pack) { pack.Write("catalogue.json", "{\"playerShips\": [\"mod"); },
     {"catalogue.json is not a JSON object"},
     {},
     Everything},
    {"CatalogueNotAnObject",
     [](const PackCopy& pack) { pack.Write("catalogue.json", "[1, 2, 3]"); },
     {"catalogue.json is not a JSON object"},
     {},
     Everything},
    {"FourPlayerShips",
     Edit([](Json& c) { c["playerShips"].erase(4); }),
     {},
     {"\"playerShips\" has 4 entries where the game uses 5"},
     {},
     [](const NavalContent& c) { EXPECT_EQ(c.playerShips.size(), 4u); }},
    {"BrokenShipModel",
     [](const PackCopy& pack) { Truncate(pack, "models/korvane_tier_3.glb"); },
     {"korvane_tier_3.glb"},
     {},
     {"playerShips"},
     [](const NavalContent& c) {
         // Fatal on a wrong size, because the next lines index up to 3.
         ASSERT_EQ(c.playerShips.size(), 5u);  // tier 4 stays at index 3
         // The damaged korvane_tier_3.glb belongs to index 2. It must leave a null there and not
         // be dropped, or the higher tiers would move down one place.
         EXPECT_FALSE(c.playerShips[2]);
         EXPECT_TRUE(c.playerShips[3]);
     }},
    {"ModelIsNotGlb",
     [](const PackCopy& pack) { pack.Write("models/raider.glb", "glTF? no."); },
     {"raider.glb"},
     {},
     {"raiderShip"}},
    {"MissingMaterialTexture",
     [](const PackCopy& pack) { Remove(pack, "textures/flare.png"); },
     {"flare.png"},
     {},
     {"flare"}},
    {"MissingTexture",
     [](const PackCopy& pack) { Remove(pack, "textures/pine_bark.png"); },
     {"pine_bark.png"},
     {},
     {"pineBarkTexture"}},
    {"MissingSound",
     [](const PackCopy& pack) { Remove(pack, "sounds/skill.wav"); },
     {"skill.wav"},
     {},
     {"skillSound"}},
    {"BrokenFont",
     [](const PackCopy& pack) { pack.Write("fonts/KorvaneGothic.ttf", "not a font"); },
     {"KorvaneGothic.ttf"},
     {},
     {"koreanFont"}},
    {"ModelFieldOfWrongKind",
     Edit([](Json& c) { c["raiderShip"] = 5; }),
     {"\"raiderShip\" is not a model path"},
     {},
     {"raiderShip"}},
    {"PathLeavingThePack",
     Edit([](Json& c) { c["raiderShip"] = "../content/models/raider.glb"; }),
     {"\"raiderShip\" names ../content/models/raider.glb, which leaves the pack"},
     {},
     {"raiderShip"}},
    {"AbsolutePath",
     Edit([](Json& c) { c["cannonSound"] = "/etc/hostname"; }),
     {"\"cannonSound\" names /etc/hostname, which leaves the pack"},
     {},
     {"cannonSound"}},
    // Files that are not what they claim to be are refused before they are read.
    {"SoundFieldNamingAFolder",
     Edit([](Json& c) { c["cannonSound"] = "sounds"; }),
     {"\"cannonSound\" names sounds, which is not a regular file"},
     {},
     {"cannonSound"}},
    {"SoundLinkedToDevZero",
     Link("sounds/cannon.wav", "/dev/zero"),
     {"\"cannonSound\" names sounds/cannon.wav, which leaves the pack"},
     {},
     {"cannonSound"}},
    {"CatalogueLinkedToDevZero",
     Link("catalogue.json", "/dev/zero"),
     {"its catalogue.json leaves the pack"},
     {},
     Everything},
    {"CatalogueOverItsCap",
     [](const PackCopy& pack) {
         // A string as long as the cap, plus its quotes and the rest of the catalogue, takes the
         // file just past the limit while it is still valid JSON.
         pack.EditCatalogue(
             [](Json& c) { c["padding"] = std::string(engine::PackFileCaps::Catalogue, ' '); });
     },
     {"its catalogue.json is larger than the 1 MB cap"},
     {},
     Everything},
    // The build's own sound, whole and playable but outside this pack, is refused all the same.
    {"SoundLinkedOutOfThePack",
     [](const PackCopy& pack) { Link("sounds/cannon.wav", BuiltPack() / "sounds/cannon.wav")(pack); },
     {"\"cannonSound\" names sounds/cannon.wav, which leaves the pack"},
     {},
     {"cannonSound"}},
    {"SoundLinkedToAnotherInsideThePack", Link("sounds/cannon.wav", "impact.wav"), {}, {}, {}},
    {"TextureAboveThePixelCap",
     [](const PackCopy& pack) { pack.Write("textures/pine_bark.png", WidePng(16384)); },
     {"pine_bark.png: 16384 × 16384 pixels is more than the cap"},
     {},
     {"pineBarkTexture"}},
    // FreeType opens a font cut short and fails only when a glyph is drawn, so the load draws them all.
    {"FontCutInHalf",
     [](const PackCopy& pack) { Truncate(pack, "fonts/KorvaneGothic.ttf"); },
     {"KorvaneGothic.ttf: its glyph for"},
     {},
     {"koreanFont"}},
    {"UnknownShader",
     Edit([](Json& c) { c["ocean"]["shader"] = "Korvane/Nothing"; }),
     {"\"ocean\" names the shader \"Korvane/Nothing\""},
     {"no shader named \"Korvane/Nothing\""},
     {"ocean"}},
    {"MalformedMaterial",
     Edit([](Json& c) {
         // Two components where a colour has four, in the second entry, so the error must also
         // carry the right index.
         c["playerAmmo"][1]["colors"]["_BaseColor"] = {1, 0};
     }),
     {"\"playerAmmo[1]\" is not a material"},
     {},
     {"playerAmmo"},
     [](const NavalContent& c) { EXPECT_EQ(c.playerAmmo.size(), 5u); }},
    {"UnknownWrap",
     Edit([](Json& c) { c["coastRockTexture"]["wrap"] = "mirror"; }),
     {"\"coastRockTexture\" is not a texture"},
     {},
     {"coastRockTexture"}},
    {"VectorOfTwo",
     Edit([](Json& c) {
         // Two numbers where the size needs three.
         c["coastCliffSize"] = {6, 4};
     }),
     {"\"coastCliffSize\" is not a vector"},
     {},
     {"coastCliffSize"}},
    {"ArrayFieldNotAnArray",
     Edit([](Json& c) { c["bossShips"] = "models/raider.glb"; }),
     {"\"bossShips\" is not an array"},
     {},
     {"bossShips"}},
    {"AbsentField",
     Edit([](Json& c) { c.erase("bossCommanders"); }),
     {},
     {"has no field \"bossCommanders\""},
     {"bossCommanders"}},
    // A pack may leave an optional role out on purpose.
    {"NullField", Edit([](Json& c) { c["enemyShips"] = nullptr; }), {}, {}, {"enemyShips"}},
    {"OptionalArrayOfWrongLength",
     Edit([](Json& c) { c["enemyAmmo"].erase(0); }),
     {},
     {"\"enemyAmmo\" has 4 entries where the game uses 5"},
     {}},
};

// Adds nothing of its own; it gives TEST_P a suite name and the parameter type.
class DamagedPack : public ::testing::TestWithParam<DamageCase> {};

// The size check rules out extra lines and the loop rules out absent or repeated messages. With an
// empty expected list the loop does nothing and the size check alone demands silence.
void ExpectEachSaidOnce(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    EXPECT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(lines);
    for (const std::string& part : expected) {
        int saying = 0;
        // The comparison adds 0 or 1 per line, so a line that mentions the part twice still counts
        // once.
        for (const std::string& line : lines) saying += line.find(part) != std::string::npos;
        EXPECT_EQ(saying, 1) << "\"" << part << "\" in " << ::testing::PrintToString(lines);
    }
}

// Runs once for each row of Cases.
TEST_P(DamagedPack, LoadsWhatItCanAndSaysWhatIsWrong) {
    const DamageCase& damage = GetParam();
    // The case name becomes part of the folder name, which keeps the copies of different cases
    // apart.
    const PackCopy pack(damage.name);
    // Damage must come before the load and while the copy exists; the copy is removed when the
    // test's scope ends.
    damage.damage(pack);

    engine::LogCapture log;
    const std::shared_ptr<const NavalContent> content = LoadNavalContent(pack.Folder());

    // Even a pack with no folder at all must give a catalogue object, with its roles empty.
    // Stopping here on null protects the dereferences below.
    ASSERT_TRUE(content);
    ExpectEachSaidOnce(log.Texts(LogLevel::Error), damage.errors);
    ExpectEachSaidOnce(log.Texts(LogLevel::Warning), damage.warnings);
    EXPECT_EQ(MissingRoles(*content), damage.missing);
    damage.check(*content);
}

// Names each test after its case, such as MissingFolder, instead of a number. GoogleTest needs
// these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedPack, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return info.param.name; });

// The error must point at the folder the game looked in, so the player can tell a wrong --content.
TEST(MissingPack, NamesTheFolder) {
    // Nothing in this test creates the folder, so the load has to report it as absent.
    const auto nowhere = std::filesystem::temp_directory_path() / "korvane-no-such-pack";
    engine::LogCapture log;
    LoadNavalContent(nowhere);
    // Fatal, since the next line reads element 0.
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find(nowhere.string()), std::string::npos);
}

}  // namespace
}  // namespace Korvane::Testing
