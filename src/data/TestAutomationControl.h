// `TestAutomationControl`: whether the client runs as a test-automation build, which the process
// is told by the command-line argument "TEST_VERSION" (exactly that, not part of a longer one).
// While set, the connector login sends a test attribution identifier and no push token. False
// until someone sets it; process-wide, safe from any thread (one atomic flag).
#pragma once

#include <string_view>
#include <vector>

namespace zolt {

class TestAutomationControl {
public:
    static constexpr std::string_view kArgument = "TEST_VERSION";

    static bool IsTestVersion();
    static void SetIsTestVersion(bool isTestVersion);
    // Sets the flag from the process's arguments.
    static void FromArguments(const std::vector<std::string_view>& args);
};

}  // namespace zolt
