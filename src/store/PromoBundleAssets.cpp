/*
 * Fetches a promotional pack's picture and settings from its artwork bundle, as a routine spread
 * over several frames. It waits for the bundle, asks for both assets, waits for both answers, then
 * checks and stores each one separately. `out` is held by reference across the waits, so the
 * caller must keep it alive until the routine ends or is stopped.
 */
#include "store/PromoBundleAssets.h"

#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "store/IAPStoreManager.h"

#include <string_view>
#include <utility>

namespace zolt {

namespace {

// What the bundle answered for one asset; shared with the callback, which may come after the
// routine was stopped.
struct AssetAnswer {
    bool done = false;
    engine::AssetPtr asset;
};

std::shared_ptr<AssetAnswer> Ask(const std::string& bundle, const std::string& name) {
    auto answer = std::make_shared<AssetAnswer>();
    const auto& source = IAPStoreManager::bundles;
    if (!source.getAsset) {
        // With no source to ask, the answer counts as given but empty; otherwise `Load` would wait
        // for it forever.
        answer->done = true;
        return answer;
    }
    source.getAsset(bundle, name, [answer](engine::AssetPtr asset) {
        answer->asset = std::move(asset);
        answer->done = true;
    });
    return answer;
}

// The asset when it is of that type; otherwise none (logged).
engine::AssetPtr OfType(const AssetAnswer& answer, std::string_view type,
                        const std::string& bundle) {
    if (!answer.asset) return nullptr;
    if (answer.asset->type != type) {
        engine::Log::Warning("promo pack {}: \"{}\" is a {}, not a {}; ignored", bundle,
                             answer.asset->name, answer.asset->type, type);
        return nullptr;
    }
    return answer.asset;
}

}  // namespace

engine::Routine PromoBundleAssets::Load(std::string bundleName, PromoBundleAssets& out) {
    // Checked again until true, with no time limit; an unset `isLoaded` counts as not loaded.
    co_await engine::Until([name = bundleName] {
        const auto& source = IAPStoreManager::bundles;
        return source.isLoaded && source.isLoaded(name);
    });
    // Both requests go out before the wait, so the second does not have to wait for the first.
    const auto config = Ask(bundleName, "config");
    const auto image = Ask(bundleName, "image");
    co_await engine::Until([config, image] { return config->done && image->done; });
    if (const auto picture = OfType(*image, "Texture2D", bundleName)) {
        auto texture =
            std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32, false);
        std::string why;
        // `out.image` is assigned only after a successful decode, so a broken picture leaves it as
        // it was, and the config is still read.
        if (texture->LoadImage(picture->bytes, &why)) {
            texture->SetName(bundleName + "/image");
            out.image = std::move(texture);
        } else {
            engine::Log::Warning("promo pack {}: the image does not decode ({})", bundleName, why);
        }
    }
    if (const auto text = OfType(*config, "TextAsset", bundleName))
        out.config = PromoPackConfig::Read(text->text());
}

}  // namespace zolt
