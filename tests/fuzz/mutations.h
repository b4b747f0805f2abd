#pragma once
// Deterministic damage for loader fuzzing: a Mutator seeded with a case's number always makes the same
// broken file, so a case that fails is rerun alone from its seed. Byte damage is what a cut download or
// a bad disk makes (flipped bits, a short file, a lost or repeated stretch) plus the extreme integers
// that break size and offset arithmetic; JSON damage keeps the text parseable and breaks its meaning
// (huge and negative numbers, values of the wrong type, members gone).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace engine::testing {

using Bytes = std::vector<unsigned char>;

// The build's content pack, which CTest names in KORVANE_CONTENT: the originals the damage starts from.
inline std::filesystem::path BuiltPackFolder() {
    const char* folder = std::getenv("KORVANE_CONTENT");
    return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

// A file of the build's pack, empty when it cannot be read.
inline Bytes BuiltPackFile(const std::string& relative) {
    std::ifstream in(BuiltPackFolder() / relative, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : bits(seed) {}

    // An integer in [0, bound); 0 when bound is 0.
    std::uint64_t Below(std::uint64_t bound) { return bound == 0 ? 0 : bits.Next() % bound; }

    // The bytes damaged one to three ways; `Said()` tells which, for a failure message.
    Bytes Damage(Bytes bytes) {
        said.clear();
        for (std::uint64_t ways = 1 + Below(3); ways > 0 && !bytes.empty(); --ways) DamageOnce(bytes);
        return bytes;
    }

    // The JSON value (nlohmann's json or ordered_json) with one to three of its values replaced or
    // removed.
    template <class Json>
    Json Damage(Json json) {
        said.clear();
        for (std::uint64_t ways = 1 + Below(3); ways > 0; --ways) DamageOnce(json);
        return json;
    }

    const std::string& Said() const { return said; }

private:
    // Headers decide how the rest is read, so half the damage lands in a file's first 64 bytes.
    size_t Offset(size_t size) { return Below(2) == 0 ? Below(std::min<size_t>(size, 64)) : Below(size); }

    void DamageOnce(Bytes& bytes) {
        const size_t at = Offset(bytes.size());
        switch (Below(5)) {
            case 0: {
                const std::uint64_t flips = 1 + Below(8);
                for (std::uint64_t i = 0; i < flips; ++i)
                    bytes[Offset(bytes.size())] ^= static_cast<unsigned char>(1u << Below(8));
                Say("flipped " + std::to_string(flips) + " bits");
                break;
            }
            case 1:
                bytes.resize(Below(bytes.size()));
                Say("cut to " + std::to_string(bytes.size()) + " bytes");
                break;
            case 2: {
                const std::uint64_t value = ExtremeIntegers[Below(std::size(ExtremeIntegers))];
                const size_t width = Below(2) == 0 ? 4 : 8;
                for (size_t i = 0; i < width && at + i < bytes.size(); ++i)
                    bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
                Say("wrote " + std::to_string(value) + " at " + std::to_string(at));
                break;
            }
            case 3: {
                const size_t length = std::min<size_t>(1 + Below(256), bytes.size() - at);
                bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                            bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
                Say("removed " + std::to_string(length) + " bytes at " + std::to_string(at));
                break;
            }
            default: {
                const size_t length = std::min<size_t>(1 + Below(256), bytes.size() - at);
                const Bytes stretch(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), stretch.begin(), stretch.end());
                Say("repeated " + std::to_string(length) + " bytes at " + std::to_string(at));
                break;
            }
        }
    }

    template <class Json>
    void DamageOnce(Json& json) {
        std::vector<Json*> values;
        Collect(json, values);
        Json& target = *values[Below(values.size())];
        const std::uint64_t way = Below(ExtremeValueCount + 1);
        if (way == ExtremeValueCount && (target.is_object() || target.is_array()) && !target.empty()) {
            const size_t index = Below(target.size());
            if (target.is_object())
                target.erase(std::next(target.begin(), static_cast<std::ptrdiff_t>(index)));
            else
                target.erase(index);
            Say("removed an entry of " + Path(json, target));
            return;
        }
        const std::string where = Path(json, target);
        target = ExtremeValue<Json>(way % ExtremeValueCount);
        Say(where + " = " + target.dump());
    }

    static constexpr std::uint64_t ExtremeIntegers[] = {
        0,
        0xFFFFFFFFu,
        0x7FFFFFFFu,
        0x80000000u,
        0xFFFFu,
        std::numeric_limits<std::uint64_t>::max(),
        std::uint64_t{1} << 62 | 1,  // times 4 or 8 it wraps to a small number
        std::numeric_limits<std::uint64_t>::max() - 615,
    };

    static constexpr std::uint64_t ExtremeValueCount = 14;
    template <class Json>
    static Json ExtremeValue(std::uint64_t which) {
        switch (which) {
            case 0:
                return std::numeric_limits<std::uint64_t>::max();
            case 1:
                return std::uint64_t{4611686018427387905u};
            case 2:
                return std::numeric_limits<std::int64_t>::min();
            case 3:
                return -1;
            case 4:
                return -2147483649LL;
            case 5:
                return 1e308;
            case 6:
                return -1e308;
            case 7:
                return 0.5;
            case 8:
                return "";
            case 9:
                return "../../../../../../etc/passwd";
            case 10:
                return Json::array();
            case 11:
                return Json::object();
            case 12:
                return nullptr;
            default:
                return true;
        }
    }

    template <class Json>
    static void Collect(Json& json, std::vector<Json*>& values) {
        values.push_back(&json);
        if (json.is_object() || json.is_array())
            for (Json& child : json) Collect(child, values);
    }

    // A JSON pointer to `target` inside `root`, so a failing case says where it broke the file.
    template <class Json>
    static std::string Path(const Json& root, const Json& target) {
        if (&root == &target) return "/";
        if (root.is_object()) {
            for (auto it = root.begin(); it != root.end(); ++it) {
                const std::string below = Path(*it, target);
                if (!below.empty()) return "/" + it.key() + (below == "/" ? "" : below);
            }
        } else if (root.is_array()) {
            for (size_t i = 0; i < root.size(); ++i) {
                const std::string below = Path(root[i], target);
                if (!below.empty()) return "/" + std::to_string(i) + (below == "/" ? "" : below);
            }
        }
        return {};
    }

    void Say(const std::string& what) { said += (said.empty() ? "" : "; ") + what; }

    SplitMix64 bits;
    std::string said;
};

}  // namespace engine::testing
