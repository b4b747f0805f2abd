/*
 * Gives the content tests their pack: the build's own, found through an environment variable, and
 * throwaway copies that a test may break. A copy lives exactly as long as its object, which
 * creates the folder on construction and deletes it on destruction. Tests change files in it
 * directly or send the catalogue through a read, edit and write cycle, then load the folder and
 * ask which roles came out empty.
 */
#pragma once
// The build's content pack, and copies of it in a scratch folder for a test to damage.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "rules/naval_content.h"

namespace Korvane::Testing {

// CTest names the build's pack in KORVANE_CONTENT.
inline std::filesystem::path BuiltPack() {
    // An unset variable gives an empty path, which BuiltPackContent checks for before loading.
    const char* folder = std::getenv("KORVANE_CONTENT");
    return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

// A copy of the build's pack, removed again when the test ends.
class PackCopy {
public:
    // The process ID keeps test processes that run at the same time out of each other's folders.
    explicit PackCopy(const std::string& name)
        : folder(std::filesystem::temp_directory_path() /
                 ("korvane-content-test-" + std::to_string(::getpid()) + "-" + name)) {
        // Clears what an interrupted run with the same ID may have left; a missing folder is no
        // error.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder.parent_path());
        // Creates the folder itself, and throws if the build's pack can't be found.
        std::filesystem::copy(BuiltPack(), folder, std::filesystem::copy_options::recursive);
    }
    // remove_all deletes a symlink and not its target, so a case that links to the build's own
    // sound leaves that sound alone. A folder the test already removed is fine.
    ~PackCopy() { std::filesystem::remove_all(folder); }
    // Two objects for one folder would each delete it, the first while the other is still in use.
    PackCopy(const PackCopy&) = delete;
    PackCopy& operator=(const PackCopy&) = delete;

    const std::filesystem::path& Folder() const { return folder; }

    nlohmann::ordered_json Catalogue() const {
        std::ifstream in(folder / "catalogue.json");
        return nlohmann::ordered_json::parse(in);
    }
    void WriteCatalogue(const nlohmann::ordered_json& catalogue) const {
        Write("catalogue.json", catalogue.dump(2));
    }
    // The catalogue must still be valid JSON at this point, as parse throws otherwise. The ordered
    // type keeps the other fields in their places.
    void EditCatalogue(const std::function<void(nlohmann::ordered_json&)>& edit) const {
        nlohmann::ordered_json catalogue = Catalogue();
        edit(catalogue);
        WriteCatalogue(catalogue);
    }
    // Replaces the whole file. Binary mode keeps bytes such as the PNG signature's line endings
    // unchanged, and the temporary stream closes at the end of the statement, so a load that
    // follows sees all the data.
    void Write(const std::string& file, const std::string& bytes) const {
        std::ofstream(folder / file, std::ios::binary | std::ios::trunc) << bytes;
    }

private:
    std::filesystem::path folder;
};

// The roles a catalogue leaves without an asset: null, an empty or zero value, or an array holding a
// null. The pack provides no commander portraits by design, so an empty portrait array is not missing.
inline std::vector<std::string> MissingRoles(const NavalContent& c) {
    const auto none = [](const auto& asset) { return asset == nullptr; };
    // An empty array has no hole, which is why portraits use this check alone.
    const auto hole = [](const auto& array) {
        for (const auto& entry : array)
            if (!entry) return true;
        return false;
    };
    const auto emptyOrHole = [&](const auto& array) { return array.empty() || hole(array); };
    // The order here is the order of the result, which tests compare exactly. A role added to
    // NavalContent must be added here too, or its absence goes unreported.
    const std::vector<std::pair<std::string, bool>> roles = {
        {"playerShips", emptyOrHole(c.playerShips)},
        {"raiderShip", none(c.raiderShip)},
        {"koreanFont", none(c.koreanFont)},
        {"ocean", none(c.ocean)},
        {"foam", none(c.foam)},
        {"gold", none(c.gold)},
        {"fire", none(c.fire)},
        {"lightning", none(c.lightning)},
        {"hostile", none(c.hostile)},
        {"glow", none(c.glow)},
        {"flare", none(c.flare)},
        {"skillSound", none(c.skillSound)},
        {"ramSound", none(c.ramSound)},
        {"comboSound", none(c.comboSound)},
        {"enemyShips", emptyOrHole(c.enemyShips)},
        {"bossShips", emptyOrHole(c.bossShips)},
        {"bossCommanders", emptyOrHole(c.bossCommanders)},
        {"commanderPortraits", hole(c.commanderPortraits)},
        {"coastRockTexture", none(c.coastRockTexture)},
        {"coastGrassTexture", none(c.coastGrassTexture)},
        {"pineNeedleTexture", none(c.pineNeedleTexture)},
        {"pineBarkTexture", none(c.pineBarkTexture)},
        {"coastCliff", none(c.coastCliff)},
        {"coastCliffSize", c.coastCliffSize == engine::Vec3(0.0f)},
        {"playerAmmo", emptyOrHole(c.playerAmmo)},
        {"enemyAmmo", emptyOrHole(c.enemyAmmo)},
        {"splashSound", none(c.splashSound)},
        {"cannonSound", none(c.cannonSound)},
        {"cannonAltSound", none(c.cannonAltSound)},
        {"enemyCannonSound", none(c.enemyCannonSound)},
        {"impactSound", none(c.impactSound)},
        {"battleAmbience", none(c.battleAmbience)},
    };
    std::vector<std::string> missing;
    for (const auto& [name, isMissing] : roles)
        if (isMissing) missing.push_back(name);
    return missing;
}

}  // namespace Korvane::Testing
