/*
 * Picks the HD or SD path of an atlas and redirects a shared reference atlas to the loaded one by
 * setting its replacement. The local update changes a reference that already has a replacement,
 * while the remote update fills one that has none, so for a given state of the reference at most
 * one of them acts. Both load first, then restore a missing picture through `RestoreMainTexture`,
 * then set the replacement. The remote sources are process-wide state shared by all atlases.
 */
#include "data/Atlas.h"

#include "data/AssetBundles/ObsoleteBundleManager.h"
#include "data/ZOLT/GraphicsQualityManager.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace zolt {

namespace {

// The earlier bundle loader's registry: an atlas is an asset whose bytes are an atlas file, its
// picture an asset of the same name and the type "Texture2D".
std::shared_ptr<engine::widgets::Atlas> AtlasFromEarlierLoader(std::string_view bundle,
                                                               std::string_view asset) {
    const ObsoleteBundleManager* loader = ObsoleteBundleManager::Instance();
    engine::AssetPtr found =
        loader ? loader->GetAssetFromBundle(std::string(bundle), std::string(asset)) : nullptr;
    return found ? engine::Resources::AtlasFromText(std::string(asset), found->text()) : nullptr;
}

// Repackages the found picture as a `TextAsset`, the type `RestoreMainTexture` reads, so remote
// and local atlases share one decoding step.
std::shared_ptr<const engine::TextAsset> RawFromEarlierLoader(std::string_view bundle,
                                                              std::string_view asset) {
    const ObsoleteBundleManager* loader = ObsoleteBundleManager::Instance();
    engine::AssetPtr found =
        loader ? loader->GetAssetFromBundle(std::string(bundle), std::string(asset), "Texture2D")
               : nullptr;
    if (!found) return nullptr;
    auto raw = std::make_shared<engine::TextAsset>();
    raw->name = found->name;
    raw->bytes = found->bytes;
    return raw;
}

Atlas::RemoteAssets& Remote() {
    // Built on first use with both defaults in place, so a remote update works without any earlier
    // `SetRemoteAssets` call.
    static Atlas::RemoteAssets assets{&AtlasFromEarlierLoader, &RawFromEarlierLoader};
    return assets;
}

}  // namespace

std::string Atlas::GetAccordingQualityAtlas() const {
    // An atlas without an SD path falls back to HD even when the rule answers SD.
    if (GetAtlasType() == AtlasType::SD && !SD.empty()) return SD;
    return HD;
}

Atlas::AtlasType Atlas::GetAtlasType() {
    // The first match wins, so `forceHD` beats `forceSD` when both are set.
    if (forceHD) return AtlasType::HD;
    if (forceSD) return AtlasType::SD;
    // Both limits must hold: 480 wide by 800 high gives SD, but 800 wide by 480 high fails the
    // width test and goes on to the next rule.
    if (engine::Device::ScreenHeight() <= 850 && engine::Device::ScreenWidth() < 501)
        return AtlasType::SD;
    if (getSDKInt() < ANDROID_SDK_LOLIPOP) return AtlasType::SD;
    // Without a quality manager the atlases are the HD ones; that is no error.
    ZOLT::GraphicsQualityManager* manager = ZOLT::GraphicsQualityManager::TryInstance();
    if (!manager || !manager->ActiveQuality()) return AtlasType::HD;
    return manager->ActiveQuality()->useHDAtlas ? AtlasType::HD : AtlasType::SD;
}

int Atlas::getSDKInt() {
    return engine::Device::ApiLevel();
}

bool Atlas::RestoreMainTexture(engine::widgets::Atlas& atlas, const engine::TextAsset* raw,
                               engine::TextureFormat format) {
    if (atlas.mainTexture() || !raw) return false;
    auto texture = std::make_shared<engine::Texture2D>(1, 1, format, false);
    std::string why;
    // The texture reaches the atlas only after a successful decode; on failure the local texture
    // is dropped and the atlas stays as it was.
    if (!texture->LoadImage(raw->data(), &why)) {
        engine::Log::Error("Atlas image \"{}\" cannot be decoded: {}", raw->name, why);
        return false;
    }
    texture->SetName(raw->name);
    atlas.SetMainTexture(std::move(texture));
    return true;
}

void Atlas::UpdateReferenceAtlas() {
    const std::string path = GetAccordingQualityAtlas();
    if (!Reference || !Reference->replacement() || Reference->name() == path) return;
    std::shared_ptr<engine::widgets::Atlas> loaded = engine::Resources::LoadAtlas(path);
    if (!loaded) {
        engine::Log::Error("XXXXX ---------- Atlas not found:{}", path);
        return;
    }
    if (!loaded->mainTexture()) {
        std::shared_ptr<const engine::TextAsset> raw = engine::Resources::LoadTextAsset(path);
        RestoreMainTexture(*loaded, raw.get(), engine::TextureFormat::RGBA32);
    }
    // Set last, after the texture step, so sprites do not switch to the new atlas before its
    // picture has been dealt with.
    Reference->SetReplacement(std::move(loaded));
}

void Atlas::UpdateReferenceAtlasRemote(std::string_view bundleName, std::string_view assetName) {
    if (!Reference || Reference->replacement()) return;
    const RemoteAssets& remote = Remote();
    std::shared_ptr<engine::widgets::Atlas> loaded = remote.atlas(bundleName, assetName);
    if (!loaded) {
        engine::Log::Error("Asset not found: {} | {}", bundleName, assetName);
        return;
    }
    if (!loaded->mainTexture()) {
        std::shared_ptr<const engine::TextAsset> raw = remote.raw(bundleName, assetName);
        RestoreMainTexture(*loaded, raw.get(), engine::TextureFormat::RGBA32);
    }
    Reference->SetReplacement(std::move(loaded));
}

void Atlas::SetRemoteAssets(RemoteAssets assets) {
    // Each member falls back on its own, so one source can be replaced alone. Calling an empty
    // `std::function` would throw, and the remote update calls both without checking.
    Remote().atlas = assets.atlas ? std::move(assets.atlas) : &AtlasFromEarlierLoader;
    Remote().raw = assets.raw ? std::move(assets.raw) : &RawFromEarlierLoader;
}

}  // namespace zolt
