#include "engine/sdk/UrlLauncher.h"

#include "engine/Log.h"

#include <utility>

namespace zolt::engine::sdk {
namespace {

struct State {
    std::vector<std::string> opened;
    std::function<void(const std::string&)> handler;
};

State& Get() {
    static State state;
    return state;
}

}  // namespace

void UrlLauncher::Open(std::string url) {
    Log::Info("Opening link {}", url.substr(0, url.find('?')));
    Get().opened.push_back(url);
    if (Get().handler) Get().handler(url);
}

std::vector<std::string> UrlLauncher::Opened() { return Get().opened; }
void UrlLauncher::SetHandler(std::function<void(const std::string&)> handler) {
    Get().handler = std::move(handler);
}
void UrlLauncher::Reset() { Get() = State{}; }

}  // namespace zolt::engine::sdk
