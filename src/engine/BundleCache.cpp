/*
 * Turns a bundle name and hash into a path and does all file work on it under one mutex. Public
 * methods take the lock first, then build paths with `RootLocked`, `FolderOf` and `FileOf`, which
 * do no locking of their own. `Read` deletes a file it finds unusable, and `Store` writes through
 * `PrivateFile`. File system errors arrive as error codes and become results.
 */
#include "engine/BundleCache.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/PrivateFile.h"

#include <fmt/format.h>

#include <fstream>
#include <mutex>
#include <string>

namespace zolt::engine {

namespace {

constexpr std::string_view kSuffix = ".bundle";

// The lock is not recursive, so a public method must not call another one while holding it; that
// is why they use `RootLocked` and not `Root`.
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

std::filesystem::path& CustomRoot() {
    static std::filesystem::path root;
    return root;
}

// The caller must hold the mutex, because `SetRoot` can replace the custom path from another
// thread.
std::filesystem::path RootLocked() {
    if (!CustomRoot().empty()) return CustomRoot();
    return Device::PersistentDataPath() / "bundle-cache";
}

// "ui/a.b" becomes "ui%2Fa%2Eb". '%' is itself escaped, as "%25", so different names always give
// different strings. Reading bytes as unsigned keeps `c >> 4` within 0 to 15 for bytes above 127.
std::string FolderName(std::string_view name) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(name.size());
    for (unsigned char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '_' || c == '-';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kDigits[c >> 4]);
            out.push_back(kDigits[c & 0x0F]);
        }
    }
    return out;
}

std::filesystem::path FolderOf(std::string_view name) {
    return RootLocked() / FolderName(name);
}

std::filesystem::path FileOf(std::string_view name, const Hash128& hash) {
    return FolderOf(name) / (hash.ToString() + std::string(kSuffix));
}

// `Missing` is an ordinary cache miss; `Failed` makes `Read` log and delete the file.
enum class ReadStatus { Ok, Missing, Failed };

// Reads a whole regular file of at most `maxBytes`, allocating only what the file holds.
ReadStatus ReadWhole(const std::filesystem::path& file, std::size_t maxBytes,
                     std::vector<std::uint8_t>& out) {
    std::error_code ec;
    // Does not follow links, so a symbolic link ends as `Failed` and is not read through. If the
    // query itself fails, the file counts as missing and is therefore left in place.
    auto status = std::filesystem::symlink_status(file, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found) return ReadStatus::Missing;
    if (status.type() != std::filesystem::file_type::regular) return ReadStatus::Failed;
    auto size = std::filesystem::file_size(file, ec);
    // Checked before the buffer is sized, so an oversized file costs no memory; exactly `maxBytes`
    // still passes.
    if (ec || size > maxBytes) return ReadStatus::Failed;
    std::ifstream in(file, std::ios::binary);
    out.resize(static_cast<std::size_t>(size));
    // A file that shrank since its size was taken fails here. An empty one passes and gives an
    // empty vector.
    if (!in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size())))
        return ReadStatus::Failed;
    // A file that grew since its size was read is not the one that was written.
    if (in.peek() != std::ifstream::traits_type::eof()) return ReadStatus::Failed;
    return ReadStatus::Ok;
}

}  // namespace

std::filesystem::path BundleCache::Root() {
    std::lock_guard lock(Mutex());
    return RootLocked();
}

void BundleCache::SetRoot(std::filesystem::path root) {
    std::lock_guard lock(Mutex());
    CustomRoot() = std::move(root);
}

bool BundleCache::Has(std::string_view name, const Hash128& hash) {
    if (name.empty()) return false;
    std::lock_guard lock(Mutex());
    std::error_code ec;
    return std::filesystem::is_regular_file(FileOf(name, hash), ec);
}

std::optional<std::vector<std::uint8_t>> BundleCache::Read(std::string_view name,
                                                           const Hash128& hash) {
    if (name.empty()) return std::nullopt;
    std::lock_guard lock(Mutex());
    const std::filesystem::path file = FileOf(name, hash);
    std::vector<std::uint8_t> bytes;
    ReadStatus status = ReadWhole(file, kMaxFileBytes, bytes);
    if (status == ReadStatus::Missing) return std::nullopt;
    if (status != ReadStatus::Ok) {
        Log::Warning("Cached bundle {} cannot be read; it is dropped", file.string());
        std::error_code ec;
        std::filesystem::remove(file, ec);
        return std::nullopt;
    }
    return bytes;
}

bool BundleCache::Store(std::string_view name, const Hash128& hash,
                        std::span<const std::uint8_t> bytes) {
    // The same limit as in `Read`, so nothing is stored that would be dropped when read back.
    if (name.empty() || bytes.size() > kMaxFileBytes) return false;
    std::lock_guard lock(Mutex());
    const std::filesystem::path folder = FolderOf(name);
    // The root comes before the name's folder, and `||` stops at the first failure, so `Replace`
    // runs only once both folders are ensured.
    if (!PrivateFile::EnsureFolder(RootLocked()) || !PrivateFile::EnsureFolder(folder) ||
        !PrivateFile::Replace(
            folder / (hash.ToString() + std::string(kSuffix)),
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        Log::Warning("Bundle {} cannot be cached in {}", name, folder.string());
        return false;
    }
    return true;
}

void BundleCache::Remove(std::string_view name, const Hash128& hash) {
    if (name.empty()) return;
    std::lock_guard lock(Mutex());
    std::error_code ec;
    std::filesystem::remove(FileOf(name, hash), ec);
}

std::vector<Hash128> BundleCache::CachedVersions(std::string_view name) {
    std::vector<Hash128> hashes;
    if (name.empty()) return hashes;
    std::lock_guard lock(Mutex());
    // The error-code forms keep the loop from throwing. A folder that does not exist sets `ec` at
    // once and gives an empty list; an error midway keeps the hashes found so far.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(FolderOf(name), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string file = it->path().filename().string();
        // The `<=` also skips a file called just ".bundle", which has no hash in front.
        if (file.size() <= kSuffix.size() || !file.ends_with(kSuffix)) continue;
        if (auto hash =
                Hash128::Parse(std::string_view(file).substr(0, file.size() - kSuffix.size())))
            hashes.push_back(*hash);
    }
    return hashes;
}

bool BundleCache::ClearAllCachedVersions(std::string_view name) {
    // Needed before the path is built: an empty name would give the root itself, and `remove_all`
    // would delete every bundle.
    if (name.empty()) return true;
    std::lock_guard lock(Mutex());
    std::error_code ec;
    std::filesystem::remove_all(FolderOf(name), ec);
    if (ec) Log::Warning("Cached versions of bundle {} cannot be deleted: {}", name, ec.message());
    return !ec;
}

bool BundleCache::ClearCache() {
    std::lock_guard lock(Mutex());
    std::error_code ec;
    const std::filesystem::path root = RootLocked();
    // Removes the root folder too; the next `Store` ensures it again. A root that does not exist
    // is no error and returns true.
    std::filesystem::remove_all(root, ec);
    if (ec) Log::Warning("The bundle cache {} cannot be emptied: {}", root.string(), ec.message());
    return !ec;
}

}  // namespace zolt::engine
