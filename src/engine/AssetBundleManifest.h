// `AssetBundleManifest`: what the content host says about its bundles: for each, in the
// manifest's order, its complete dependency list (every level), its 128-bit version hash (the
// bundle cache's key) and the SHA-256 and size of its bytes; and the names of the bundles that
// carry a variant ("base.variant"). It travels as the asset "AssetBundleManifest" of the type
// "AssetBundleManifest" inside the manifest bundle (JSON text; see data/AssetBundles/FORMAT.md).
//
// Reading is all or nothing: text that is not the manifest's JSON form, a record without a valid
// name, hash or digest, a repeated name, or a limit passed gives no manifest and an error text,
// so a damaged manifest never stands in for a good one. Within a record a dependency on the
// bundle itself and repeated dependencies are dropped. Bundle names are 1 to 128 characters of
// letters, digits, '.', '_', '-' and '/' (not at either end, no empty or dot-only step), so a
// name can go into an address or a file name as it is. Immutable once made: any thread.
#pragma once

#include "engine/Hash128.h"
#include "engine/Sha256.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zolt::engine {

class AssetBundle;

class AssetBundleManifest {
public:
    static constexpr std::string_view kAssetName = "AssetBundleManifest";
    static constexpr std::string_view kAssetType = "AssetBundleManifest";
    static constexpr int kFormat = 1;
    static constexpr std::size_t kMaxBundles = 10'000;
    static constexpr std::size_t kMaxDependencies = 1'000;
    static constexpr std::size_t kMaxNameBytes = 128;

    struct Entry {
        std::string name;
        Hash128 hash;
        Sha256::Digest sha256{};
        std::uint64_t size = 0;
        std::vector<std::string> dependencies;  // complete, in order
    };

    static bool IsValidBundleName(std::string_view name);

    static std::shared_ptr<const AssetBundleManifest> Parse(std::string_view json,
                                                            std::string* error = nullptr);
    // The manifest asset of a manifest bundle.
    static std::shared_ptr<const AssetBundleManifest> FromBundle(const AssetBundle& bundle,
                                                                 std::string* error = nullptr);
    // For the packing tool and tests; the same checks as `Parse`.
    static std::shared_ptr<const AssetBundleManifest> Make(std::vector<Entry> entries,
                                                           std::vector<std::string> variants,
                                                           std::string* error = nullptr);
    // The JSON text that `Parse` reads back.
    std::string Write() const;

    std::vector<std::string> GetAllAssetBundles() const;
    // Empty for a name the manifest does not hold.
    std::vector<std::string> GetAllDependencies(std::string_view name) const;
    std::optional<Hash128> GetAssetBundleHash(std::string_view name) const;
    std::vector<std::string> GetAllAssetBundlesWithVariant() const { return variants_; }
    const Entry* Find(std::string_view name) const;

private:
    AssetBundleManifest() = default;
    bool Add(Entry entry, std::string* error);

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<std::string> variants_;
};

}  // namespace zolt::engine
