#pragma once
// Sorting the frame's short lists (cameras, canvases) every frame without the heap: std::stable_sort
// takes a buffer for its merge, and these lists hold a handful of entries.
#include <span>
#include <utility>

namespace engine {

// Orders items by key, lowest first, keeping the order of equals; by insertion, quadratic in the count.
template <class T, class Key>
void StableSortByKey(std::span<T> items, Key key) {
    for (size_t i = 1; i < items.size(); ++i)
        for (size_t j = i; j > 0 && key(items[j - 1]) > key(items[j]); --j) std::swap(items[j - 1], items[j]);
}

}  // namespace engine
