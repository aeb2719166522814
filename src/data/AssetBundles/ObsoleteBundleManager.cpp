/*
 * Keeps a registry of bundles by name, filled by coroutines and read synchronously. Awake prepares
 * the addresses and the placeholder and starts the manifest routine; each bundle routine waits
 * until manifestSettled_ is true, goes through the dependencies and then registers either the
 * bundle or the placeholder. Both end up in the same map, so IsBundleLoaded tells that loading has
 * ended, not that it succeeded. loadingBundles holds the names still under way and keeps a second
 * request from starting the same download.
 */
#include "data/AssetBundles/ObsoleteBundleManager.h"

#include <algorithm>
#include <filesystem>

#include "data/AssetBundles/BundleFiles.h"
#include "data/AssetBundles/BundleHooks.h"
#include "data/AssetBundles/BundleManager.h"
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

namespace zolt {

using AssetBundles::BundleFiles;
using AssetBundles::BundleManager;
using engine::AssetBundle;
using engine::AssetBundleManifest;
using engine::Log;

namespace {
// Total tries for one bundle, the first included: attempt runs from 0 to 3.
constexpr int kAttempts = 4;
}

ObsoleteBundleManager::~ObsoleteBundleManager() {
    // Only the registered object clears the pointer; a duplicate going away must leave the first
    // one in place.
    if (instance_ == this) instance_ = nullptr;
}

void ObsoleteBundleManager::Awake() {
    const AssetBundles::BundleSettings settings = AssetBundles::BundleSettings::Current();
    const std::string version = AssetBundles::BundleHooks::VersionName();
    // A version name that is new or was never stored empties the bundle cache, so bundles cached
    // under another version are not reused.
    if (!engine::Preferences::HasKey(BundleManager::kVersionKey) ||
        engine::Preferences::GetString(BundleManager::kVersionKey) != version) {
        engine::Preferences::SetString(BundleManager::kVersionKey, version);
        engine::BundleCache::ClearCache();
    }
    pathToBundles = settings.legacyContentHost + "AssetBundles/Production/";
    // (The run time's serializer switch of the original has nothing to switch here.)
    if (instance_ && instance_ != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    engine::Object::DontDestroyOnLoad(&gameObject());
    platform = settings.platform;
    const std::filesystem::path placeholderFile = settings.PlaceholderPath();
    placeholderBundleAndroid = BundleFiles::ReadFile(placeholderFile, AssetBundle::kMaxBytes)
                                   .value_or(std::vector<std::uint8_t>{});
    placeholder = BundleFiles::OpenPlaceholder(placeholderBundleAndroid, placeholderFile);
    pathToBundles += platform + "/";
    bundles.clear();
    bundleVariants.clear();
    StartRoutine(LoadManifest());
}

void ObsoleteBundleManager::OnDisable() {
    Log::Info("Unloading Bundles");
    // Names that failed to load share one placeholder object, so it is recognised by pointer and
    // skipped; unloading it would spoil it for later failures that register it again.
    for (auto& [name, bundle] : bundles)
        if (bundle && bundle != placeholder) bundle->Unload();
    bundles.clear();
    Log::Info("Bundles Unloaded");
}

void ObsoleteBundleManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

bool ObsoleteBundleManager::IsBundleLoaded(const std::string& bundleName) const {
    return bundles.count(bundleName) != 0;
}

// After false the caller has to ask again later. Asking repeatedly during a load starts no second
// download, because the coroutine returns at once for a name in loadingBundles.
bool ObsoleteBundleManager::LoadBundle(const std::string& bundleName) {
    if (IsBundleLoaded(bundleName)) return true;
    StartRoutine(LoadBundleCoroutine(bundleName));
    return false;
}

std::shared_ptr<AssetBundle> ObsoleteBundleManager::RegisteredBundle(
    const std::string& bundleName) const {
    auto it = bundles.find(bundleName);
    return it == bundles.end() ? nullptr : it->second;
}

engine::AssetPtr ObsoleteBundleManager::GetAssetFromBundle(const std::string& bundleName,
                                                           const std::string& assetName,
                                                           const std::string& type) const {
    auto bundle = RegisteredBundle(bundleName);
    return bundle ? bundle->LoadAsset(assetName, type) : nullptr;
}

engine::AssetPtr ObsoleteBundleManager::GetAssetFromBundle(const std::string& bundleName,
                                                           const std::string& assetName) const {
    auto bundle = RegisteredBundle(bundleName);
    return bundle ? bundle->LoadAsset(assetName) : nullptr;
}

void ObsoleteBundleManager::DeleteKey(const std::string& bundleName) {
    // The next LoadBundle for this name loads it again, while whoever still holds the shared
    // pointer keeps the old bundle alive.
    bundles.erase(bundleName);
}

void ObsoleteBundleManager::RegisterVariant(const std::string& bundleName,
                                            const std::string& variantName) {
    if (bundleVariants.count(bundleName)) {
        Log::Warning(
            "Variant for {} cannot be added. {} already registered. Two vartiants of same bundle "
            "cannot be loaded (this is a safety check)",
            bundleName, variantName);
        return;
    }
    bundleVariants.emplace(bundleName, variantName);
}

// With variant "sd" registered for "ui", both "ui" and "ui.hd" become "ui.sd", provided the
// manifest lists that name; otherwise the name comes back unchanged. Without a dot, find gives
// npos and substr takes the whole name as the base.
std::string ObsoleteBundleManager::RemapVariantName(const std::string& assetBundleName) const {
    const std::string base = assetBundleName.substr(0, assetBundleName.find('.'));
    auto variant = bundleVariants.find(base);
    if (variant == bundleVariants.end() || !manifest) return assetBundleName;
    const std::string remapped = base + "." + variant->second;
    const std::vector<std::string> withVariants = manifest->GetAllAssetBundlesWithVariant();
    if (std::find(withVariants.begin(), withVariants.end(), remapped) == withVariants.end())
        return assetBundleName;
    return remapped;
}

void ObsoleteBundleManager::ReloadManifest() {
    StartRoutine(LoadManifest());
}

std::filesystem::path ObsoleteBundleManager::ManifestFile() const {
    return engine::Device::PersistentDataPath() / platform;
}

bool ObsoleteBundleManager::SaveManifestToFile(const engine::WebResponse& download) const {
    const std::filesystem::path file = ManifestFile();
    if (!engine::PrivateFile::Replace(
            file, std::string_view(reinterpret_cast<const char*>(download.bytes.data()),
                                   download.bytes.size()))) {
        Log::Error("The manifest cannot be stored in {}", file.string());
        return false;
    }
    return true;
}

// The result goes back through transfer, which must stay alive until the routine ends;
// LoadManifest keeps it in its own frame while it waits. A null bundle afterwards means there was
// no usable stored copy.
engine::Routine ObsoleteBundleManager::LoadManifestFromFile(Transfer* transfer) {
    transfer->bundle.reset();
    const std::filesystem::path file = ManifestFile();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        Log::Info("Local copy of manifest doesn't exist");
        co_return;
    }
    auto bytes = BundleFiles::ReadFile(file, BundleManager::kMaxManifestFileBytes);
    if (!bytes) {
        Log::Error("AssetBundle.CreateFromMemory failed");
        co_return;
    }
    engine::AssetBundleCreateRequest request = AssetBundle::LoadFromMemoryAsync(std::move(*bytes));
    while (!request.isDone()) co_await engine::NextFrame();
    if (!request.assetBundle()) {
        Log::Error("{}", request.error());
        co_return;
    }
    transfer->bundle = request.assetBundle();
}

engine::Routine ObsoleteBundleManager::LoadManifest() {
    // Bundle routines that reach their wait during a reload are held until this is true again, so
    // each way out of this routine has to set it or they would wait forever.
    manifestSettled_ = false;
    const std::string address = pathToBundles + platform;
    engine::WebRequest download = engine::WebRequest::Get(address);
    co_await engine::Until([&download] { return download.isDone(); });

    std::shared_ptr<AssetBundle> bundle;
    std::shared_ptr<const AssetBundleManifest> loaded;
    const engine::WebResponse& response = download.response();
    if (response.result == engine::WebResult::Success) {
        std::string error;
        bundle = AssetBundle::LoadFromMemory(response.bytes, &error);
        if (bundle) loaded = AssetBundleManifest::FromBundle(*bundle, &error);
        if (loaded) {
            // Stored only once a manifest has been read from these bytes, so a bad download cannot
            // replace the last good copy. A failed write is logged and the manifest is used all
            // the same.
            SaveManifestToFile(response);
        } else {
            Log::Error("{} (manifest from {})", error, address);
            bundle.reset();
        }
    } else {
        Log::Error("{}", response.error);
    }
    if (!loaded) {
        Transfer transfer;
        co_await LoadManifestFromFile(&transfer);
        bundle = transfer.bundle;
        if (!bundle) {
            Log::Error("There was an error loading manifest");
            manifestSettled_ = true;
            co_return;
        }
        loaded = AssetBundleManifest::FromBundle(*bundle);
    }
    // When the reload yields no manifest, the one already held stays in use.
    if (loaded) manifest = loaded;
    co_await engine::NextFrame();
    // Not null here: the bundle was either opened together with its manifest or checked after the
    // fallback.
    bundle->Unload();
    if (manifest)
        Log::Info("Manifest loaded successfully");
    else
        Log::Error("There was an error loading manifest");
    manifestSettled_ = true;
}

bool ObsoleteBundleManager::IsLoading(const std::string& name) const {
    return std::find(loadingBundles.begin(), loadingBundles.end(), name) != loadingBundles.end();
}

void ObsoleteBundleManager::StopLoading(const std::string& name) {
    std::erase(loadingBundles, name);
}

// The name is taken by value because the routine goes on after the caller's string may be gone.
engine::Routine ObsoleteBundleManager::LoadBundleCoroutine(std::string bundleName) {
    if (bundleName.empty() || IsBundleLoaded(bundleName) || IsLoading(bundleName)) co_return;
    // Marked before the first suspension, so a second request for the name stops at the check
    // above. This also ends a dependency cycle: if A needs B and B needs A, the inner call for A
    // returns at once.
    loadingBundles.push_back(bundleName);
    if (!manifestSettled_) co_await engine::Until([this] { return manifestSettled_; });
    if (manifest) {
        // A dependency that fails ends as the placeholder and does not stop this load.
        for (const std::string& dependency : manifest->GetAllDependencies(bundleName))
            co_await LoadBundleCoroutine(dependency);
    }
    // The address, the cache and the manifest use the remapped name, while the registry,
    // loadingBundles and the event's "Product" keep the requested one: "ui" remapped to "ui.sd" is
    // fetched as "ui.sd" and registered as "ui".
    const std::string name = RemapVariantName(bundleName);
    const std::string address = pathToBundles + name;
    const AssetBundleManifest::Entry* entry = manifest ? manifest->Find(name) : nullptr;
    Log::Info("Beginning to load {} / {}", name,
              entry ? entry->hash.ToString() : std::string("none"));

    for (int attempt = 0;; ++attempt) {
        std::shared_ptr<AssetBundle> bundle;
        std::string error;
        // Without an entry there is no hash to ask for, so nothing is downloaded; the loop still
        // makes its four passes, without suspending, and logs and reports each.
        if (!entry) {
            error = manifest ? "not in the manifest" : "no manifest";
        } else {
            engine::BundleRequest request = engine::BundleRequest::Get(
                address,
                {.cacheName = name, .hash = entry->hash, .sha256 = entry->sha256, .limits = {}});
            // Points to a local of this loop pass, so it is cleared before the request goes out of
            // scope.
            LoadOrDownloadBundles = &request;
            co_await engine::Until([&request] { return request.isDone(); });
            LoadOrDownloadBundles = nullptr;
            if (request.result() == engine::WebResult::Success)
                bundle = request.TakeBundle();
            else
                error = request.error();
        }
        // A request that succeeded but gave no bundle counts as a failed attempt too.
        if (bundle) {
            // Nothing suspends between these two lines, so no other routine finds the name neither
            // loading nor registered.
            StopLoading(bundleName);
            bundles[bundleName] = std::move(bundle);
            break;
        }
        // Drops the cached copies of this name, so the next attempt does not start from one that
        // just failed.
        engine::BundleCache::ClearAllCachedVersions(name);
        Log::Error("{} while loading: {}", error, address);
        AssetBundles::BundleMetrics::LogEvent(std::string(BundleManager::kErrorEvent),
                                              {{"Product", bundleName}, {"URL", address}});
        if (attempt == kAttempts - 1) {
            StopLoading(bundleName);
            // From here LoadBundle gives true for the name and makes no new attempt until it
            // leaves the registry.
            bundles[bundleName] = placeholder;
            break;
        }
    }
    Log::Info("Finished loading {}", name);
}

}  // namespace zolt
