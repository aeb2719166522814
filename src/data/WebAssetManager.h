// `WebAssetManager`: holds two base addresses for web assets (static resources, the app's own
// pages). `Instance()` is the registered manager; with none, one is made on an object of its own
// and registered; a manager made as a scene component registers itself when none is, and every
// one survives scene loads. The static properties read and write the registered manager's
// fields. Nothing in the game sets or reads the addresses yet; they start empty. Main thread only
// (an App must run).
#pragma once

#include "engine/Component.h"

#include <string>

namespace zolt {

class WebAssetManager : public engine::Component {
public:
    std::string staticResourceBaseUrl;
    std::string appBaseUrl;

    static WebAssetManager* Instance();
    static std::string StaticResourceBaseUrl();
    static void SetStaticResourceBaseUrl(std::string url);
    static std::string AppBaseUrl();
    static void SetAppBaseUrl(std::string url);

protected:
    void Awake() override;
};

}  // namespace zolt
