#pragma once
// The controller reads and writes the campaign through this one door. By default it is the engine's
// saved state; a test that must see in which order keys are written installs a recorder that derives
// from it.
#include <string_view>

namespace Korvane {

class CampaignStore {
public:
    virtual ~CampaignStore() = default;

    virtual int GetInt(std::string_view key, int fallback);
    virtual void SetInt(std::string_view key, int value);
    virtual void SetString(std::string_view key, std::string_view value);
    // Writes what memory holds to the save file at once.
    virtual void Flush();

    // The installed store, or the engine's saved state when none is installed.
    static CampaignStore& Current();
    // Null goes back to the engine's saved state. The caller keeps ownership.
    static void Install(CampaignStore* store);
};

}  // namespace Korvane
