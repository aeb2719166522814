#include "data/Atlas.h"

#include "data/ZOLT/GraphicsQualityManager.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace zolt {

namespace {
Atlas::RemoteAssets& Remote() {
    static Atlas::RemoteAssets assets;
    return assets;
}
}  // namespace

std::string Atlas::GetAccordingQualityAtlas() const {
    if (GetAtlasType() == AtlasType::SD && !SD.empty()) return SD;
    return HD;
}

Atlas::AtlasType Atlas::GetAtlasType() {
    if (forceHD) return AtlasType::HD;
    if (forceSD) return AtlasType::SD;
    if (engine::Device::ScreenHeight() <= 850 && engine::Device::ScreenWidth() < 501)
        return AtlasType::SD;
    if (getSDKInt() < ANDROID_SDK_LOLIPOP) return AtlasType::SD;
    ZOLT::GraphicsQualityManager* manager = ZOLT::GraphicsQualityManager::Instance();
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
    Reference->SetReplacement(std::move(loaded));
}

void Atlas::UpdateReferenceAtlasRemote(std::string_view bundleName, std::string_view assetName) {
    if (!Reference || Reference->replacement()) return;
    const RemoteAssets& remote = Remote();
    std::shared_ptr<engine::widgets::Atlas> loaded =
        remote.atlas ? remote.atlas(bundleName, assetName) : nullptr;
    if (!loaded) {
        engine::Log::Error("Asset not found: {} | {}", bundleName, assetName);
        return;
    }
    if (!loaded->mainTexture() && remote.raw) {
        std::shared_ptr<const engine::TextAsset> raw = remote.raw(bundleName, assetName);
        RestoreMainTexture(*loaded, raw.get(), engine::TextureFormat::RGBA32);
    }
    Reference->SetReplacement(std::move(loaded));
}

void Atlas::SetRemoteAssets(RemoteAssets assets) {
    Remote() = std::move(assets);
}

}  // namespace zolt
