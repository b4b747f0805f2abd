#pragma once
// A campaign store over a fresh in-memory saved state that notes every read key and every write, in
// order: "Naval.Gold=120" for a write and "flush" for a flush.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "combat/campaign_store.h"
#include "engine/storage/saved_state.h"

namespace Korvane {

struct StoredEntry {
    std::string key;
    std::variant<int, std::string> value;
};

class CampaignRecorder : public CampaignStore {
public:
    explicit CampaignRecorder(const std::vector<StoredEntry>& stored = {}) {
        for (const StoredEntry& entry : stored) {
            if (const int* number = std::get_if<int>(&entry.value))
                engine::SavedState().SetInt(entry.key, *number);
            else
                engine::SavedState().SetString(entry.key, std::get<std::string>(entry.value));
        }
        CampaignStore::Install(this);
    }
    ~CampaignRecorder() override { CampaignStore::Install(nullptr); }
    CampaignRecorder(const CampaignRecorder&) = delete;
    CampaignRecorder& operator=(const CampaignRecorder&) = delete;

    int GetInt(std::string_view key, int fallback) override {
        reads.emplace_back(key);
        return CampaignStore::GetInt(key, fallback);
    }
    void SetInt(std::string_view key, int value) override {
        writes.push_back(std::string(key) + "=" + std::to_string(value));
        CampaignStore::SetInt(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        writes.push_back(std::string(key) + "=" + std::string(value));
        CampaignStore::SetString(key, value);
    }
    void Flush() override {
        writes.emplace_back("flush");
        CampaignStore::Flush();
    }

    int Stored(std::string_view key) const { return engine::SavedState().GetInt(key, -999); }
    void ClearLog() {
        reads.clear();
        writes.clear();
    }

    std::vector<std::string> reads;
    std::vector<std::string> writes;

private:
    // In place before the constructor writes the stored keys, and gone after the recorder is.
    engine::ScopedSavedState memory{std::make_unique<engine::KeyValueStore>()};
};

}  // namespace Korvane
