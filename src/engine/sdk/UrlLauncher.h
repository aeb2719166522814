// `UrlLauncher`: the stand-in for the platform's "open this link" (a store page, a mail address
// link). Headless: every link is logged (without its query, which may carry player text) and
// recorded for the client's driver and tests; a handler may be set to do more. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zolt::engine::sdk {

class UrlLauncher {
public:
    static void Open(std::string url);
    static std::vector<std::string> Opened();
    static void SetHandler(std::function<void(const std::string&)> handler);
    static void Reset();
};

}  // namespace zolt::engine::sdk
