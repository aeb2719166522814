/*
 * Downloads bundles in coroutines and keeps them by name for later asset requests. Awake sets the
 * paths, opens the placeholder and starts the manifest routine; a load begun before that routine
 * ends waits on manifestSettled_. loadBundleCoroutine then goes through dependencies, variant
 * remapping, the cached download and the retries, moving a name from loadingBundles to bundles.
 * GetAssetFromBundle starts no download, so a caller first loads the bundle and polls
 * IsBundleLoaded. RegisterVariant has to come before the load it is meant to steer.
 */
#include "data/AssetBundles/BundleManager.h"

#include <algorithm>
#include <string_view>

#include "data/AssetBundles/BundleFiles.h"
#include "data/AssetBundles/BundleHooks.h"
#include "data/AssetBundles/BundleMetrics.h"
#include "data/AssetBundles/BundleSettings.h"
#include "engine/BundleCache.h"
#include "engine/BundleRequest.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/PrivateFile.h"
#include "engine/WebRequest.h"

namespace zolt::AssetBundles {

using engine::AssetBundle;
using engine::AssetBundleManifest;
using engine::Log;

void BundleManager::Awake() {
    // The base Awake may destroy this object when another manager exists. The reference taken
    // beforehand reveals that, and no member may be touched once it reads empty.
    engine::Ref<BundleManager> self(this);
    Singleton::Awake();
    if (!self) return;  // a second manager: destroyed, it does nothing more

    const BundleSettings settings = BundleSettings::Current();
    const std::string version = BundleHooks::VersionName();
    // The version name can be empty, so a missing key is tested on its own instead of relying on
    // the two texts to differ.
    if (!engine::Preferences::HasKey(kVersionKey) ||
        engine::Preferences::GetString(kVersionKey) != version) {
        // A new application version downloads every bundle again once.
        engine::Preferences::SetString(kVersionKey, version);
        engine::BundleCache::ClearCache();
    }
    // The host is joined without a separator, so contentHost has to end in a slash.
    pathToBundles = settings.contentHost + "AssetBundles/Production/";
    engine::Object::DontDestroyOnLoad(&gameObject());

    platform = settings.platform;
    const std::filesystem::path placeholderFile = settings.PlaceholderPath();
    placeholderBundleAndroid = BundleFiles::ReadFile(placeholderFile, AssetBundle::kMaxBytes)
                                   .value_or(std::vector<std::uint8_t>{});
    placeholder = BundleFiles::OpenPlaceholder(placeholderBundleAndroid, placeholderFile);

    // For host "H/" and platform "X" the base becomes "H/AssetBundles/Production/X/". It must be
    // complete before the manifest routine starts, since that routine builds its address from it.
    pathToBundles += platform + "/";
    bundles.clear();
    bundleVariants.clear();
    StartRoutine(loadManifestIEnum());
}

bool BundleManager::IsBundleLoaded(const std::string& _bundleName) const {
    return bundles.count(_bundleName) != 0;
}

bool BundleManager::LoadAssetBundle(const std::string& _bundleName) {
    // False also covers a name that is already loading: the extra routine started below ends at
    // its first test.
    if (IsBundleLoaded(_bundleName)) return true;
    StartRoutine(loadBundleCoroutine(_bundleName, 0));
    return false;
}

void BundleManager::GetAssetFromBundle(std::string _bundleName, std::string _assetName,
                                       bool _unloadAfter, AssetCallback _onCompletion) {
    // The strings and the callback are moved into the routine, which outlives this call; nullopt
    // means that an asset of any type will do.
    StartRoutine(loadAssetFromBundleIEnum(std::move(_bundleName), std::move(_assetName),
                                          std::nullopt, _unloadAfter, std::move(_onCompletion)));
}

void BundleManager::GetAssetFromBundle(std::string _bundleName, std::string _assetName,
                                       std::string _type, bool _unloadAfter,
                                       AssetCallback _onCompletion) {
    StartRoutine(loadAssetFromBundleIEnum(std::move(_bundleName), std::move(_assetName),
                                          std::move(_type), _unloadAfter,
                                          std::move(_onCompletion)));
}

// The bundle name has to be given without a variant suffix, because remapVariantName looks it up
// by the text before the first dot.
void BundleManager::RegisterVariant(const std::string& _bundleName,
                                    const std::string& _variantName) {
    if (bundleVariants.count(_bundleName)) {
        Log::Warning(
            "Variant for {} cannot be added. {} already registered. Two vartiants of same bundle "
            "cannot be loaded (this is a safety check)",
            _bundleName, _variantName);
        return;
    }
    bundleVariants.emplace(_bundleName, _variantName);
}

// Null means not registered; a name whose attempts all failed gives the placeholder instead.
std::shared_ptr<AssetBundle> BundleManager::RegisteredBundle(const std::string& _bundleName) const {
    auto it = bundles.find(_bundleName);
    return it == bundles.end() ? nullptr : it->second;
}

std::filesystem::path BundleManager::ManifestFile() const {
    return engine::Device::PersistentDataPath() / platform;
}

// --- the manifest

engine::Routine BundleManager::loadManifestIEnum() {
    // The manifest bundle is named after the platform, so for platform "X" the address ends in
    // "X/X".
    const std::string address = pathToBundles + platform;
    engine::WebRequest request = engine::WebRequest::Get(address);
    // The request lives in the coroutine's frame, so the reference held by the lambda stays valid
    // while the routine is suspended.
    co_await engine::Until([&request] { return request.isDone(); });

    std::shared_ptr<const AssetBundleManifest> loaded;
    const engine::WebResponse& response = request.response();
    if (response.result == engine::WebResult::Success) {
        std::shared_ptr<AssetBundle> bundle;
        co_await createManifestIEnum(
            response.bytes, [&bundle](std::shared_ptr<AssetBundle> b) { bundle = std::move(b); });
        if (bundle) {
            std::string error;
            co_await takeManifest(std::move(bundle), &loaded, &error);
            // Stored only once it opened, so the stored copy is always a usable one.
            if (loaded)
                saveManifestToFile(response.bytes);
            else
                Log::Warning(
                    "The asset bundle manifest from {} does not open ({}); using the stored one",
                    address, error);
        } else {
            Log::Warning("The asset bundle manifest from {} is not a bundle; using the stored one",
                         address);
        }
    } else {
        Log::Warning(
            "The asset bundle manifest cannot be downloaded from {} ({}); using the stored one",
            address, response.error);
    }
    // Each failure above leaves loaded null, so this one test sends all of them to the stored
    // copy.
    if (!loaded) co_await loadManifestFromFileIEnum(&loaded);
    if (!loaded) Log::Error("No asset bundle manifest: no bundle can be loaded in this run");
    // Set on success and failure alike, because waiting loads have no other signal and would
    // otherwise never resume.
    manifestSettled_ = true;
}

// The result goes through a pointer into the awaiting routine's frame, which stays alive until
// this one ends; it remains null on each failure.
engine::Routine BundleManager::loadManifestFromFileIEnum(
    std::shared_ptr<const AssetBundleManifest>* loaded) {
    const std::filesystem::path file = ManifestFile();
    std::optional<std::vector<std::uint8_t>> bytes =
        BundleFiles::ReadFile(file, kMaxManifestFileBytes);
    if (!bytes) co_return;  // no stored manifest
    std::shared_ptr<AssetBundle> bundle;
    co_await createManifestIEnum(
        std::move(*bytes), [&bundle](std::shared_ptr<AssetBundle> b) { bundle = std::move(b); });
    if (!bundle) {
        Log::Warning("The stored asset bundle manifest {} is not a bundle", file.string());
        co_return;
    }
    std::string error;
    co_await takeManifest(std::move(bundle), loaded, &error);
    if (!*loaded)
        Log::Warning("The stored asset bundle manifest {} does not open ({})", file.string(),
                     error);
}

// The bytes are taken by value: the download path passes a copy because it stores the same bytes
// afterwards, while the file path moves its own in. Both callers test the bundle they receive for
// null.
engine::Routine BundleManager::createManifestIEnum(
    std::vector<std::uint8_t> _bytes,
    std::function<void(std::shared_ptr<AssetBundle>)> _onCompletion) {
    engine::AssetBundleCreateRequest request = AssetBundle::LoadFromMemoryAsync(std::move(_bytes));
    while (!request.isDone()) co_await engine::NextFrame();
    if (_onCompletion) _onCompletion(request.assetBundle());
}

engine::Routine BundleManager::takeManifest(std::shared_ptr<AssetBundle> bundle,
                                            std::shared_ptr<const AssetBundleManifest>* loaded,
                                            std::string* error) {
    *loaded = AssetBundleManifest::FromBundle(*bundle, error);
    // A failure leaves the manifest member as it was, and the callers recognise it by the null in
    // loaded.
    if (!*loaded) co_return;
    manifest = *loaded;  // ready from here on
    // During this wait isReady() is already true while manifestSettled_ is still false, so a load
    // started now still waits.
    co_await engine::NextFrame();
    bundle->Unload();
}

bool BundleManager::saveManifestToFile(std::span<const std::uint8_t> bytes) const {
    const std::filesystem::path file = ManifestFile();
    // A failed write costs only the fallback for a later run: the manifest in memory stays in use
    // and the caller ignores the result.
    if (!engine::PrivateFile::Replace(
            file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        Log::Warning("The asset bundle manifest cannot be stored in {}", file.string());
        return false;
    }
    return true;
}

// --- bundles

bool BundleManager::IsLoading(const std::string& name) const {
    return std::find(loadingBundles.begin(), loadingBundles.end(), name) != loadingBundles.end();
}

void BundleManager::StopLoading(const std::string& name) {
    std::erase(loadingBundles, name);
}

// With "hd" registered for "pack", both "pack" and "pack.sd" become "pack.hd", provided the
// manifest lists that name among those with variants. Otherwise the requested name comes back
// unchanged.
std::string BundleManager::remapVariantName(const std::string& _bundleName) const {
    // Without a dot, find gives npos and substr keeps the whole name.
    const std::string base = _bundleName.substr(0, _bundleName.find('.'));
    auto variant = bundleVariants.find(base);
    if (variant == bundleVariants.end() || !manifest) return _bundleName;
    const std::string remapped = base + "." + variant->second;
    const std::vector<std::string> withVariants = manifest->GetAllAssetBundlesWithVariant();
    if (std::find(withVariants.begin(), withVariants.end(), remapped) == withVariants.end())
        return _bundleName;
    return remapped;
}

engine::Routine BundleManager::loadBundleCoroutine(std::string _bundleName, int _retryCount) {
    // Nothing suspends between these tests and the entry in loadingBundles, so a second load of
    // the same name on the main thread sees the first. An empty name is never registered, so
    // polling for it cannot succeed.
    if (_bundleName.empty() || IsBundleLoaded(_bundleName) || IsLoading(_bundleName)) co_return;
    loadingBundles.push_back(_bundleName);

    // A load asked for before the manifest is known (the city animations do not wait for it)
    // waits for the manifest routine, so it never runs without the dependencies and hashes.
    if (!manifestSettled_) co_await engine::Until([this] { return manifestSettled_; });

    // Dependencies, one after another; a failing one goes on retrying by itself.
    if (manifest) {
        // Each dependency starts with its own count of attempts, and one already registered or
        // loading comes back at once. A retry of the parent walks this list again.
        for (const std::string& dependency : manifest->GetAllDependencies(_bundleName))
            co_await loadBundleCoroutine(dependency, 0);
    }

    // From here on name, possibly a variant, serves the address, the manifest and the cache, while
    // _bundleName stays the key in loadingBundles and bundles.
    const std::string name = remapVariantName(_bundleName);
    const std::string address = pathToBundles + name;
    const AssetBundleManifest::Entry* entry = manifest ? manifest->Find(name) : nullptr;
    std::string error;
    std::shared_ptr<AssetBundle> bundle;
    if (!entry) {
        // Nothing to check the bytes against: no request is made.
        error = manifest ? "not in the manifest" : "no manifest";
    } else {
        engine::BundleRequest request = engine::BundleRequest::Get(
            address,
            {.cacheName = name, .hash = entry->hash, .sha256 = entry->sha256, .limits = {}});
        co_await engine::Until([&request] { return request.isDone(); });
        if (request.result() == engine::WebResult::Success)
            bundle = request.TakeBundle();
        else
            error = request.error();
    }

    if (!bundle) {
        // The cached copies go first, so that the next attempt cannot be answered with the copy
        // that just failed.
        engine::BundleCache::ClearAllCachedVersions(name);
        // This must precede the retry: the new routine would otherwise find the name still loading
        // and end at its first test, and the name would never be registered.
        StopLoading(_bundleName);
        // Counts 0 to 3 enter here and are logged as attempts 1 to 4 of 5; the fifth failure, with
        // count 4, falls through to the placeholder.
        if (_retryCount < kLastAttempt) {
            Log::Warning("Asset bundle {} failed to load from {} ({}); attempt {} of {}",
                         _bundleName, address, error, _retryCount + 1, kLastAttempt + 1);
            BundleMetrics::LogEvent(std::string(kErrorEvent),
                                    {{"Product", _bundleName}, {"URL", address}});
            // The retry is started, not awaited, so a parent load waiting for this dependency goes
            // on after the first failure.
            StartRoutine(loadBundleCoroutine(_bundleName, _retryCount + 1));
            co_return;
        }
        Log::Error("Asset bundle {} failed to load from {} ({}); the placeholder stands in",
                   _bundleName, address, error);
        // The name now counts as loaded, which ends the callers' polling and also keeps later
        // calls from trying the download again.
        bundles[_bundleName] = placeholder;
        co_return;
    }
    // No suspension separates the two steps, so other routines never find the name absent from
    // both lists.
    StopLoading(_bundleName);
    bundles[_bundleName] = std::move(bundle);
}

// --- assets

engine::Routine BundleManager::loadAssetFromBundleIEnum(std::string _bundleName,
                                                        std::string _assetName,
                                                        std::optional<std::string> _type,
                                                        bool _unloadAfter,
                                                        AssetCallback _onCompletion) {
    // The shared pointer keeps the bundle alive across the wait below. A bundle unloaded by an
    // earlier request stays registered, so later requests for it take the second warning and get
    // null.
    std::shared_ptr<AssetBundle> bundle = RegisteredBundle(_bundleName);
    engine::AssetPtr asset;
    if (!bundle) {
        Log::Warning("Asset {} was asked of bundle {}, which is not loaded", _assetName,
                     _bundleName);
    } else if (bundle->unloaded()) {
        Log::Warning("Asset {} was asked of bundle {}, which has been unloaded", _assetName,
                     _bundleName);
    } else {
        // The asset is taken before the wait, so another request that unloads the bundle in the
        // meantime does not change what is handed over.
        asset = _type ? bundle->LoadAsset(_assetName, *_type) : bundle->LoadAsset(_assetName);
    }
    co_await engine::NextFrame();  // asset loads finish in a later frame
    // The callback runs for a null asset too, so a caller always gets an answer, and it runs
    // before the unload.
    if (_onCompletion) _onCompletion(asset);
    // The placeholder is shared by every name that failed: unloading it would empty them all.
    if (_unloadAfter && bundle && bundle != placeholder) bundle->Unload();
}

}  // namespace zolt::AssetBundles
