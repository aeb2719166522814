// `zolt::AssetBundles::BundleManager`: downloads asset bundles (store and promotional packs, the
// city's ambient animations) from the content host, lets the engine's bundle cache keep them by
// version hash, keeps the registry of bundles that are ready by name, and hands single assets
// out of them. One manager, kept across scene loads for the rest of the run. Callers reach it
// through `Instance()` of its scene-singleton base.
//
// Start (its Awake): a missing or different "VersionBundle" preference (the version name of
// `QenEnvironment`) is stored and the whole bundle cache emptied; the base address is the content
// host (`BundleSettings`) + "AssetBundles/Production/" + platform + "/"; the placeholder bundle is
// opened from its file (an empty bundle stands in when that fails); then the manifest routine
// starts: the manifest bundle (base address + platform) is downloaded on every start; when that
// fails, or what came does not open as a manifest, the manifest stored by an earlier run (the file
// named after the platform in the persistent data folder) is used; a manifest is stored only
// once it has opened, so a damaged download never replaces a good file. With neither, `isReady()`
// stays false for the run.
//
// Loads (`LoadAssetBundle`): one routine per name; a name registered, loading or empty ends at
// once, so two loads in one frame make one download. A load waits for the manifest routine to
// end, loads the manifest's dependencies one after another, then the bundle through the engine's
// cached download with the manifest's version hash and SHA-256. An attempt fails on a network
// error, an error status, bytes that do not match the SHA-256 or do not open, and also (with no
// request) for a name the manifest lacks or when there is no manifest; a failed attempt deletes
// the name's cached copies and, for attempts 0 to 3, sends "ERROR_LOADING_ASSET_BUNDLE"
// ("Product" = the name, "URL" = the address) and retries at once; after attempt 4 the shared
// placeholder is registered under the name. So every load ends registered, and a name stays
// registered for the run.
//
// Assets (`GetAssetFromBundle`): loaded from the registered bundle in the next frame and handed to
// the callback (null when the bundle holds none, or has been unloaded); `_unloadAfter` then
// unloads that bundle while keeping what was loaded from it; the shared placeholder is never
// unloaded, as other names may point at it. With a registered variant the routine downloads the
// remapped name and registers it under the requested name, which is what callers poll.
//
// Threads: everything here runs on the main thread (routines advanced once per frame); downloads
// and archive reads run on the engine's pool and come back through the inbox.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/Singleton.h"
#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/Routine.h"

namespace zolt::AssetBundles {

using AssetCallback = std::function<void(engine::AssetPtr)>;

class BundleManager : public Singleton<BundleManager> {
public:
    static constexpr std::string_view kVersionKey = "VersionBundle";
    static constexpr std::string_view kErrorEvent = "ERROR_LOADING_ASSET_BUNDLE";
    static constexpr int kLastAttempt = 4;
    static constexpr std::size_t kMaxManifestFileBytes = 16u << 20;

    // True once the manifest is loaded.
    bool isReady() const { return manifest != nullptr; }
    // The name is registered (a downloaded bundle or the placeholder).
    bool IsBundleLoaded(const std::string& _bundleName) const;
    // True when already registered; otherwise starts the load and gives false at once.
    bool LoadAssetBundle(const std::string& _bundleName);
    void GetAssetFromBundle(std::string _bundleName, std::string _assetName, bool _unloadAfter,
                            AssetCallback _onCompletion);
    // Only an asset of the given type.
    void GetAssetFromBundle(std::string _bundleName, std::string _assetName, std::string _type,
                            bool _unloadAfter, AssetCallback _onCompletion);
    // At most one variant per bundle name; a second is refused with a log line.
    void RegisterVariant(const std::string& _bundleName, const std::string& _variantName);

    // --- read-only views, main thread
    const std::string& PathToBundles() const { return pathToBundles; }
    const std::string& Platform() const { return platform; }
    std::shared_ptr<engine::AssetBundle> RegisteredBundle(const std::string& _bundleName) const;
    const std::shared_ptr<engine::AssetBundle>& Placeholder() const { return placeholder; }
    const std::vector<std::string>& LoadingBundles() const { return loadingBundles; }
    const std::shared_ptr<const engine::AssetBundleManifest>& Manifest() const { return manifest; }
    // Whether the manifest routine has ended (with or without a manifest).
    bool manifestSettled() const { return manifestSettled_; }
    // The stored manifest: the persistent data folder + "/" + platform.
    std::filesystem::path ManifestFile() const;

protected:
    void Awake() override;

private:
    engine::Routine loadManifestIEnum();
    engine::Routine loadManifestFromFileIEnum(
        std::shared_ptr<const engine::AssetBundleManifest>* loaded);
    engine::Routine createManifestIEnum(
        std::vector<std::uint8_t> _bytes,
        std::function<void(std::shared_ptr<engine::AssetBundle>)> _onCompletion);
    // Opens the manifest out of an opened manifest bundle, waits a frame and unloads the bundle.
    engine::Routine takeManifest(std::shared_ptr<engine::AssetBundle> bundle,
                                 std::shared_ptr<const engine::AssetBundleManifest>* loaded,
                                 std::string* error);
    bool saveManifestToFile(std::span<const std::uint8_t> bytes) const;
    engine::Routine loadBundleCoroutine(std::string _bundleName, int _retryCount);
    engine::Routine loadAssetFromBundleIEnum(std::string _bundleName, std::string _assetName,
                                             std::optional<std::string> _type, bool _unloadAfter,
                                             AssetCallback _onCompletion);
    std::string remapVariantName(const std::string& _bundleName) const;
    bool IsLoading(const std::string& name) const;
    void StopLoading(const std::string& name);

    std::string pathToBundles;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> bundles;
    std::map<std::string, std::string> bundleVariants;
    std::vector<std::string> loadingBundles;
    std::shared_ptr<const engine::AssetBundleManifest> manifest;
    std::string platform;
    std::vector<std::uint8_t> placeholderBundleAndroid;
    std::vector<std::uint8_t> placeholderBundleiOS;  // never read
    std::shared_ptr<engine::AssetBundle> placeholder;
    bool manifestSettled_ = false;
};

}  // namespace zolt::AssetBundles
