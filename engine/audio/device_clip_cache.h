#pragma once
// A sound device's own copies of the clips it plays (a mixer chunk, an AL buffer), made on a clip's first
// play and kept while the game holds the clip. A clip the game has released may leave its address to a
// new one, so each entry holds its clip weakly, and the copies of released clips go before a new copy is
// made.
#include <map>
#include <memory>

#include "engine/audio/sound_clip.h"

namespace engine {

// Copy{} stands for a clip the device refused: it stays cached, so the refusal is reported once, and is
// never released.
template <class Copy>
class DeviceClipCache {
public:
    // The clip's copy, made by make(clip) on its first play; release(copy) lets go of released clips'.
    template <class Make, class Release>
    Copy For(const std::shared_ptr<const SoundClip>& clip, Make&& make, Release&& release) {
        auto it = copies.find(clip.get());
        if (it != copies.end() && it->second.clip.lock() == clip) return it->second.copy;
        std::erase_if(copies, [&](auto& entry) {
            if (!entry.second.clip.expired()) return false;
            if (entry.second.copy != Copy{}) release(entry.second.copy);
            return true;
        });
        const Copy copy = make(*clip);
        copies[clip.get()] = {clip, copy};
        return copy;
    }

    // Lets go of every copy, for a device about to close.
    template <class Release>
    void Clear(Release&& release) {
        for (auto& [key, entry] : copies)
            if (entry.copy != Copy{}) release(entry.copy);
        copies.clear();
    }

private:
    struct Entry {
        std::weak_ptr<const SoundClip> clip;
        Copy copy;
    };
    std::map<const SoundClip*, Entry> copies;
};

}  // namespace engine
