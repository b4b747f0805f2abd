#pragma once
// Info, warning and error lines on stderr. Tests capture them to check that a failure says
// exactly one clear thing.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
}  // namespace Log

// While alive, every line is recorded here as well as printed (nested captures all see the line).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    std::vector<std::string> Texts(LogLevel level) const;
    void Clear() { lines.clear(); }

private:
    friend void Record(LogLevel, std::string_view);
    std::vector<LogLine> lines;
};

}  // namespace engine
