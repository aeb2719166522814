// `BundleCache`: the engine's cache of downloaded asset bundles on disk, one file per bundle name
// and version hash, so an unchanged bundle is read from the device instead of the network.
//
// Layout: `<root>/<name>/<hash>.bundle`, the root being "bundle-cache" in the persistent data
// folder unless a test sets another. The name is written with every byte other than a letter,
// digit, '_' or '-' as "%XX", so no name from a manifest can reach outside its own folder; the
// hash is its 32 hex digits. Files are written whole or not at all (a temporary file, synced,
// then renamed), so a crash never leaves a torn copy.
//
// Process-wide; every call takes one mutex (a download on the pool and a purge on the main thread
// never interleave within one file) and costs a few system calls; `Store` also an fsync. Failures
// are results and one log line; nothing throws.
#pragma once

#include "engine/Hash128.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zolt::engine {

class BundleCache {
public:
    // The largest file read back; a bigger one counts as missing (and is removed).
    static constexpr std::size_t kMaxFileBytes = 256u << 20;

    static std::filesystem::path Root();
    // Another root (tests, tools); empty puts back the default.
    static void SetRoot(std::filesystem::path root);

    static bool Has(std::string_view name, const Hash128& hash);
    static std::optional<std::vector<std::uint8_t>> Read(std::string_view name,
                                                         const Hash128& hash);
    static bool Store(std::string_view name, const Hash128& hash,
                      std::span<const std::uint8_t> bytes);
    static void Remove(std::string_view name, const Hash128& hash);
    // The hashes cached for the name, in no particular order.
    static std::vector<Hash128> CachedVersions(std::string_view name);
    // Deletes every cached version of the name.
    static bool ClearAllCachedVersions(std::string_view name);
    // Empties the whole cache.
    static bool ClearCache();
};

}  // namespace zolt::engine
