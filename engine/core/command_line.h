#pragma once
// A small flag parser: a program lists its flags once and gets parsing, checking and the usage text.
#include <map>
#include <optional>
#include <span>
#include <string>

namespace engine {

enum class FlagKind {
    Switch,    // --name
    Count,     // --name N, a whole number >= 0
    Positive,  // --name N, a whole number >= 1
    Text,      // --name VALUE
    PixelSize  // --name WxH, both >= 1
};

struct FlagSpec {
    const char* name;  // without the leading dashes
    FlagKind kind;
    const char* valueName;  // shown in the usage, e.g. "N", "DIR"
    const char* help;
};

class ParsedFlags {
public:
    bool Has(const std::string& name) const { return values.count(name) != 0; }
    // The value of a Count or Positive flag, or the fallback when the flag is not given.
    int Count(const std::string& name, int fallback) const;
    std::string Text(const std::string& name, const std::string& fallback = {}) const;
    // Width and height of a PixelSize flag.
    std::optional<std::pair<int, int>> Size(const std::string& name) const;

private:
    friend std::optional<ParsedFlags> ParseFlags(std::span<const FlagSpec>, int, const char* const*,
                                                 std::string&);
    std::map<std::string, std::string> values;
};

// Null with a one-line reason when a flag is unknown, lacks its value or the value is malformed.
std::optional<ParsedFlags> ParseFlags(std::span<const FlagSpec> specs, int argc, const char* const* argv,
                                      std::string& error);
std::string Usage(const std::string& program, std::span<const FlagSpec> specs);

}  // namespace engine
