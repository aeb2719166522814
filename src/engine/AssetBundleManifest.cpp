/*
 * Builds a manifest from JSON text or from ready entries, answers lookups by bundle name and
 * writes the same JSON back. `FromBundle` takes the text out of an asset and gives it to `Parse`,
 * which checks the JSON's shape and fills entries; `Make` then checks names, repeats and limits
 * through `Add`. Both ways in therefore end in the same checks, and a failure at any step drops
 * everything gathered so far. `index_` holds positions in `entries_`, which stays unchanged once
 * `Make` has returned.
 */
#include "engine/AssetBundleManifest.h"

#include "engine/AssetBundle.h"
#include "engine/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace zolt::engine {

namespace {

// Returns false so that `Add` can report and leave in one statement. The functions that return a
// pointer ignore the result and return null themselves.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

bool NameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-' || c == '/';
}

// Null stands for both a missing member and one of another type, so `Parse` refuses the two alike.
const std::string* StringMember(const Json& record, std::string_view key) {
    const Json* value = record.Find(key);
    return value && value->IsString() ? &value->Text() : nullptr;
}

}  // namespace

bool AssetBundleManifest::IsValidBundleName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes) return false;
    if (!std::all_of(name.begin(), name.end(), NameCharacter)) return false;
    std::size_t start = 0;
    // The `<=` gives a trailing slash one more turn: for "ui/" the second step starts at 3, is
    // empty and is refused. Without a trailing slash, `start` ends one past the size and the loop
    // stops.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view step = name.substr(start, end - start);
        // The second test refuses steps made of dots alone, such as "." and "..", which a path
        // would take as directories. ".cache" passes.
        if (step.empty() || step.find_first_not_of('.') == std::string_view::npos) return false;
        start = end + 1;
    }
    return true;
}

bool AssetBundleManifest::Add(Entry entry, std::string* error) {
    if (!IsValidBundleName(entry.name))
        return Fail(error, fmt::format("bad bundle name '{}'", entry.name));
    if (entries_.size() >= kMaxBundles) return Fail(error, "too many bundles");
    // The limit applies to the list as given, before repeats are dropped.
    if (entry.dependencies.size() > kMaxDependencies)
        return Fail(error, fmt::format("too many dependencies of '{}'", entry.name));
    std::vector<std::string> dependencies;
    dependencies.reserve(entry.dependencies.size());
    for (std::string& d : entry.dependencies) {
        if (!IsValidBundleName(d))
            return Fail(error, fmt::format("bad dependency '{}' of '{}'", d, entry.name));
        // For a bundle "a" with the dependencies b, a, b, c, the list kept is b, c: the first
        // mention decides the order. The comparison is case-sensitive, as is every name lookup in
        // the manifest.
        if (d == entry.name ||
            std::find(dependencies.begin(), dependencies.end(), d) != dependencies.end())
            continue;
        dependencies.push_back(std::move(d));
    }
    entry.dependencies = std::move(dependencies);
    // The index takes the position the entry gets from the push below, so these two steps belong
    // together. The key is a copy of the name, because the entry is moved afterwards.
    if (!index_.emplace(entry.name, entries_.size()).second)
        return Fail(error, fmt::format("bundle '{}' is listed twice", entry.name));
    entries_.push_back(std::move(entry));
    return true;
}

std::shared_ptr<const AssetBundleManifest> AssetBundleManifest::Make(
    std::vector<Entry> entries, std::vector<std::string> variants, std::string* error) {
    // The constructor is private, hence the plain `new`. The manifest can be changed only through
    // this local pointer; callers receive it as const.
    std::shared_ptr<AssetBundleManifest> manifest(new AssetBundleManifest);
    for (Entry& e : entries)
        if (!manifest->Add(std::move(e), error)) return nullptr;
    if (variants.size() > kMaxBundles) {
        Fail(error, "too many variants");
        return nullptr;
    }
    // Variant names are checked for their form only; they are not looked up among the entries.
    for (const std::string& v : variants) {
        if (!IsValidBundleName(v)) {
            Fail(error, fmt::format("bad variant name '{}'", v));
            return nullptr;
        }
    }
    manifest->variants_ = std::move(variants);
    return manifest;
}

