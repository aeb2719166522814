/*
 * Sends log lines through one spdlog logger whose single distributing sink fans each line out to
 * the console and to the live captures. Console switching and captures work by adding or removing
 * sinks there, so the logger itself never changes. The level is checked once, ahead of escaping
 * and fan-out, so the sinks all see the same filtered, escaped text.
 */
#include "engine/Log.h"

#include "engine/ControlEscape.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <string>

namespace zolt::engine {

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<LogLine> lines;
    mutable std::mutex read;  // guards `lines` for readers; writers hold base_sink's mutex too

protected:
    // Runs with base_sink's mutex held, then takes `read`, since readers lock only `read`. It
    // stores the raw payload, so captured text carries no time or level prefix. The level casts
    // rely on LogLevel having spdlog's numeric values.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        std::lock_guard lock(read);
        lines.push_back({static_cast<LogLevel>(msg.level),
                         std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
};

namespace {

struct Backend {
    std::shared_ptr<spdlog::sinks::dist_sink_mt> all =
        std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> console =
        std::make_shared<spdlog::sinks::stderr_sink_mt>();
    std::shared_ptr<spdlog::logger> logger = std::make_shared<spdlog::logger>("zolt", all);
    std::atomic<bool> consoleOn{true};

    Backend() {
        console->set_pattern("[%H:%M:%S.%e] [%l] %v");
        all->add_sink(console);
        // Trace lines are dropped until SetLevel lowers this.
        logger->set_level(spdlog::level::debug);
        logger->flush_on(spdlog::level::warn);
    }
};

Backend& backend() {
    static Backend b;  // never destroyed before the last static that logs: leaks on purpose
    return b;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // A line may open with line breaks of its own (the debug dumps); every other control
    // character, whatever text of the server or a player brought it, reaches no sink raw.
    spdlog::logger& logger = *backend().logger;
    const auto lvl = static_cast<spdlog::level::level_enum>(level);
    if (!logger.should_log(lvl)) return;  // a filtered line costs no escaping
    // For empty or all-break text the search gives npos, and min turns it into the size, so substr
    // stays in range. "\n\nab" gives breaks = 2 and rest = "ab".
    const std::size_t breaks = std::min(text.find_first_not_of('\n'), text.size());
    const std::string_view rest = text.substr(breaks);
    if (IsPlainText(rest)) {
        // The text is passed as an argument, not as the format, so braces in it are printed
        // literally.
        logger.log(lvl, "{}", text);
        return;
    }
    logger.log(lvl, "{}{}", text.substr(0, breaks), EscapeControls(rest));
}

void Log::SetLevel(LogLevel level) {
    backend().logger->set_level(static_cast<spdlog::level::level_enum>(level));
}

LogLevel Log::Level() {
    return static_cast<LogLevel>(backend().logger->level());
}

void Log::SetConsole(bool on) {
    auto& b = backend();
    // exchange returns the previous state; a repeated call stops here, so the console sink is not
    // added twice and lines are not doubled.
    if (b.consoleOn.exchange(on) == on) return;
    if (on)
        b.all->add_sink(b.console);
    else
        b.all->remove_sink(b.console);
}

void NotBuiltYet(std::string_view member) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> reported;
    {
        // The lock covers only the check and insert, and is released before the warning is logged.
        std::lock_guard lock(mutex);
        if (reported.contains(member)) return;
        reported.emplace(member);
    }
    Log::Warning("{} is not built yet; it does nothing", member);
}

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    sink_->set_pattern("%v");
    backend().all->add_sink(sink_);
}

LogCapture::~LogCapture() {
    // The distributing sink shares ownership, so without this removal it would keep the sink alive
    // and recording.
    backend().all->remove_sink(sink_);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(sink_->read);
    return sink_->lines;
}

std::size_t LogCapture::Count(std::string_view part) const {
    std::lock_guard lock(sink_->read);
    std::size_t n = 0;
    for (const auto& l : sink_->lines)
        if (l.text.find(part) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(sink_->read);
    sink_->lines.clear();
}

}  // namespace zolt::engine
