#pragma once
// What the key-value store holds, shared by the store and the file that keeps it.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

using StoredValue = std::variant<std::int32_t, std::string>;

// std::less<> lets lookups take a string_view without building a string.
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

}  // namespace engine
