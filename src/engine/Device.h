// What the client knows about the device and the installation: its unique identifier, the system
// language, the application's identifier and version, the persistent and streaming data folders,
// the screen size, the graphics tier, the operating system's API level, the culture used to
// format numbers and dates, and the device's model and operating system as the support mail
// names them. The values come from `DeviceSettings`: built-in defaults, then the
// settings file (`data/device.ini`, "name = value" lines, every value optional), then command-line
// options ("--name=value"), each later source overriding the earlier; tests set their own.
//
// The unique identifier, unless a setting names one, is made once per installation (random, not
// derived from anything on the host) and kept in the persistent data folder, which is created on
// first use, private to the user. `Device` is process-wide and safe from any thread; every getter
// takes a mutex and returns a copy, so it is cheap but not free in a hot loop.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine {

struct DeviceSettings {
    // Setting names, the same in the settings file and as options ("--persistent-path=...").
    //   unique-identifier, system-language (or language), application-identifier,
    //   application-version, persistent-path, streaming-path, screen-width, screen-height,
    //   graphics-tier, api-level, culture, device-model, operating-system; and, as an option only,
    //   device-settings (the file).
    std::string uniqueIdentifier;  // empty: made once and kept in the persistent data folder
    std::string systemLanguage = "English";  // the engine's name; "Unknown" when none is known
    std::string applicationIdentifier = "com.zolt.client";
    std::string applicationVersion = "1.0.0";
    // Empty: "zolt-client" in $XDG_DATA_HOME, else in ~/.local/share.
    std::filesystem::path persistentDataPath;
    std::filesystem::path streamingDataPath;  // empty: the repository's data/ folder
    int screenWidth = 1080;
    int screenHeight = 1920;
    int graphicsTier = 3;  // 1 low, 2 medium, 3 high
    int apiLevel = 30;
    std::string cultureName = "en-US";
    // What the support mail reports of the device.
    std::string deviceModel = "Headless client";
    std::string operatingSystem = "Linux";

    // The settings file read when no option names another.
    static std::filesystem::path DefaultFile();
    // Defaults, then the settings file (`--device-settings=` or DefaultFile()), then the options.
    static DeviceSettings FromCommandLine(int argc, const char* const* argv);

    // Applies one setting; a name it does not know or a value that does not fit is logged and
    // leaves the settings as they were (false).
    bool Apply(std::string_view name, std::string_view value);
    // Applies the "name = value" lines of a settings file ('#' and ';' start comments). A missing
    // file is no error; an unreadable one is logged. False when the file could not be read.
    bool ApplyFile(const std::filesystem::path& file);
    // Applies the "--name=value" options among `args` whose names it knows; others are left to
    // their owners.
    void ApplyOptions(const std::vector<std::string_view>& args);
};

class Device {
public:
    // Replaces every value (and forgets a unique identifier already made, to read it again).
    static void Configure(const DeviceSettings& settings);
    static void Configure(int argc, const char* const* argv);
    // Back to the built-in defaults.
    static void Reset();
    static DeviceSettings Settings();

    static std::string UniqueIdentifier();
    static std::string SystemLanguage();
    static std::string ApplicationIdentifier();
    static std::string ApplicationVersion();
    // Created (mode 0700) when missing; a failure to create it is logged once.
    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path StreamingDataPath();
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    static int GraphicsTier();
    static int ApiLevel();
    static std::string CultureName();
    static std::string DeviceModel();
    static std::string OperatingSystem();

    // The file in the persistent data folder that keeps the made unique identifier.
    static constexpr std::string_view kIdentifierFile = "device-id";
};

}  // namespace zolt::engine
