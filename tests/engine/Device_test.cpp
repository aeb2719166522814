/*
 * Checks the process-wide Device settings: their defaults, where persistent data goes, how the
 * identifier is made and kept, and how a settings file and command line combine. Tests fill a
 * DeviceSettings, hand it to Device::Configure and read the result back through Device.
 * Configuring or resetting also discards cached values, which the tests use to act out a restart.
 * Files are kept in a temporary folder belonging to the test.
 */
#include "engine/Device.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>

#include "engine/Log.h"
#include "engine/support/TempFolder.h"

using namespace zolt::engine;
using zolt::test::TempFolder;

namespace {

// Masks off the file type and leaves the permission bits. The struct starts zeroed, so a file that
// can't be read gives 0, which matches none of the expected modes.
mode_t ModeOf(const std::filesystem::path& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_mode & 0777;
}

// Sets an environment variable for the scope of one test and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable. The name is kept as a pointer and must outlive this
    // object, as a literal does. The old value is copied, because the pointer from getenv may not
    // survive the setenv that follows.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that wasn't set before is removed again, not left as an empty string.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Points the persistent folder into the temporary one before each test, so identifiers aren't
// written to the user's real data folder. Other settings keep their defaults.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceSettings settings;
        settings.persistentDataPath = dir / "persistent";
        Device::Configure(settings);
    }
    void TearDown() override { Device::Reset(); }
    TempFolder dir;
};

}  // namespace

TEST_F(DeviceTest, DefaultsDescribeAPhoneOfTheCurrentKind) {
    EXPECT_EQ(Device::SystemLanguage(), "English");
    EXPECT_EQ(Device::ApplicationIdentifier(), "com.zolt.client");
    EXPECT_EQ(Device::ApplicationVersion(), "1.0.0");
    EXPECT_EQ(Device::StreamingDataPath(), std::filesystem::path(ZOLT_SOURCE_DIR) / "data");
    EXPECT_EQ(Device::ScreenWidth(), 1080);
    EXPECT_EQ(Device::ScreenHeight(), 1920);
    EXPECT_EQ(Device::GraphicsTier(), 3);
    EXPECT_EQ(Device::ApiLevel(), 30);
    EXPECT_EQ(Device::CultureName(), "en-US");
    Device::SetScreenSize(480, 800);
    EXPECT_EQ(Device::ScreenWidth(), 480);
    EXPECT_EQ(Device::ScreenHeight(), 800);
}

TEST_F(DeviceTest, ThePersistentFolderFollowsXdgAndIsCreatedPrivate) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
        // Drops the folder configured in SetUp, so the path has to be worked out from the
        // environment, which is already changed at this point.
        Device::Reset();
        EXPECT_EQ(Device::PersistentDataPath(), dir / "xdg" / "zolt-client");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "zolt-client"));
        EXPECT_EQ(ModeOf(dir / "xdg" / "zolt-client"), 0700u);
    }
    // A relative XDG_DATA_HOME counts as unset, so the path falls back to .local/share under HOME.
    ScopedEnv relative("XDG_DATA_HOME", "relative/ignored");
    ScopedEnv home("HOME", (dir / "home").c_str());
    Device::Reset();
    EXPECT_EQ(Device::PersistentDataPath(), dir / "home" / ".local/share/zolt-client");
}

TEST_F(DeviceTest, TheUniqueIdentifierIsMadeOnceAndKept) {
    std::string id = Device::UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    std::filesystem::path file = dir / "persistent" / Device::kIdentifierFile;
    EXPECT_EQ(ModeOf(file), 0600u);

    Device::Configure(Device::Settings());  // forgets the cached one: read back from the file
    EXPECT_EQ(Device::UniqueIdentifier(), id);

    // The identifier belongs to the persistent folder: another folder holds no file yet, so a new
    // one is made there.
    DeviceSettings elsewhere;
    elsewhere.persistentDataPath = dir / "another-install";
    Device::Configure(elsewhere);
    EXPECT_NE(Device::UniqueIdentifier(), id);

    // A file that holds no identifier is replaced by a new one.
    std::ofstream(file) << "not an id!\n\x01";
    // The temporary stream above is closed at the end of its own statement, so the bad content is
    // in the file before the identifier is read. Configure is needed again to drop the cached
    // identifier, or the file wouldn't be looked at.
    DeviceSettings again;
    again.persistentDataPath = dir / "persistent";
    Device::Configure(again);
    LogCapture log;
    std::string replaced = Device::UniqueIdentifier();
    EXPECT_NE(replaced, id);
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_TRUE(log.Contains("does not hold an identifier"));

    // A named one wins and writes nothing.
    again.uniqueIdentifier = "fixed-device-7";
    again.persistentDataPath = dir / "named";
    Device::Configure(again);
    EXPECT_EQ(Device::UniqueIdentifier(), "fixed-device-7");
    EXPECT_FALSE(std::filesystem::exists(dir / "named" / Device::kIdentifierFile));
}

