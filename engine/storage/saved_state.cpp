#include "engine/storage/saved_state.h"

#include <utility>

namespace engine {
namespace {
std::unique_ptr<KeyValueStore>& Current() {
    static std::unique_ptr<KeyValueStore> current = std::make_unique<KeyValueStore>();
    return current;
}
}  // namespace

KeyValueStore& SavedState() {
    return *Current();
}

std::unique_ptr<KeyValueStore> InstallSavedState(std::unique_ptr<KeyValueStore> store) {
    if (!store) store = std::make_unique<KeyValueStore>();
    return std::exchange(Current(), std::move(store));
}

}  // namespace engine
