#pragma once
// Plain records as compact JSON, fields by name in declaration order:
//
//     struct LegacySave { int stage = 0; int gold = 0; std::vector<int> modules; };
//     ENGINE_JSON_RECORD(LegacySave, stage, gold, modules)   // at namespace scope beside the struct
//                                                            // (Outer::LegacySave for a nested one)
//
//     engine::ToJson(save)          -> {"stage":3,"gold":120,"modules":[1,2,3]}
//     engine::FromJson(text, save)  -> false, leaving `save` as it was, unless every field is there
//                                      with a value its type can hold exactly
//
// Fields may be integers, strings, and std::vector or std::array of those.
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The library's own NLOHMANN_DEFINE_TYPE_* macros serve only its key-sorted json type, so this is
// the same field-list expansion for ordered_json, which keeps fields in the order listed.
#define ENGINE_JSON_RECORD(Record, ...)                                                 \
    inline void to_json(nlohmann::ordered_json& json, const Record& record) {           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_FIELD, __VA_ARGS__)) \
    }                                                                                   \
    inline void from_json(const nlohmann::ordered_json& json, Record& record) {         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_FIELD, __VA_ARGS__))  \
    }
#define ENGINE_JSON_WRITE_FIELD(field) json[#field] = record.field;
#define ENGINE_JSON_READ_FIELD(field) ::engine::json_record::ReadValue(json.at(#field), record.field);

namespace engine {
namespace json_record {

struct Mismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class Allocator>
struct IsVector<std::vector<T, Allocator>> : std::true_type {};

// Stricter than the library's own conversions, which would take 3.7 or true for an int and cast an
// out-of-range number without a word.
template <class T>
void ReadValue(const nlohmann::ordered_json& json, T& value) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<T>(json.get<std::uint64_t>())
                              : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
        if (!fits) throw Mismatch("not an integer of the field's range");
        value = json.get<T>();
    } else if constexpr (IsArray<T>::value || IsVector<T>::value) {
        if (!json.is_array()) throw Mismatch("not an array");
        if constexpr (IsVector<T>::value) value.resize(json.size());
        if (json.size() != value.size()) throw Mismatch("wrong number of elements");
        for (std::size_t i = 0; i < value.size(); ++i) ReadValue(json[i], value[i]);
    } else {
        json.get_to(value);
    }
}

}  // namespace json_record

template <class Record>
std::string ToJson(const Record& record) {
    const nlohmann::ordered_json json = record;
    // Replacing bad UTF-8 keeps a stray byte in a string field from throwing out of here.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

template <class Record>
bool FromJson(std::string_view text, Record& record) {
    const auto json =
        nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return false;
    try {
        record = json.template get<Record>();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace engine
