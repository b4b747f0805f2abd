#pragma once
// Fingers get small pointer ids in the order they touch, the lowest id free at the time, as the
// interface numbers pointers; a platform keys them by whatever its touch events call a finger.
#include <algorithm>
#include <map>

namespace engine {

class FingerIds {
public:
    int IdFor(long long finger) {
        auto it = ids.find(finger);
        if (it != ids.end()) return it->second;
        int id = 0;
        while (std::any_of(ids.begin(), ids.end(), [&](const auto& p) { return p.second == id; })) ++id;
        return ids[finger] = id;
    }
    void Release(long long finger) { ids.erase(finger); }

private:
    std::map<long long, int> ids;
};

}  // namespace engine
