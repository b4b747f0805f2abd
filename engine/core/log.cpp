/*
 * Prints each log line to stderr and copies it into the live captures. Info, Warning and Error go
 * through Record, which walks a shared list that a LogCapture joins when constructed and leaves
 * when destroyed.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
// Being built on first use, the list is ready even for a capture or log line made during static
// initialisation.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}
}  // namespace

void Record(LogLevel level, std::string_view text) {
    // The explicit length is needed because a string_view need not end in a zero byte.
    std::fprintf(stderr, "korvane %s: %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    for (LogCapture* capture : Captures()) capture->lines.push_back({level, std::string(text)});
}

namespace Log {
void Info(std::string_view text) {
    Record(LogLevel::Info, text);
}
void Warning(std::string_view text) {
    Record(LogLevel::Warning, text);
}
void Error(std::string_view text) {
    Record(LogLevel::Error, text);
}
}  // namespace Log

LogCapture::LogCapture() {
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& captures = Captures();
    // Removal goes by address, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const LogLine& line : lines)
        if (line.level == level) texts.push_back(line.text);
    return texts;
}

}  // namespace engine
