// The platform log: lines to standard error (spdlog) and to any live LogCapture (tests), from any
// thread; fmt formatting. Control characters past a line's leading breaks are written escaped
// (ControlEscape.h), whoever's text brought them. Secrets never go through here.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine {

enum class LogLevel {
    Trace = 0,
    Debug = 1,
    Info = 2,
    Warning = 3,
    Error = 4,
    Critical = 5,
    Off = 6
};

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // Lines below this level are dropped before they reach any sink (captures included).
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Whether lines also go to standard error (tests may turn it off to keep output short).
    static void SetConsole(bool on);
};

// The body of an operation that a later part of the client defines, until it does: one warning
// naming `member` ("GameManager::ILeaveChannel") the first time it is reached, then silence.
void NotBuiltYet(std::string_view member);

// Records every line written while it lives (from any thread), for tests. Several may be alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // Number of lines whose text contains `part`.
    std::size_t Count(std::string_view part) const;
    bool Contains(std::string_view part) const { return Count(part) > 0; }
    void Clear();

    struct Sink;

private:
    std::shared_ptr<Sink> sink_;
};

}  // namespace zolt::engine
