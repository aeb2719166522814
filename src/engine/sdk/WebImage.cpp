#include "engine/sdk/WebImage.h"

#include <map>
#include <mutex>
#include <utility>

namespace zolt::engine::sdk {

namespace {

struct Images {
    std::mutex m;
    std::map<std::string, WebImage::Result, std::less<>> scripts;
    std::vector<std::string> requests;
};

Images& TheImages() {
    static Images images;
    return images;
}

}  // namespace

void WebImage::Get(std::string_view url, std::function<void(const Result&)> callback) {
    Images& images = TheImages();
    Result result{nullptr, "no answer"};
    {
        std::lock_guard lock(images.m);
        images.requests.emplace_back(url);
        if (auto found = images.scripts.find(url); found != images.scripts.end())
            result = found->second;
    }
    if (callback) callback(result);
}

void WebImage::ScriptTexture(std::string url, std::shared_ptr<const Texture2D> texture) {
    Images& images = TheImages();
    std::lock_guard lock(images.m);
    if (!texture) {
        images.scripts[std::move(url)] = {nullptr, "no texture"};
        return;
    }
    images.scripts[std::move(url)] = {std::move(texture), {}};
}

void WebImage::ScriptFailure(std::string url, std::string error) {
    Images& images = TheImages();
    std::lock_guard lock(images.m);
    images.scripts[std::move(url)] = {nullptr, error.empty() ? "failed" : std::move(error)};
}

std::vector<std::string> WebImage::Requests() {
    Images& images = TheImages();
    std::lock_guard lock(images.m);
    return images.requests;
}

void WebImage::Reset() {
    Images& images = TheImages();
    std::lock_guard lock(images.m);
    images.scripts.clear();
    images.requests.clear();
}

}  // namespace zolt::engine::sdk
