/*
 * Passes campaign reads and writes on to the engine's saved state, unless a derived store has been
 * installed, which Current then hands out instead.
 */
#include "combat/campaign_store.h"

#include "engine/storage/saved_state.h"

namespace Korvane {

namespace {
// Kept inside a function so that the pointer is ready even if another file's static initialiser
// calls Install or Current first.
CampaignStore*& Installed() {
    static CampaignStore* installed = nullptr;
    return installed;
}
}  // namespace

int CampaignStore::GetInt(std::string_view key, int fallback) {
    return engine::SavedState().GetInt(key, fallback);
}

void CampaignStore::SetInt(std::string_view key, int value) {
    engine::SavedState().SetInt(key, value);
}

void CampaignStore::SetString(std::string_view key, std::string_view value) {
    engine::SavedState().SetString(key, value);
}

void CampaignStore::Flush() {
    engine::SavedState().Save();
}

CampaignStore& CampaignStore::Current() {
    static CampaignStore engineSavedState;
    CampaignStore* installed = Installed();
    return installed ? *installed : engineSavedState;
}

void CampaignStore::Install(CampaignStore* store) {
    Installed() = store;
}

}  // namespace Korvane
