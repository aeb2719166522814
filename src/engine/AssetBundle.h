// `AssetBundle`: a package of named assets opened from the bytes of a bundle archive (the format
// is written down in data/AssetBundles/FORMAT.md), and `Asset`, one asset taken out of it.
//
// Opening checks the whole archive before anything is kept: the magic, the format version, every
// length against what is left (nothing is allocated for a length that the bytes cannot hold),
// the limits below, names that are unique (ASCII case folded) and no bytes after the last asset.
// Any other input gives no bundle and an error text; nothing is thrown, whatever the bytes.
//
// Assets are found by name, ASCII case folded, as a bundle's assets are named after their files.
// An asset handed out is shared (`AssetPtr`) and belongs to whoever keeps it: `Unload` drops the
// bundle's own hold on its assets and every later load from it gives null, while assets already
// loaded stay valid. `LoadFromMemoryAsync` opens the bytes on the engine's pool and hands the
// bundle to the main thread in a frame's inbox drain; a routine waits for `isDone()`.
//
// Threads: opening (`LoadFromMemory`, `Write`) runs on any thread. An open bundle is then used by
// one thread at a time: the main thread, once it is handed over.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zolt::engine {

struct Asset {
    std::string name;
    std::string type;  // "TextAsset", "Texture2D", "AssetBundleManifest", ...
    std::vector<std::uint8_t> bytes;

    std::string_view text() const {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
};
using AssetPtr = std::shared_ptr<const Asset>;

class AssetBundleCreateRequest;

class AssetBundle {
public:
    static constexpr std::string_view kMagic = "ZOLTBNDL";
    static constexpr std::uint32_t kFormatVersion = 1;
    static constexpr std::size_t kMaxBytes = 256u << 20;  // a whole archive
    static constexpr std::size_t kMaxAssets = 4096;
    static constexpr std::size_t kMaxNameBytes = 255;  // names and types

    // Null (and `error` set) when the bytes are not a well-formed archive.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                       std::string* error = nullptr);
    static AssetBundleCreateRequest LoadFromMemoryAsync(std::vector<std::uint8_t> bytes);
    // The archive of these assets, in their order; empty (and `error` set) when a name is empty,
    // too long or repeated, or a limit is passed.
    static std::optional<std::vector<std::uint8_t>> Write(const std::vector<Asset>& assets,
                                                          std::string* error = nullptr);

    // The asset of that name (and that type, in the second form); null when there is none or the
    // bundle was unloaded.
    AssetPtr LoadAsset(std::string_view name) const;
    AssetPtr LoadAsset(std::string_view name, std::string_view type) const;
    bool Contains(std::string_view name) const;
    std::vector<std::string> GetAllAssetNames() const;
    std::size_t assetCount() const { return assets_.size(); }  // 0 once unloaded

    // Drops the bundle's assets while keeping those already handed out. Later calls do nothing.
    void Unload();
    bool unloaded() const { return unloaded_.load(std::memory_order_acquire); }

    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

private:
    AssetBundle() = default;
    const AssetPtr* Find(std::string_view name) const;

    std::vector<AssetPtr> assets_;
    std::unordered_map<std::string, std::size_t> index_;  // folded name to position
    std::atomic<bool> unloaded_{false};
};

// The asynchronous opening of a bundle from memory. The bundle (or null, with the error) is
// available once `isDone()`. Dropping the request lets the opening finish unseen. Main thread.
class AssetBundleCreateRequest {
public:
    AssetBundleCreateRequest() = default;
    bool isDone() const;
    std::shared_ptr<AssetBundle> assetBundle() const;
    std::string error() const;

private:
    friend class AssetBundle;
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace zolt::engine
