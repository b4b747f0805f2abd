// The pack's font is cut down to the game's characters: these checks gather what the game can show
// on their own (the stage table, the name tables, every literal in the game's sources, the live HUD)
// and prove the cut-down font has each character and draws it as the full font does.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "combat/naval_combat.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "engine/ui/text_label.h"
#include "hud/battle_hud.h"
#include "pack_copy.h"
#include "rules/naval_stage.h"

namespace Korvane::Testing {
namespace {

using engine::Font;

constexpr const char* FullFontPath = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Appends the literal that starts at `at` (on its opening quote) with its escapes decoded, and returns
// the position after its closing quote. Escapes that stand for control characters add nothing.
size_t ReadLiteral(std::string_view source, size_t at, std::string& text) {
    const char quote = source[at];
    size_t i = at + 1;
    while (i < source.size() && source[i] != quote) {
        if (source[i] != '\\') {
            text += source[i++];
            continue;
        }
        const char kind = i + 1 < source.size() ? source[i + 1] : '\0';
        if (kind == 'u' || kind == 'U') {
            const size_t digits = kind == 'u' ? 4 : 8;
            const char32_t c =
                static_cast<char32_t>(std::stoul(std::string(source.substr(i + 2, digits)), nullptr, 16));
            text += engine::EncodeUtf8(std::u32string(1, c));
            i += 2 + digits;
        } else {
            if (kind == '"' || kind == '\'' || kind == '\\' || kind == '?') text += kind;
            i += 2;
        }
    }
    return i + 1;
}

// Every string and character literal of a C++ source, comments skipped; raw strings are taken whole.
std::string LiteralsOf(std::string_view source) {
    std::string text;
    size_t i = 0;
    // A quote after a letter or digit is a digit separator (1'000) or part of a prefix, not a literal.
    const auto opensLiteral = [&](size_t at) {
        return source[at] == '"' || (source[at] == '\'' && (at == 0 || !std::isalnum(source[at - 1])));
    };
    while (i < source.size()) {
        const std::string_view rest = source.substr(i);
        if (rest.starts_with("//")) {
            i = std::min(source.find('\n', i), source.size());
        } else if (rest.starts_with("/*")) {
            i = std::min(source.find("*/", i), source.size()) + 2;
        } else if (rest.starts_with("R\"")) {
            const size_t open = source.find('(', i);
            const std::string close = ")" + std::string(source.substr(i + 2, open - i - 2)) + "\"";
            const size_t end = source.find(close, open);
            text += source.substr(open + 1, end - open - 1);
            i = end + close.size();
        } else if (opensLiteral(i)) {
            i = ReadLiteral(source, i, text);
        } else {
            ++i;
        }
    }
    return text;
}

// The game's texts as this test finds them, independently of how the build chose the font's characters.
struct GameTexts {
    std::vector<std::string> tables;  // the stage table and the controller's name tables
    std::string literals;             // every literal in the game's sources, one after another

    GameTexts() {
        for (int number = 1; number <= NavalStage::Count; ++number) {
            const NavalStage stage = NavalStage::At(number);
            for (std::string_view text :
                 {stage.Name, stage.Region, stage.Description, stage.BossName, stage.BossShipName})
                tables.emplace_back(text);
        }
        for (std::string_view name : NavalCombat::ModuleNames) tables.emplace_back(name);
        for (std::string_view name : NavalCombat::TacticNames) tables.emplace_back(name);
        for (std::string_view name : NavalCombat::ObjectiveNames) tables.emplace_back(name);
        for (std::string_view name : NavalCombat::TierNames) tables.emplace_back(name);
        const std::filesystem::path root = KORVANE_SOURCE_DIR;
        for (const char* folder : {"rules", "combat", "world", "effects", "hud"})
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
                if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp")
                    literals += LiteralsOf(ReadText(entry.path()));
    }

