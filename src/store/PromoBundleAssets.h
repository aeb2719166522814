// `PromoBundleAssets`: what a promotional pack's bundle brings its views: the asset "config" (a
// text asset read as a `PromoPackConfig`) and the asset "image" (a PNG texture). `Load` waits
// frame by frame until the bundle is loaded (`IAPStoreManager::bundles`), asks for both assets
// without unloading the bundle and waits until both have answered; an asset missing, of another
// type, or that does not read or decode leaves its part empty (logged). A bundle that never loads
// keeps the routine waiting. Main thread; `out` must outlive the routine (a local of the awaiting
// routine's frame).
#pragma once

#include "engine/Routine.h"
#include "engine/Texture2D.h"
#include "store/PromoPackConfig.h"

#include <memory>
#include <optional>
#include <string>

namespace zolt {

struct PromoBundleAssets {
    std::optional<PromoPackConfig> config;
    std::shared_ptr<const engine::Texture2D> image;

    static engine::Routine Load(std::string bundleName, PromoBundleAssets& out);
};

}  // namespace zolt
