#include "data/TestAutomationControl.h"

#include "engine/Log.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <optional>

namespace zolt {

namespace {

// Far above any real command line; a larger one is cut, not read without end.
constexpr std::size_t kMaxCommandLineBytes = 1 << 20;

std::mutex& CommandLineLock() {
    static std::mutex lock;
    return lock;
}

std::optional<std::vector<std::string>>& SetLine() {
    static std::optional<std::vector<std::string>> line;
    return line;
}

// The process's arguments as the kernel keeps them: NUL-terminated texts one after the other.
std::vector<std::string> ProcessCommandLine() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    if (!in) {
        engine::Log::Warning("TestAutomationControl: the process's command line cannot be read");
        return {};
    }
    std::string bytes(kMaxCommandLineBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    std::vector<std::string> args;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos) end = bytes.size();
        args.emplace_back(bytes, start, end - start);
        start = end + 1;
    }
    return args;
}

}  // namespace

void TestAutomationControl::SetCommandLine(std::vector<std::string> args) {
    std::lock_guard guard(CommandLineLock());
    SetLine() = std::move(args);
}

void TestAutomationControl::SetCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 0; argv && i < argc; ++i)
        if (argv[i]) args.emplace_back(argv[i]);
    SetCommandLine(std::move(args));
}

void TestAutomationControl::ClearCommandLine() {
    std::lock_guard guard(CommandLineLock());
    SetLine().reset();
}

std::vector<std::string> TestAutomationControl::CommandLine() {
    {
        std::lock_guard guard(CommandLineLock());
        if (SetLine()) return *SetLine();
    }
    return ProcessCommandLine();
}

bool TestAutomationControl::HasTestArgument(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), kTestArgument) != args.end();
}

void TestAutomationControl::Awake() {
    const bool on = HasTestArgument(CommandLine());
    IsTestVersion.store(on, std::memory_order_release);
    if (on) engine::Log::Info("TestAutomationControl: test version");
}

}  // namespace zolt
