/*
 * Generates the game's assets in memory and writes them out with a catalogue that refers to them.
 * WriteContentPack takes designs, images and sounds from the other bootstrap sources and hands
 * them to a PackBuilder, which encodes each one, registers it under a path and returns the JSON to
 * store in the catalogue. Materials go straight into the catalogue as JSON. The output folder is
 * used only in the final WriteAll, so an error before it leaves no half-written pack.
 */
#include "bootstrap/content_pack.h"

#include "bootstrap/catalogue.h"
#include "bootstrap/coast_cliff.h"
#include "bootstrap/commander_figures.h"
#include "bootstrap/glb_writer.h"
#include "bootstrap/pack_files.h"
#include "bootstrap/pack_font.h"
#include "bootstrap/pack_materials.h"
#include "bootstrap/png_encoding.h"
#include "bootstrap/ship_designs.h"
#include "bootstrap/sounds.h"
#include "bootstrap/textures.h"

#include <cctype>

namespace Korvane::Bootstrap {
namespace {

// "Korvane Tier 1" -> "korvane_tier_1"
std::string FileStem(const std::string& name) {
    // Only spaces and letter case change, so names that differ in nothing else, such as "Sea
    // Ghost" and "sea_ghost", would get the same path. The cast to unsigned char is required
    // because std::tolower is undefined for negative values other than EOF.
    std::string stem;
    for (char c : name)
        stem.push_back(c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return stem;
}

// Collects the pack's files. The Add methods return what the catalogue must hold to find the file
// again, so a discarded result means a file the catalogue doesn't mention.
class PackBuilder {
public:
    Json AddModel(const Model& model) {
        return files.Add("models/" + FileStem(model.name) + ".glb", EncodeGlb(model));
    }

    Json AddShips(const std::vector<ShipDesign>& designs) {
        // Starting from an explicit array makes an empty design list come out as [] and not null.
        // Entries keep the order of the designs.
        Json list = Json::array();
        for (const ShipDesign& design : designs) list.push_back(AddModel(BuildShip(design)));
        return list;
    }

    TextureRef AddTexture(const std::string& stem, const Image& image, Wrap wrap) {
        // The wrap mode is kept beside the file reference, since the PNG holds only the pixels.
        return {files.Add("textures/" + stem + ".png", EncodePng(image)), wrap};
    }

    Json AddSound(const std::string& stem, const Samples& samples) {
        return files.Add("sounds/" + stem + ".wav", EncodeWav(samples, stem));
    }

    Json AddFont(const PackSources& sources) {
        // Both files are checked before either is read, so one message can name the pair and the
        // package that supplies them.
        if (!std::filesystem::exists(sources.font) || !std::filesystem::exists(sources.fontLicence)) {
            throw PackError(
                "The Korean font " + sources.font.string() + " or its licence " +
                sources.fontLicence.string() +
                " is missing: install the Debian package fonts-nanum (apt-get install fonts-nanum).");
        }
        // The licence travels with the font but its reference is dropped: only the font's is
        // returned for the catalogue.
        files.Add(std::string(PackFontLicenceFile), SubsetFontLicence(ReadWholeFile(sources.fontLicence)));
        // The subset keeps the characters found in the game's sources, so text using a new
        // character needs the pack to be built again. GameCharacters throws a PackError itself if
        // a source folder is missing.
        return files.Add(std::string(PackFontFile),
                         SubsetFont(ReadWholeFile(sources.font), GameCharacters(sources.gameText)));
    }

    void WriteAll(const std::filesystem::path& folder, const Json& catalogue) const {
        files.WriteAll(folder, catalogue.dump(2) + "\n");
    }

private:
    PackFiles files;
};

Json Materials(const std::vector<MaterialEntry>& materials) {
    Json list = Json::array();
    for (const MaterialEntry& material : materials) list.push_back(ToJson(material));
    return list;
}

}  // namespace

void WriteContentPack(const std::filesystem::path& folder, const PackSources& sources) {
    PackBuilder pack;
    // The catalogue's fields in the order the game declares them.
    Json catalogue;
    // The font depends on files outside the program, so it comes before the costly models and
    // sounds: a missing font fails at once. Its catalogue entry still waits for its place below.
    const Json koreanFont = pack.AddFont(sources);
    catalogue["playerShips"] = pack.AddShips(PlayerShipDesigns());
    catalogue["raiderShip"] = pack.AddModel(BuildShip(RaiderDesign()));
    catalogue["koreanFont"] = koreanFont;
    catalogue["ocean"] = ToJson(OceanMaterial());
    catalogue["foam"] = ToJson(FoamMaterial());
    catalogue["gold"] = ToJson(GoldMaterial());
    catalogue["fire"] = ToJson(FireMaterial());
    catalogue["lightning"] = ToJson(LightningMaterial());
    catalogue["hostile"] = ToJson(HostileMaterial());
    catalogue["glow"] = ToJson(GlowMaterial());
    // The flare is the one material here built around a texture, so its image has to be added
    // first to give the material its reference.
    catalogue["flare"] = ToJson(FlareMaterial(pack.AddTexture("flare", FlareTexture(), Wrap::Clamp)));
    catalogue["skillSound"] = pack.AddSound("skill", SkillSound());
    catalogue["ramSound"] = pack.AddSound("ram", RamSound());
    catalogue["comboSound"] = pack.AddSound("combo", ComboSound());
    catalogue["enemyShips"] = pack.AddShips(EnemyShipDesigns());
    catalogue["bossShips"] = pack.AddShips(BossShipDesigns());
    // The array follows CommanderDesigns, which is in region order, so reordering the designs
    // would change which commander a region's index finds.
    Json commanders = Json::array();
    for (const CommanderDesign& design : CommanderDesigns())
        commanders.push_back(pack.AddModel(BuildCommander(design)));
    catalogue["bossCommanders"] = commanders;
    // No stored portraits: the game renders each commander in its portrait studio instead.
    catalogue["commanderPortraits"] = Json::array();
    // Repeat lets a texture tile across a surface; Clamp, used for the needle atlas and the flare,
    // stops samples at one edge from picking up the opposite one.
    catalogue["coastRockTexture"] = ToJson(pack.AddTexture("coast_rock", CoastRockTexture(), Wrap::Repeat));
    catalogue["coastGrassTexture"] =
        ToJson(pack.AddTexture("coast_grass", CoastGrassTexture(), Wrap::Repeat));
    catalogue["pineNeedleTexture"] = ToJson(pack.AddTexture("pine_needles", PineNeedleAtlas(), Wrap::Clamp));
    catalogue["pineBarkTexture"] = ToJson(pack.AddTexture("pine_bark", PineBarkTexture(), Wrap::Repeat));
    // Kept in a variable because it is used twice: the size below is measured from the very mesh
    // that is stored, so changing the cliff's shape updates both.
    const Model cliff = BuildCoastCliff();
    catalogue["coastCliff"] = pack.AddModel(cliff);
    catalogue["coastCliffSize"] = ToJson(cliff.ComputeBounds().Size());
    catalogue["playerAmmo"] = Materials(PlayerAmmoMaterials());
    catalogue["enemyAmmo"] = Materials(EnemyAmmoMaterials());
    catalogue["splashSound"] = pack.AddSound("splash", SplashSound());
    catalogue["cannonSound"] = pack.AddSound("cannon", CannonSound());
    catalogue["cannonAltSound"] = pack.AddSound("cannon_alt", CannonAltSound());
    catalogue["enemyCannonSound"] = pack.AddSound("enemy_cannon", EnemyCannonSound());
    catalogue["impactSound"] = pack.AddSound("impact", ImpactSound());
    catalogue["battleAmbience"] = pack.AddSound("battle_ambience", BattleAmbience());
    pack.WriteAll(folder, catalogue);
}

}  // namespace Korvane::Bootstrap
