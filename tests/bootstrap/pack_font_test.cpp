// The pack's font: the characters it keeps come from the game's sources, it keeps nothing else, and it
// goes under a name of its own with the original's licence.
#include "tests/bootstrap/pack_fixture.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <memory>
#include <string_view>

#include "bootstrap/game_text.h"
#include "bootstrap/pack_font.h"

namespace Korvane::Bootstrap::Testing {
namespace {

// Overwrites any file already at the path. The stream is a temporary that closes at the end of its
// statement, so the text is on disk before the caller reads it.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    // An output stream creates the file but not its folders, so nested paths such as hud/deep need
    // this first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(GameCharacters, TakesEveryCharacterOfTheSourcesAndNothingElse) {
    const std::filesystem::path folder = ScratchFolder("game-text");
    WriteText(folder / "hud/label.cpp",
              "// 주석\nconst char* text = \"새 글 ☃\";\nchar32_t sign = U'\\u00D7';\n");
    // One folder deeper, with a header's extension and the eight-digit escape form.
    WriteText(folder / "hud/deep/ship.h", "constexpr auto ship = \"\\U0001F6A2\";\n");
    // Sits in the scanned folder but is not a source, so its two syllables must stay out.
    WriteText(folder / "hud/notes.txt", "무시");
    const std::set<char32_t> characters = GameCharacters({folder / "hud"});
    for (char32_t c = 0x20; c <= 0x7E; ++c) EXPECT_TRUE(characters.contains(c)) << static_cast<unsigned>(c);
    // The ellipsis is in none of the files written above, so it has to come from GameCharacters
    // itself.
    for (char32_t c : std::u32string_view(U"주석새글☃×\U0001F6A2…"))
        EXPECT_TRUE(characters.contains(c)) << static_cast<unsigned>(c);
    // The newline does occur in the sources, and 0x7F is the first code past the printable range
    // checked above.
    for (char32_t c : std::u32string_view(U"무시\n\x7F"))
        EXPECT_FALSE(characters.contains(c)) << static_cast<unsigned>(c);
}

TEST(GameCharacters, MissingSourcesStopThePack) {
    PackSources sources;
    // Only the game's texts are replaced; the other sources keep their defaults, and the error
    // must name this path.
    sources.gameText = {ScratchFolder("no-sources") / "hud"};
    const std::filesystem::path folder = ScratchFolder("pack-without-sources");
    try {
        WriteContentPack(folder, sources);
        FAIL() << "the pack was written without the game's texts";
    } catch (const PackError& error) {
        EXPECT_NE(std::string(error.what()).find(sources.gameText[0].string()), std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "catalogue.json"));
}

TEST(PackFont, SomethingThatIsNotAFontStopsThePack) {
    EXPECT_THROW(SubsetFont("not a font", {U'A'}), PackError);
}

struct FreeTypeFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // FreeType reads from this buffer without copying it, so it must live as long as the face.
    std::string bytes;

    explicit FreeTypeFace(const std::filesystem::path& path) : bytes(ReadBytes(path)) {
        FT_Init_FreeType(&library);
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &face);
    }
    // The face goes before the library that owns it, and is null when the font failed to load.
    ~FreeTypeFace() {
        if (face) FT_Done_Face(face);
        FT_Done_FreeType(library);
    }
};

// The original's licence reserves its names for the original: the cut-down font shows none of them,
// only in its copyright line, and says where it came from in its licence file.
TEST(PackFont, GoesUnderANameOfItsOwnWithTheOriginalsLicence) {
    const std::filesystem::path font = FreshPack() / Catalogue().at("koreanFont").get<std::string>();
    EXPECT_EQ(font, FreshPack() / PackFontFile);
    const FreeTypeFace pack(font);
    ASSERT_NE(pack.face, nullptr);
    EXPECT_EQ(std::string(pack.face->family_name), PackFontFamily);
    for (FT_UInt i = 0; i < FT_Get_Sfnt_Name_Count(pack.face); ++i) {
        FT_SfntName name;
        ASSERT_EQ(FT_Get_Sfnt_Name(pack.face, i, &name), 0);
        if (name.name_id == TT_NAME_ID_COPYRIGHT) continue;
        std::string ascii;
        // Names may be stored as UTF-16, so zero bytes are dropped: 00 4E 00 61 becomes "Na". The
        // string has no terminator, hence the explicit length.
        for (FT_UInt b = 0; b < name.string_len; ++b)
            if (name.string[b] != 0) ascii.push_back(static_cast<char>(name.string[b]));
        EXPECT_EQ(ascii.find("Nanum"), std::string::npos) << "name " << name.name_id << ": " << ascii;
    }
    const std::string licence = ReadBytes(FreshPack() / PackFontLicenceFile);
    EXPECT_TRUE(licence.starts_with("KorvaneGothic.ttf is a modified version of NanumGothic")) << licence;
    EXPECT_TRUE(licence.ends_with(ReadBytes(PackSources{}.fontLicence)));
}

// Characters the game never shows are gone, Hangul and Hanja alike, which is what makes it small.
TEST(PackFont, KeepsNoCharacterTheGameDoesNotShow) {
    const FreeTypeFace pack(FreshPack() / PackFontFile), full(PackSources{}.font);
    ASSERT_TRUE(pack.face && full.face);
    for (char32_t c : std::u32string_view(U"힣똠쀍龍鳳")) {
        // Index 0 means the font has no such glyph. Finding each one in the full font first proves
        // that its absence from the pack comes from the cutting.
        ASSERT_NE(FT_Get_Char_Index(full.face, c), 0u) << static_cast<unsigned>(c);
        EXPECT_EQ(FT_Get_Char_Index(pack.face, c), 0u) << static_cast<unsigned>(c);
    }
    // Under a tenth of the original: a 2,000,000-byte font allows at most 199,999.
    EXPECT_LT(pack.bytes.size() * 10, full.bytes.size());
}

}  // namespace
}  // namespace Korvane::Bootstrap::Testing
