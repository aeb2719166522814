/*
 * Runs one chain of coroutines: the manifest is downloaded and opened, the dependencies and then
 * the bundle are fetched one after another, and a named child is added. The steps hand their
 * results on through baseAddress_, manifest_ and bundle_, so Initialize has to end before Place
 * begins. A failed step leaves a null that the later ones check for, and finished_ is set even
 * then; success shows in placed().
 */
#include "data/AssetBundles/LoadAssetBundle.h"

#include "data/AssetBundles/BundleSettings.h"
#include "engine/App.h"
#include "engine/AssetBundle.h"
#include "engine/BundleRequest.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"

namespace zolt {

using engine::AssetBundle;
using engine::Log;

void LoadAssetBundle::Start() {
    StartRoutine(Run());
}

engine::Routine LoadAssetBundle::Run() {
    co_await Initialize();
    co_await Place(assetBundleName, assetName);
    finished_ = true;
}

engine::Routine LoadAssetBundle::Initialize() {
    engine::Object::DontDestroyOnLoad(&gameObject());
    const AssetBundles::BundleSettings settings = AssetBundles::BundleSettings::Current();
    baseAddress_ =
        settings.legacyContentHost + "AssetBundles/Production/" + settings.platform + "/";
    engine::WebRequest request = engine::WebRequest::Get(baseAddress_ + settings.platform);
    co_await engine::Until([&request] { return request.isDone(); });
    const engine::WebResponse& response = request.response();
    if (response.result != engine::WebResult::Success) {
        Log::Error("The asset bundle manifest cannot be downloaded: {}", response.error);
        co_return;
    }
    std::string error;
    if (auto bundle = AssetBundle::LoadFromMemory(response.bytes, &error))
        manifest_ = engine::AssetBundleManifest::FromBundle(*bundle, &error);
    if (!manifest_) Log::Error("The asset bundle manifest does not open: {}", error);
}

engine::Routine LoadAssetBundle::LoadWithDependencies(std::string bundleName) {
    // Cleared first, so a name the manifest lacks leaves null and not the bundle of an earlier
    // call.
    bundle_.reset();
    const engine::AssetBundleManifest::Entry* entry =
        manifest_ ? manifest_->Find(bundleName) : nullptr;
    if (!entry) co_return;
    for (const std::string& name : manifest_->GetAllDependencies(bundleName)) {
        const auto* dependency = manifest_->Find(name);
        if (!dependency) continue;
        engine::BundleRequest request =
            engine::BundleRequest::Get(baseAddress_ + name, {.cacheName = name,
                                                             .hash = dependency->hash,
                                                             .sha256 = dependency->sha256,
                                                             .limits = {}});
        // Only the end of the request is awaited and its result is not looked at, so a failed
        // dependency does not keep the bundle itself from being requested.
        co_await engine::Until([&request] { return request.isDone(); });
    }
    engine::BundleRequest request = engine::BundleRequest::Get(
        baseAddress_ + bundleName,
        {.cacheName = bundleName, .hash = entry->hash, .sha256 = entry->sha256, .limits = {}});
    co_await engine::Until([&request] { return request.isDone(); });
    bundle_ = request.TakeBundle();
}

engine::Routine LoadAssetBundle::Place(std::string bundleName, std::string asset) {
    const double started = engine::App::Current().clock().realtimeSinceStartup();
    co_await LoadWithDependencies(bundleName);
    engine::AssetPtr loaded = bundle_ ? bundle_->LoadAsset(asset, "GameObject") : nullptr;
    if (loaded && parentObject) {
        std::string name = loaded->name;
        // Repeats until none is left: "Tree(Clone)(Clone)" becomes "Tree(Clone)" and then "Tree".
        // The 7 is the length of "(Clone)".
        for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)"))
            name.erase(at, 7);
        placed_ = &parentObject->AddChild("[ASSET BUNDLE] " + name);
    }
    Log::Info("[ASSET BUNDLE] {} loaded: {} in {:.3f} s", asset, placed_ ? "yes" : "no",
              engine::App::Current().clock().realtimeSinceStartup() - started);
}

}  // namespace zolt
