#include "engine/Device.h"

#include <sodium.h>

#include <charconv>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>

#include "engine/Log.h"
#include "engine/PrivateFile.h"

namespace zolt::engine {

namespace {

constexpr std::size_t kMaxSettingsFile = 64 * 1024;
constexpr std::size_t kMaxIdentifier = 128;

std::string_view Trim(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    auto begin = s.find_first_not_of(blanks);
    if (begin == std::string_view::npos) return {};
    return s.substr(begin, s.find_last_not_of(blanks) - begin + 1);
}

std::optional<int> ParseInt(std::string_view text, int low, int high) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high)
        return std::nullopt;
    return v;
}

bool IsPrintable(std::string_view text) {
    if (text.empty()) return false;
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool IsIdentifier(std::string_view text) {
    if (text.empty() || text.size() > kMaxIdentifier) return false;
    for (char c : text) {
        bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                  c == '-' || c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::filesystem::path DefaultPersistentPath() {
    // XDG asks to ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "zolt-client";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / ".local/share/zolt-client";
    std::error_code ec;
    return std::filesystem::current_path(ec) / "zolt-client-data";
}

std::string NewIdentifier() {
    unsigned char bytes[16];
    if (PrivateFile::SodiumReady()) {
        randombytes_buf(bytes, sizeof bytes);
    } else {
        std::random_device rd;  // only when libsodium cannot start
        for (auto& b : bytes) b = static_cast<unsigned char>(rd());
    }
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

struct State {
    std::mutex m;
    DeviceSettings settings;
    std::string madeIdentifier;
    std::filesystem::path ensuredFolder;  // the persistent folder already created (or reported)

    std::filesystem::path Persistent() {
        std::filesystem::path folder = settings.persistentDataPath.empty()
                                           ? DefaultPersistentPath()
                                           : settings.persistentDataPath;
        if (folder != ensuredFolder) {
            ensuredFolder = folder;
            if (!PrivateFile::EnsureFolder(folder))
                Log::Error("Device: the persistent data folder {} is not available",
                           folder.string());
        }
        return folder;
    }

    std::string Identifier() {
        if (!settings.uniqueIdentifier.empty()) return settings.uniqueIdentifier;
        if (!madeIdentifier.empty()) return madeIdentifier;
        std::filesystem::path file = Persistent() / Device::kIdentifierFile;
        for (int attempt = 0; attempt < 2 && madeIdentifier.empty(); ++attempt) {
            auto read = PrivateFile::Read(file, kMaxIdentifier + 2);
            std::string_view text = Trim(read.bytes);
            if (read.status == PrivateFile::ReadStatus::Ok && IsIdentifier(text)) {
                madeIdentifier = std::string(text);
            } else if (read.status == PrivateFile::ReadStatus::Missing) {
                std::string id = NewIdentifier();
                auto created = PrivateFile::CreateOnce(file, id);
                if (created == PrivateFile::Created::New) madeIdentifier = id;
                if (created == PrivateFile::Created::Failed) break;
                // Existing: another process made it first; read that one.
            } else if (read.status != PrivateFile::ReadStatus::Failed) {
                Log::Warning("Device: {} does not hold an identifier; making a new one",
                             file.string());
                std::string id = NewIdentifier();
                if (PrivateFile::Replace(file, id)) madeIdentifier = id;
                break;
            } else {
                break;
            }
        }
        if (madeIdentifier.empty()) {
            Log::Error("Device: could not keep a unique identifier in {}; using one for this run",
                       file.string());
            madeIdentifier = NewIdentifier();
        }
        return madeIdentifier;
    }
};

State& TheState() {
    static State* state = new State;  // never destroyed: read by statics at exit
    return *state;
}

template <typename F>
auto Locked(F f) {
    State& s = TheState();
    std::lock_guard lock(s.m);
    return f(s);
}

}  // namespace

std::filesystem::path DeviceSettings::DefaultFile() {
    return std::filesystem::path(ZOLT_SOURCE_DIR) / "data" / "device.ini";
}

bool DeviceSettings::Apply(std::string_view name, std::string_view value) {
    auto text = [&](std::string& field, bool identifier = false) {
        if (identifier ? !IsIdentifier(value) : !IsPrintable(value)) return false;
        field = std::string(value);
        return true;
    };
    auto path = [&](std::filesystem::path& field) {
        if (!IsPrintable(value)) return false;
        field = std::filesystem::path(std::string(value));
        return true;
    };
    auto number = [&](int& field, int low, int high) {
        auto v = ParseInt(value, low, high);
        if (v) field = *v;
        return v.has_value();
    };
    bool ok;
    if (name == "unique-identifier")
        ok = text(uniqueIdentifier, true);
    else if (name == "system-language" || name == "language")
        ok = text(systemLanguage);
    else if (name == "application-identifier")
        ok = text(applicationIdentifier);
    else if (name == "application-version")
        ok = text(applicationVersion);
    else if (name == "persistent-path")
        ok = path(persistentDataPath);
    else if (name == "streaming-path")
        ok = path(streamingDataPath);
    else if (name == "screen-width")
        ok = number(screenWidth, 1, 100000);
    else if (name == "screen-height")
        ok = number(screenHeight, 1, 100000);
    else if (name == "graphics-tier")
        ok = number(graphicsTier, 0, 100);
    else if (name == "api-level")
        ok = number(apiLevel, 1, 10000);
    else if (name == "culture")
        ok = text(cultureName);
    else if (name == "device-model")
        ok = text(deviceModel);
    else if (name == "operating-system")
        ok = text(operatingSystem);
    else {
        Log::Warning("Device: unknown setting {:?}", name);
        return false;
    }
    if (!ok) Log::Warning("Device: the setting {} cannot be {:?}; kept as it was", name, value);
    return ok;
}

bool DeviceSettings::ApplyFile(const std::filesystem::path& file) {
    auto read = PrivateFile::Read(file, kMaxSettingsFile);
    if (read.status == PrivateFile::ReadStatus::Missing) return true;
    if (read.status != PrivateFile::ReadStatus::Ok) {
        Log::Error("Device: could not read the settings file {}", file.string());
        return false;
    }
    std::string_view rest = read.bytes;
    for (int line = 1; !rest.empty(); ++line) {
        auto end = rest.find('\n');
        std::string_view raw = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        std::string_view entry = Trim(raw);
        if (entry.empty() || entry[0] == '#' || entry[0] == ';') continue;
        auto eq = entry.find('=');
        if (eq == std::string_view::npos) {
            Log::Warning("Device: {}:{}: not a \"name = value\" line", file.string(), line);
            continue;
        }
        std::string_view value = Trim(entry.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        Apply(Trim(entry.substr(0, eq)), value);
    }
    return true;
}

void DeviceSettings::ApplyOptions(const std::vector<std::string_view>& args) {
    for (std::string_view arg : args) {
        if (arg.substr(0, 2) != "--") continue;
        auto eq = arg.find('=');
        if (eq == std::string_view::npos) continue;
        std::string_view name = arg.substr(2, eq - 2);
        if (name == "device-settings") continue;
        static constexpr std::string_view known[] = {
            "unique-identifier",   "system-language", "language",       "application-identifier",
            "application-version", "persistent-path", "streaming-path", "screen-width",
            "screen-height",       "graphics-tier",   "api-level",      "culture",
            "device-model",        "operating-system"};
        for (std::string_view k : known)
            if (k == name) {
                Apply(name, arg.substr(eq + 1));
                break;
            }
    }
}

DeviceSettings DeviceSettings::FromCommandLine(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        if (argv[i]) args.emplace_back(argv[i]);
    std::filesystem::path file = DefaultFile();
    constexpr std::string_view fileOption = "--device-settings=";
    for (std::string_view arg : args)
        if (arg.substr(0, fileOption.size()) == fileOption)
            file = std::string(arg.substr(fileOption.size()));
    DeviceSettings settings;
    settings.ApplyFile(file);
    settings.ApplyOptions(args);
    return settings;
}

void Device::Configure(const DeviceSettings& settings) {
    Locked([&](State& s) {
        s.settings = settings;
        s.madeIdentifier.clear();
        s.ensuredFolder.clear();
    });
}

void Device::Configure(int argc, const char* const* argv) {
    Configure(DeviceSettings::FromCommandLine(argc, argv));
}

void Device::Reset() {
    Configure(DeviceSettings());
}

DeviceSettings Device::Settings() {
    return Locked([](State& s) { return s.settings; });
}

std::string Device::UniqueIdentifier() {
    return Locked([](State& s) { return s.Identifier(); });
}

std::string Device::SystemLanguage() {
    return Locked([](State& s) { return s.settings.systemLanguage; });
}

std::string Device::ApplicationIdentifier() {
    return Locked([](State& s) { return s.settings.applicationIdentifier; });
}

std::string Device::ApplicationVersion() {
    return Locked([](State& s) { return s.settings.applicationVersion; });
}

std::filesystem::path Device::PersistentDataPath() {
    return Locked([](State& s) { return s.Persistent(); });
}

std::filesystem::path Device::StreamingDataPath() {
    return Locked([](State& s) {
        return s.settings.streamingDataPath.empty()
                   ? std::filesystem::path(ZOLT_SOURCE_DIR) / "data"
                   : s.settings.streamingDataPath;
    });
}

int Device::ScreenWidth() {
    return Locked([](State& s) { return s.settings.screenWidth; });
}

int Device::ScreenHeight() {
    return Locked([](State& s) { return s.settings.screenHeight; });
}

void Device::SetScreenSize(int width, int height) {
    Locked([&](State& s) {
        if (width > 0) s.settings.screenWidth = width;
        if (height > 0) s.settings.screenHeight = height;
    });
}

int Device::GraphicsTier() {
    return Locked([](State& s) { return s.settings.graphicsTier; });
}

int Device::ApiLevel() {
    return Locked([](State& s) { return s.settings.apiLevel; });
}

std::string Device::CultureName() {
    return Locked([](State& s) { return s.settings.cultureName; });
}

std::string Device::DeviceModel() {
    return Locked([](State& s) { return s.settings.deviceModel; });
}

std::string Device::OperatingSystem() {
    return Locked([](State& s) { return s.settings.operatingSystem; });
}

}  // namespace zolt::engine
