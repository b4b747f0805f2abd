/*
 * Checks command line arguments against a list of flag specs and keeps the accepted values as
 * text. ParseFlags tests each value through ParseValue, and the number and size getters parse the
 * stored text again with the same helpers, so a getter that matches the flag's kind meets text
 * that has already passed. Usage builds its help from the same kind of list.
 */
#include "engine/core/command_line.h"

#include <charconv>

namespace engine {
namespace {
// from_chars accepts no leading space or plus sign, and ptr == end refuses trailing characters, so
// "12x" fails. On such a failure out may already hold the 12.
bool ParseCount(const std::string& text, int& out, int least = 0) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= least;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    // "640x480" gives 640 and 480. A second x stays in the right-hand part and fails there.
    return ParseCount(text.substr(0, x), w, 1) && ParseCount(text.substr(x + 1), h, 1);
}

bool ParseValue(FlagKind kind, const std::string& value) {
    int a = 0;
    int b = 0;
    switch (kind) {
        case FlagKind::Switch:
            return true;
        case FlagKind::Count:
            return ParseCount(value, a);
        case FlagKind::Positive:
            return ParseCount(value, a, 1);
        case FlagKind::Text:
            return !value.empty();
        case FlagKind::PixelSize:
            return ParseSize(value, a, b);
    }
    return false;
}
}  // namespace

int ParsedFlags::Count(const std::string& name, int fallback) const {
    int value = fallback;
    // The result is not checked: when no number is found, from_chars leaves value unwritten and
    // the fallback stands.
    if (auto it = values.find(name); it != values.end()) ParseCount(it->second, value);
    return value;
}

std::string ParsedFlags::Text(const std::string& name, const std::string& fallback) const {
    auto it = values.find(name);
    return it == values.end() ? fallback : it->second;
}

std::optional<std::pair<int, int>> ParsedFlags::Size(const std::string& name) const {
    auto it = values.find(name);
    int w = 0;
    int h = 0;
    if (it == values.end() || !ParseSize(it->second, w, h)) return std::nullopt;
    return std::pair{w, h};
}

std::optional<ParsedFlags> ParseFlags(std::span<const FlagSpec> specs, int argc, const char* const* argv,
                                      std::string& error) {
    ParsedFlags parsed;
    // argv[0] is by convention the program's own name, so flags start at 1.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const FlagSpec* spec = nullptr;
        // Searching at position 0 only makes this a prefix test, and it ensures the two characters
        // that substr(2) needs in order not to throw.
        if (arg.rfind("--", 0) == 0)
            for (const FlagSpec& s : specs)
                if (arg.substr(2) == s.name) spec = &s;
        if (!spec) {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
        if (spec->kind == FlagKind::Switch) {
            parsed.values[spec->name] = "";
            continue;
        }
        if (i + 1 >= argc) {
            error = arg + " needs a value (" + spec->valueName + ")";
            return std::nullopt;
        }
        // The next argument is the value whatever it looks like, so a Text flag followed by
        // "--fast" takes "--fast" as its text.
        const std::string value = argv[++i];
        if (!ParseValue(spec->kind, value)) {
            error = "bad value '" + value + "' for " + arg + " (" + spec->valueName + ")";
            return std::nullopt;
        }
        // A repeated flag overwrites its earlier value, so the last one wins.
        parsed.values[spec->name] = value;
    }
    return parsed;
}

std::string Usage(const std::string& program, std::span<const FlagSpec> specs) {
    std::string text = "usage: " + program;
    for (const FlagSpec& s : specs) {
        text += std::string(" [--") + s.name;
        if (s.kind != FlagKind::Switch) text += std::string(" ") + s.valueName;
        text += "]";
    }
    text += "\n";
    for (const FlagSpec& s : specs) {
        std::string left = std::string("  --") + s.name;
        if (s.kind != FlagKind::Switch) left += std::string(" ") + s.valueName;
        if (left.size() < 24) left.resize(24, ' ');
        text += left + " " + s.help + "\n";
    }
    return text;
}

}  // namespace engine
