// Any bytes read as an asset bundle, and as the manifest inside one: no crash, no unbounded
// allocation, and what opens writes back to the same bytes and reads back the same.
#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

using zolt::engine::AssetBundle;
using zolt::engine::AssetBundleManifest;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (zolt::engine::Log::SetLevel(zolt::engine::LogLevel::Off), true);
    (void)quiet;
    std::span<const std::uint8_t> bytes(data, size);

    if (auto bundle = AssetBundle::LoadFromMemory(bytes)) {
        std::vector<zolt::engine::Asset> assets;
        for (const std::string& name : bundle->GetAllAssetNames()) {
            auto asset = bundle->LoadAsset(name);
            if (!asset || !bundle->LoadAsset(name, asset->type)) std::abort();
            assets.push_back(*asset);
        }
        auto again = AssetBundle::Write(assets);
        if (!again || !std::equal(again->begin(), again->end(), bytes.begin(), bytes.end()))
            std::abort();
        if (auto manifest = AssetBundleManifest::FromBundle(*bundle)) (void)manifest->Write();
        bundle->Unload();
        if (!assets.empty() && bundle->LoadAsset(assets[0].name)) std::abort();
    }

    // The same bytes as a manifest's JSON text.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto manifest = AssetBundleManifest::Parse(text)) {
        auto back = AssetBundleManifest::Parse(manifest->Write());
        if (!back || back->GetAllAssetBundles() != manifest->GetAllAssetBundles()) std::abort();
        for (const std::string& name : manifest->GetAllAssetBundles()) {
            if (back->GetAllDependencies(name) != manifest->GetAllDependencies(name)) std::abort();
            if (!AssetBundleManifest::IsValidBundleName(name)) std::abort();
        }
    }
    return 0;
}
