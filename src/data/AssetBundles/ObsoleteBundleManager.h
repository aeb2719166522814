// `ObsoleteBundleManager`: the predecessor of `AssetBundles::BundleManager`, kept beside it for the
// scenes that still hold it (no game path does). The same registry, manifest, stored manifest,
// dependency order, variant map and placeholder, from the second content host
// (`BundleSettings::legacyContentHost`), with its own differences:
//   - it registers itself as `Instance` (a later copy destroys its own object and stops);
//   - every step is logged ("Beginning to load ...", "Finished loading ...", errors);
//   - one routine makes up to 4 attempts, with the name still loading between them, sends
//     "ERROR_LOADING_ASSET_BUNDLE" after every failed one (4 times) and registers the placeholder
//     after the fourth;
//   - assets are handed out synchronously, and disabling it unloads every registered bundle and
//     empties the registry.
// The mends of the current manager hold here too: bytes that do not match the manifest's SHA-256
// are refused like a failed download; a manifest that does not open falls back to the stored one
// and is never stored; the shared placeholder is never unloaded.
// Main thread; downloads run on the engine's pool.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace zolt::engine {
class BundleRequest;
struct WebResponse;
}  // namespace zolt::engine

namespace zolt {

class ObsoleteBundleManager : public engine::Component {
public:
    // Carries the manifest bundle from the file routine back to the manifest routine.
    struct Transfer {
        std::shared_ptr<engine::AssetBundle> bundle;
    };

    static ObsoleteBundleManager* Instance() { return instance_; }

    bool isReady() const { return manifest != nullptr; }
    bool IsBundleLoaded(const std::string& bundleName) const;
    // True when registered; otherwise starts the load and gives false.
    bool LoadBundle(const std::string& bundleName);
    // Synchronous; null when the name is not registered (or its bundle holds no such asset).
    engine::AssetPtr GetAssetFromBundle(const std::string& bundleName, const std::string& assetName,
                                        const std::string& type) const;
    engine::AssetPtr GetAssetFromBundle(const std::string& bundleName,
                                        const std::string& assetName) const;
    // Forgets the name (its bundle is not unloaded).
    void DeleteKey(const std::string& bundleName);
    void RegisterVariant(const std::string& bundleName, const std::string& variantName);
    std::string RemapVariantName(const std::string& assetBundleName) const;
    void ReloadManifest();
    bool SaveManifestToFile(const engine::WebResponse& download) const;
    engine::Routine LoadManifestFromFile(Transfer* transfer);

    // The download in progress, if any (nothing reads it).
    const engine::BundleRequest* LoadOrDownloadBundles = nullptr;

    // --- read-only views, main thread
    const std::string& PathToBundles() const { return pathToBundles; }
    std::shared_ptr<engine::AssetBundle> RegisteredBundle(const std::string& bundleName) const;
    const std::shared_ptr<engine::AssetBundle>& Placeholder() const { return placeholder; }
    const std::shared_ptr<const engine::AssetBundleManifest>& Manifest() const { return manifest; }
    bool manifestSettled() const { return manifestSettled_; }

    ~ObsoleteBundleManager() override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine LoadManifest();
    engine::Routine LoadBundleCoroutine(std::string bundleName);
    bool IsLoading(const std::string& name) const;
    void StopLoading(const std::string& name);
    std::filesystem::path ManifestFile() const;

    static inline ObsoleteBundleManager* instance_ = nullptr;

    std::string pathToBundles;
    std::vector<std::uint8_t> placeholderBundleAndroid;
    std::vector<std::uint8_t> placeholderBundleiOS;  // never read
    std::shared_ptr<engine::AssetBundle> placeholder;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> bundles;
    std::map<std::string, std::string> bundleVariants;
    std::vector<std::string> loadingBundles;
    std::shared_ptr<const engine::AssetBundleManifest> manifest;
    std::string platform;
    bool manifestSettled_ = false;
};

}  // namespace zolt
