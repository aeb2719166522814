// `WebImage`: the stand-in for the web image download (a plain web request whose body becomes a
// texture), as profile and friend pictures are fetched. Headless and scripted: each picture
// address answers the texture or the failure scripted for it, every time it is asked; an address
// with no script fails with "no answer", so no test and no headless run reaches the network. The
// callback runs before the call returns, on the caller's thread, as a download finished on the
// main thread delivers it. Every address asked is recorded in order (tests read them); nothing is
// logged, since picture addresses carry the outside service's signatures. Process-wide; safe from
// any thread (one mutex, released before a callback runs).
#pragma once

#include "engine/Texture2D.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine::sdk {

class WebImage {
public:
    struct Result {
        std::shared_ptr<const Texture2D> texture;  // none on a failure
        std::string error;                         // empty: none
    };

    static void Get(std::string_view url, std::function<void(const Result&)> callback);

    // --- the driver's and tests' scripts and records
    static void ScriptTexture(std::string url, std::shared_ptr<const Texture2D> texture);
    static void ScriptFailure(std::string url, std::string error);
    static std::vector<std::string> Requests();
    static void Reset();
};

}  // namespace zolt::engine::sdk