std::shared_ptr<const AssetBundleManifest> AssetBundleManifest::Parse(std::string_view json,
                                                                      std::string* error) {
    JsonResult parsed = Json::TryParse(json);
    if (!parsed) {
        Fail(error, "manifest is not JSON: " + parsed.error);
        return nullptr;
    }
    const Json& root = parsed.value;
    const Json* format = root.Find("format");
    // The format is compared as text, so a number spelled "1.0" is not accepted.
    if (!root.IsObject() || !format || !format->IsNumber() || format->Text() != "1") {
        Fail(error, "not a manifest of format 1");
        return nullptr;
    }
    const Json* bundles = root.Find("bundles");
    // The size is checked before the reserve below, which keeps that allocation within
    // `kMaxBundles` entries.
    if (!bundles || !bundles->IsArray() || bundles->Size() > kMaxBundles) {
        Fail(error, "manifest without a list of bundles");
        return nullptr;
    }
    std::vector<Entry> entries;
    entries.reserve(bundles->Size());
    for (const Json& record : bundles->Elements()) {
        Entry entry;
        const std::string* name = StringMember(record, "name");
        const std::string* hash = StringMember(record, "hash");
        const std::string* sha = StringMember(record, "sha256");
        std::optional<Hash128> parsedHash = hash ? Hash128::Parse(*hash) : std::nullopt;
        std::optional<Sha256::Digest> parsedSha = sha ? Sha256::ParseHex(*sha) : std::nullopt;
        // An absent hash or digest and one that doesn't parse both end up as an empty optional, so
        // one test covers them.
        if (!name || !parsedHash || !parsedSha) {
            // Every earlier record added one entry, so the size of the list is this record's
            // position, counted from 0.
            Fail(error,
                 fmt::format("bundle record {} lacks a name, hash or sha256", entries.size()));
            return nullptr;
        }
        entry.name = *name;
        entry.hash = *parsedHash;
        entry.sha256 = *parsedSha;
        // The size is optional and stays 0 when absent.
        if (const Json* size = record.Find("size")) {
            const std::string& text = size->Text();
            // The whole text must be consumed: "12.5" stops at the point and is refused, as are a
            // minus sign, an exponent and a value beyond 64 bits. The `IsNumber` test also refuses
            // a quoted "12".
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), entry.size);
            if (!size->IsNumber() || ec != std::errc() || end != text.data() + text.size()) {
                Fail(error, fmt::format("bad size of bundle '{}'", entry.name));
                return nullptr;
            }
        }
        // A record without this member has no dependencies. The names are copied here as they are;
        // `Add` validates them and drops repeats.
        if (const Json* deps = record.Find("dependencies")) {
            if (!deps->IsArray() || deps->Size() > kMaxDependencies) {
                Fail(error, fmt::format("bad dependencies of bundle '{}'", entry.name));
                return nullptr;
            }
            for (const Json& d : deps->Elements()) {
                if (!d.IsString()) {
                    Fail(error, fmt::format("bad dependencies of bundle '{}'", entry.name));
                    return nullptr;
                }
                entry.dependencies.push_back(d.Text());
            }
        }
        entries.push_back(std::move(entry));
    }
    std::vector<std::string> variants;
    // The list of variants may be left out, but when present it must be an array of strings.
    if (const Json* list = root.Find("variants")) {
        if (!list->IsArray()) {
            Fail(error, "bad list of variants");
            return nullptr;
        }
        for (const Json& v : list->Elements()) {
            if (!v.IsString()) {
                Fail(error, "bad list of variants");
                return nullptr;
            }
            variants.push_back(v.Text());
        }
    }
    return Make(std::move(entries), std::move(variants), error);
}

std::shared_ptr<const AssetBundleManifest> AssetBundleManifest::FromBundle(
    const AssetBundle& bundle, std::string* error) {
    // An unloaded bundle, a missing asset and an asset of another type all give null here and so
    // share one error. The local pointer also keeps the text alive while `Parse` reads it through
    // a view.
    AssetPtr asset = bundle.LoadAsset(kAssetName, kAssetType);
    if (!asset) {
        Fail(error, "the bundle holds no manifest");
        return nullptr;
    }
    return Parse(asset->text(), error);
}

std::string AssetBundleManifest::Write() const {
    Json root = Json::Object();
    root.Set("format", Json::Number(kFormat));
    // `Set` hands back the stored member, so what is pushed through the reference lands inside
    // `root`.
    Json& bundles = root.Set("bundles", Json::Array());
    for (const Entry& e : entries_) {
        Json record = Json::Object();
        record.Set("name", Json::String(e.name));
        record.Set("hash", Json::String(e.hash.ToString()));
        record.Set("sha256", Json::String(Sha256::Hex(e.sha256)));
        record.Set("size", Json::Number(e.size));
        Json& deps = record.Set("dependencies", Json::Array());
        for (const std::string& d : e.dependencies) deps.Push(Json::String(d));
        // The dependencies are pushed before this move, because `deps` refers to a member of
        // `record`.
        bundles.Push(std::move(record));
    }
    Json& variants = root.Set("variants", Json::Array());
    for (const std::string& v : variants_) variants.Push(Json::String(v));
    return root.Write();
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const Entry& e : entries_) names.push_back(e.name);
    return names;
}

// A single lookup is enough, with no walk through the dependencies' own entries, because each
// entry already lists every level.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? e->dependencies : std::vector<std::string>{};
}

std::optional<Hash128> AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? std::optional<Hash128>(e->hash) : std::nullopt;
}

// The key type is `std::string`, so the view is copied for the lookup. The pointer returned is
// good for as long as the manifest lives.
const AssetBundleManifest::Entry* AssetBundleManifest::Find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &entries_[it->second];
}

}  // namespace zolt::engine
