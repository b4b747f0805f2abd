#pragma once
// Keeps every live component of a kind in one list, in creation order, so the renderer finds cameras,
// lights and renderers without walking the scene. A component leaves the list when it is destroyed.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class Listed {
public:
    static const std::vector<T*>& All() { return all; }

protected:
    ~Listed() { Unlist(); }
    void List(T* item) {
        if (self) return;
        self = item;
        all.push_back(item);
    }
    void Unlist() {
        if (!self) return;
        std::erase(all, self);
        self = nullptr;
    }
    bool IsListed() const { return self != nullptr; }

private:
    static inline std::vector<T*> all;
    T* self = nullptr;
};

}  // namespace engine