    std::set<char32_t> Characters() const {
        std::set<char32_t> characters;
        for (const std::string& text : tables)
            for (char32_t c : engine::DecodeUtf8(text)) characters.insert(c);
        for (char32_t c : engine::DecodeUtf8(literals))
            if (c >= 0x20) characters.insert(c);
        return characters;
    }
};

const GameTexts& Texts() {
    static const GameTexts texts;
    return texts;
}

std::shared_ptr<Font> PackFont() {
    static const std::shared_ptr<Font> font = ContentPack()->koreanFont;
    return font;
}

std::string Hex(char32_t c) {
    return "U+" + fmt::format("{:04X}", static_cast<unsigned>(c));
}

TEST(GameFont, EveryCharacterOfTheGamesTextsHasAGlyph) {
    // The literal scan must see the game's text, or this check would pass on nothing.
    ASSERT_NE(Texts().literals.find(NavalCombat::TacticNames[0]), std::string::npos);
    ASSERT_NE(Texts().literals.find("붉은 바위 수로"), std::string::npos);
    ASSERT_TRUE(PackFont());
    for (char32_t c : Texts().Characters()) EXPECT_TRUE(PackFont()->HasGlyph(c)) << Hex(c);
    EXPECT_TRUE(PackFont()->HasGlyph(engine::EllipsisCharacter));
}

// What the engine's rasteriser made of one character: its placement and its coverage pixels, copied
// out of the atlas before the next glyph can clear it.
struct Drawn {
    engine::Glyph glyph;
    std::vector<std::uint8_t> pixels;

    Drawn(Font& font, char32_t c, int size) : glyph(font.GetGlyph(c, size)) {
        for (int y = 0; y < glyph.region.height; ++y)
            for (int x = 0; x < glyph.region.width; ++x)
                pixels.push_back(font.Atlas().PixelAt(glyph.region.x + x, glyph.region.y + y));
    }
    bool operator==(const Drawn& other) const {
        return glyph.advance == other.glyph.advance && glyph.left == other.glyph.left &&
               glyph.top == other.glyph.top && glyph.width == other.glyph.width &&
               glyph.height == other.glyph.height && pixels == other.pixels;
    }
};

TEST(GameFont, DrawsTheGamesCharactersAsTheFullFontDoes) {
    const std::shared_ptr<Font> full = Font::Load(FullFontPath);
    ASSERT_TRUE(full && PackFont());
    const std::set<char32_t> characters = Texts().Characters();
    for (int size : {12, 16, 20, 24, 28, 32, 40, 48, 64}) {
        SCOPED_TRACE(size);
        const engine::FontMetrics a = full->Metrics(size), b = PackFont()->Metrics(size);
        EXPECT_EQ(a.ascender, b.ascender);
        EXPECT_EQ(a.descender, b.descender);
        EXPECT_EQ(a.lineHeight, b.lineHeight);
        for (char32_t c : characters)
            EXPECT_TRUE(Drawn(*full, c, size) == Drawn(*PackFont(), c, size)) << Hex(c);
    }
    int kernedPairs = 0;
    for (char32_t left : characters) {
        for (char32_t right : characters) {
            const float kerning = full->Kerning(left, right, 32);
            kernedPairs += kerning != 0.0f;
            EXPECT_EQ(PackFont()->Kerning(left, right, 32), kerning) << Hex(left) << " " << Hex(right);
        }
    }
    EXPECT_GT(kernedPairs, 0) << "the full font's kerning pairs should be among the game's characters";
}

// The labels of a live battle, with their formatted numbers and rich-text tags, laid out as drawn:
// no character of any line is one the font lacks, which would draw as its missing-glyph box.
TEST(GameFont, HudLabelsShowNoMissingGlyphBoxes) {
    BattleHud battle(30);
    battle.run.combat->SkipCinematic();
    battle.run.Steps(120);
    int labels = 0;
    for (engine::TextLabel* label : battle.run.Scene().FindComponents<engine::TextLabel>(true)) {
        if (label->Text().empty()) continue;
        ++labels;
        SCOPED_TRACE(label->Text());
        ASSERT_EQ(label->GetFont(), PackFont());
        for (char32_t c : label->Layout().shown) EXPECT_TRUE(PackFont()->HasGlyph(c)) << Hex(c);
    }
    EXPECT_GT(labels, 20);
}

}  // namespace
}  // namespace Korvane::Testing
