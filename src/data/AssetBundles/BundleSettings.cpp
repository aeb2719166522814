#include "data/AssetBundles/BundleSettings.h"

#include <fstream>
#include <mutex>
#include <optional>

#include "engine/Device.h"
#include "engine/Log.h"

namespace zolt::AssetBundles {

namespace {

using engine::Log;

constexpr std::size_t kMaxSettingsFile = 16 * 1024;

std::string_view Trim(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n";
    auto begin = s.find_first_not_of(blanks);
    if (begin == std::string_view::npos) return {};
    return s.substr(begin, s.find_last_not_of(blanks) - begin + 1);
}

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
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return settings;
    auto size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || size > kMaxSettingsFile || !in) {
        Log::Warning("Bundle settings {} cannot be read; using the defaults", file.string());
        return settings;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string_view text = Trim(line);
        if (text.empty() || text[0] == '#' || text[0] == ';') continue;
        auto eq = text.find('=');
        bool ok = eq != std::string_view::npos;
        std::string_view name = ok ? Trim(text.substr(0, eq)) : text;
        std::string_view value = ok ? Trim(text.substr(eq + 1)) : std::string_view{};
        if (ok && name == "content-host") {
            if ((ok = IsHost(value))) settings.contentHost = WithSlash(value);
        } else if (ok && name == "legacy-content-host") {
            if ((ok = IsHost(value))) settings.legacyContentHost = WithSlash(value);
        } else if (ok && name == "platform") {
            if ((ok = IsValidPlatform(value))) settings.platform = std::string(value);
        } else if (ok && name == "placeholder") {
            if ((ok = !value.empty())) settings.placeholder = std::filesystem::path(value);
        } else {
            ok = false;
        }
        if (!ok)
            Log::Warning("Bundle settings {}:{}: '{}' ignored", file.string(), number,
                         std::string(name));
    }
    return settings;
}

BundleSettings BundleSettings::Current() {
    Shared& s = TheShared();
    std::lock_guard lock(s.m);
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
