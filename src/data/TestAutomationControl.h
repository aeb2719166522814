// `TestAutomationControl`: the switch that puts the whole client into test mode. A scene component;
// when it wakes it sets `IsTestVersion` to whether the process's command line holds an argument
// exactly equal to "TEST_VERSION" (a longer argument that contains it does not count, nor another
// case). The flag is false until such a component wakes, and each one that wakes sets it again.
//
// The command line read is the one given to `SetCommandLine` (the client's main and tests give
// theirs), else the process's own as the system reports it. The flag is atomic, so the session's
// I/O thread may read it while the main thread sets it; the command line is kept under a lock.
// Readers: toasts, promotional packs, the hero level-up dialog, the new-account start and the
// connector login each check it in their own subsystem.
#pragma once

#include "engine/Component.h"

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

class TestAutomationControl : public engine::Component {
public:
    static constexpr std::string_view kTestArgument = "TEST_VERSION";

    static inline std::atomic<bool> IsTestVersion{false};

    // The command line that waking components read from now on (the program first, as argv).
    static void SetCommandLine(std::vector<std::string> args);
    static void SetCommandLine(int argc, const char* const* argv);
    // Back to the process's own command line.
    static void ClearCommandLine();
    // The command line a waking component reads: the one set, else the process's own (empty, with
    // one log line, when the system does not tell it).
    static std::vector<std::string> CommandLine();
    // Whether one argument is exactly "TEST_VERSION".
    static bool HasTestArgument(const std::vector<std::string>& args);

protected:
    void Awake() override;
};

}  // namespace zolt