TEST_F(DeviceTest, SettingsComeFromTheFileThenTheCommandLine) {
    // Covers the file's syntax: comments with either sign, spaces around names and values, quotes
    // that are stripped, and a blank line. Bad lines come last and must not undo what earlier
    // lines set.
    std::filesystem::path file = dir / "device.ini";
    std::ofstream(file) << "# a test device\n"
                           "system-language = German\n"
                           "application-identifier=com.example.game\n"
                           "  application-version = \"2.3.4\"  \n"
                           "; semicolons start comments too\n"
                           "screen-width = 720\n"
                           "screen-height = 1280\n"
                           "graphics-tier = 1\n"
                           "api-level = 20\n"
                           "culture = de-DE\n"
                           "streaming-path = /opt/zolt/data\n"
                           "unique-identifier = ABC123\n"
                           "\n"
                           "screen-width = wide\n"  // bad value: the earlier one stays
                           "colour-depth = 24\n"    // unknown: logged, skipped
                           "just some words\n";     // not a setting line
    LogCapture log;
    // Index 2 is filled in below, because the path is known only at run time. It comes after a
    // settings option with a path that doesn't exist, and the later option wins.
    const char* argv[] = {"zolt-client",
                          "--device-settings=/nonexistent/overridden-below",
                          nullptr,
                          "--language=French",
                          "--api-level=33",
                          "--operating-system=Android OS 13 / API-33",
                          "--device-model=Pixel 7",
                          "--persistent-path=/var/zolt",
                          "--unknown-option=ignored",
                          "TEST_VERSION",
                          "--screen-height=-5"};
    // Must stay alive until parsing is done, as argv holds a pointer into it.
    std::string settingsOption = "--device-settings=" + file.string();
    argv[2] = settingsOption.c_str();
    DeviceSettings s = DeviceSettings::FromCommandLine(std::size(argv), argv);

    EXPECT_EQ(s.systemLanguage, "French");  // the option beats the file
    EXPECT_EQ(s.applicationIdentifier, "com.example.game");
    EXPECT_EQ(s.applicationVersion, "2.3.4");
    EXPECT_EQ(s.screenWidth, 720);
    // The option's -5 is refused and logged, so the file's 1280 stays. A bad value doesn't fall
    // back to the default.
    EXPECT_EQ(s.screenHeight, 1280);
    EXPECT_EQ(s.graphicsTier, 1);
    EXPECT_EQ(s.apiLevel, 33);
    EXPECT_EQ(s.cultureName, "de-DE");
    EXPECT_EQ(s.deviceModel, "Pixel 7");
    EXPECT_EQ(s.operatingSystem, "Android OS 13 / API-33");
    EXPECT_EQ(s.streamingDataPath, "/opt/zolt/data");
    EXPECT_EQ(s.persistentDataPath, "/var/zolt");
    EXPECT_EQ(s.uniqueIdentifier, "ABC123");
    EXPECT_TRUE(log.Contains("screen-width cannot be \"wide\""));
    EXPECT_TRUE(log.Contains("screen-height cannot be \"-5\""));
    EXPECT_TRUE(log.Contains("unknown setting \"colour-depth\""));
    // The stray words are on the file's sixteenth line; comments and the blank line count too.
    EXPECT_TRUE(log.Contains(":16: not a"));
    // Unknown names are logged when they come from the file but not from the command line, where
    // other arguments such as TEST_VERSION may be present.
    EXPECT_FALSE(log.Contains("unknown-option"));

    Device::Configure(s);
    EXPECT_EQ(Device::SystemLanguage(), "French");
    EXPECT_EQ(Device::ApiLevel(), 33);
}

TEST_F(DeviceTest, AMissingSettingsFileLeavesTheDefaults) {
    DeviceSettings s;
    // A missing file counts as success, since settings are optional; a path that exists but can't
    // be read as a file is a failure.
    EXPECT_TRUE(s.ApplyFile(dir / "no-such.ini"));
    EXPECT_EQ(s.systemLanguage, "English");
    EXPECT_FALSE(s.ApplyFile(dir.path()));  // a folder is not a settings file
    const char* argv[] = {"zolt-client", "--device-settings=/nonexistent/device.ini"};
    EXPECT_EQ(DeviceSettings::FromCommandLine(2, argv).screenWidth, 1080);
}
