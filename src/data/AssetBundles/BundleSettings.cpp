/*
 * Builds the bundle settings from a file or from a caller and keeps one shared set for the
 * process. Current fills it on first use, Configure replaces it and Reset empties it, all under
 * the same mutex. Callers receive a copy, so a later Configure does not reach a component that has
 * already taken its settings. Both ways in add the final slash to the hosts and check the platform
 * name.
 */
#include "data/AssetBundles/BundleSettings.h"

#include <mutex>
#include <optional>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/SettingsFile.h"

namespace zolt::AssetBundles {

namespace {

using engine::Log;

constexpr std::size_t kMaxSettingsFile = 16 * 1024;

// An empty value passes, which lets the file state that there is no host. Reading the bytes as
// unsigned keeps those from 0x80 up from counting as negative and being refused as control
// characters.
bool IsHost(std::string_view value) {
    // Spaces and control characters never belong in an address.
    for (unsigned char c : value)
        if (c <= ' ' || c == 0x7F) return false;
    return true;
}

std::string WithSlash(std::string_view host) {
    std::string out(host);
    if (!out.empty() && out.back() != '/') out.push_back('/');
    return out;
}

struct Shared {
    std::mutex m;
    std::optional<BundleSettings> settings;
};

Shared& TheShared() {
    static Shared* shared = new Shared;  // never destroyed: managers may read it late
    return *shared;
}

}  // namespace

std::filesystem::path BundleSettings::DefaultFile() {
    return engine::Device::StreamingDataPath() / "bundles.ini";
}

// The name is joined into addresses and into a file path, so without dots and slashes it stays a
// single path segment.
bool BundleSettings::IsValidPlatform(std::string_view platform) {
    if (platform.empty() || platform.size() > 64) return false;
    for (char c : platform) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

BundleSettings BundleSettings::FromFile(const std::filesystem::path& file) {
    BundleSettings settings;
    // Returning false leaves the field as it was, so the default "Android" survives a bad platform
    // line.
    engine::ReadSettingsFile(file, kMaxSettingsFile, "Bundle settings",
                             [&](std::string_view name, std::string_view value) {
                                 if (name == "content-host") {
                                     if (!IsHost(value)) return false;
                                     settings.contentHost = WithSlash(value);
                                 } else if (name == "legacy-content-host") {
                                     if (!IsHost(value)) return false;
                                     settings.legacyContentHost = WithSlash(value);
                                 } else if (name == "platform") {
                                     if (!IsValidPlatform(value)) return false;
                                     settings.platform = std::string(value);
                                 } else if (name == "placeholder") {
                                     if (value.empty()) return false;
                                     settings.placeholder = std::filesystem::path(value);
                                 } else {
                                     return false;
                                 }
                                 return true;
                             });
    return settings;
}

BundleSettings BundleSettings::Current() {
    Shared& s = TheShared();
    std::lock_guard lock(s.m);
    // The file is read with the lock held, so two first callers cannot both read it.
    if (!s.settings) s.settings = FromFile(DefaultFile());
    return *s.settings;
}

void BundleSettings::Configure(BundleSettings settings) {
    if (!IsValidPlatform(settings.platform)) {
        Log::Warning("Bundle platform '{}' is not a plain name; using Android", settings.platform);
        settings.platform = "Android";
    }
    settings.contentHost = WithSlash(settings.contentHost);
    settings.legacyContentHost = WithSlash(settings.legacyContentHost);
    Shared& s = TheShared();
    std::lock_guard lock(s.m);
    s.settings = std::move(settings);
}

void BundleSettings::Reset() {
    Shared& s = TheShared();
    std::lock_guard lock(s.m);
    s.settings.reset();
}

std::filesystem::path BundleSettings::PlaceholderPath() const {
    if (placeholder.is_absolute()) return placeholder;
    return engine::Device::StreamingDataPath() / placeholder;
}

}  // namespace zolt::AssetBundles
