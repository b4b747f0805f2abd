/*
 * Fills one catalogue of game assets from a content pack folder. LoadNavalContent opens the pack,
 * reads each field by its key into a fresh NavalContent, then passes the result to
 * WarnOfWrongLengths, which compares array lengths with those the game uses. That check only logs:
 * no array is resized and the catalogue is returned either way.
 */
#include "rules/naval_content.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/assets/content_pack.h"
#include "engine/core/log.h"

namespace Korvane {

namespace {
// The lengths the game uses an array at. An optional array may be empty; at any other length it is
// passed over where it is used, so a pack that means to provide it is told.
struct ArrayLength {
    std::string_view field;
    size_t length;
    size_t expected;
    bool mayBeEmpty;
};

void WarnOfWrongLengths(const NavalContent& content, const std::filesystem::path& folder) {
    // Seven must match the rows: a row short would be value-initialised, compare 0 with 0 and stay
    // silent. Only playerShips may not be empty.
    const std::array<ArrayLength, 7> arrays = {{
        {"playerShips", content.playerShips.size(), 5, false},
        {"enemyShips", content.enemyShips.size(), 5, true},
        {"bossShips", content.bossShips.size(), 3, true},
        {"bossCommanders", content.bossCommanders.size(), 6, true},
        {"commanderPortraits", content.commanderPortraits.size(), 6, true},
        {"playerAmmo", content.playerAmmo.size(), 5, true},
        {"enemyAmmo", content.enemyAmmo.size(), 5, true},
    }};
    // Four enemyShips warn as 4 against 5 and none pass silently, while no playerShips warn as 0
    // against 5. Null entries still count towards the length.
    for (const ArrayLength& array : arrays)
        if (array.length != array.expected && !(array.mayBeEmpty && array.length == 0))
            engine::Log::Warning((folder / "catalogue.json").string() + ": \"" + std::string(array.field) +
                                 "\" has " + std::to_string(array.length) + " entries where the game uses " +
                                 std::to_string(array.expected));
}
}  // namespace

std::shared_ptr<const NavalContent> LoadNavalContent(const std::filesystem::path& folder) {
    const engine::ContentPack pack = engine::ContentPack::Open(folder);
    auto content = std::make_shared<NavalContent>();
    // Leaving here also skips the length check, which would otherwise add a warning about the
    // empty playerShips.
    if (!pack.IsOpen()) return content;

    NavalContent& c = *content;
    // The strings are the catalogue's keys, so renaming a member must not change its key, or
    // existing packs would no longer match.
    pack.Read("playerShips", c.playerShips);
    pack.Read("raiderShip", c.raiderShip);
    pack.Read("koreanFont", c.koreanFont);
    pack.Read("ocean", c.ocean);
    pack.Read("foam", c.foam);
    pack.Read("gold", c.gold);
    pack.Read("fire", c.fire);
    pack.Read("lightning", c.lightning);
    pack.Read("hostile", c.hostile);
    pack.Read("glow", c.glow);
    pack.Read("flare", c.flare);
    pack.Read("skillSound", c.skillSound);
    pack.Read("ramSound", c.ramSound);
    pack.Read("comboSound", c.comboSound);
    pack.Read("enemyShips", c.enemyShips);
    pack.Read("bossShips", c.bossShips);
    pack.Read("bossCommanders", c.bossCommanders);
    pack.Read("commanderPortraits", c.commanderPortraits);
    pack.Read("coastRockTexture", c.coastRockTexture);
    pack.Read("coastGrassTexture", c.coastGrassTexture);
    pack.Read("pineNeedleTexture", c.pineNeedleTexture);
    pack.Read("pineBarkTexture", c.pineBarkTexture);
    pack.Read("coastCliff", c.coastCliff);
    // A plain vector, not an asset pointer: it starts at zero, so test it for zero and not for
    // null.
    pack.Read("coastCliffSize", c.coastCliffSize);
    pack.Read("playerAmmo", c.playerAmmo);
    pack.Read("enemyAmmo", c.enemyAmmo);
    pack.Read("splashSound", c.splashSound);
    pack.Read("cannonSound", c.cannonSound);
    pack.Read("cannonAltSound", c.cannonAltSound);
    pack.Read("enemyCannonSound", c.enemyCannonSound);
    pack.Read("impactSound", c.impactSound);
    pack.Read("battleAmbience", c.battleAmbience);
    // Must follow the reads, since it looks at the filled vectors.
    WarnOfWrongLengths(c, folder);
    return content;
}

}  // namespace Korvane
