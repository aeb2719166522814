// The environment settings: read from the settings asset, the defaults without it, every read and
// write going through the one instance.
#include "session/QenEnvironment.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

namespace {

using zolt::QenEnvironment;
using zolt::engine::LogCapture;

// Checks how the environment settings load from a JSON file, fall back to defaults and are shared
// by every settings object. Each test writes a small file into its own temporary folder, loads it
// with LoadInstance and reads the values back through the accessors, often with a LogCapture
// counting the complaints. The settings outlive a test because they are held in one process-wide
// instance, so the destructor loads the shipped asset again.
class QenEnvironmentTest : public ::testing::Test {
protected:
    // Leave the shipped settings in place for whatever runs next.
    ~QenEnvironmentTest() override { QenEnvironment::LoadInstance(QenEnvironment::AssetPath()); }

    // The unnamed stream closes at the end of its statement, so the text is on disk before the
    // path is returned. A second call in the same test replaces the first file, as the name is
    // fixed.
    std::filesystem::path Write(const std::string& text) {
        const auto file = folder_ / "qenSettings.json";
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    zolt::test::TempFolder folder_;
};

// The values expected when nothing usable was loaded. Metrics type is the one text setting whose
// default is not empty.
void ExpectDefaults() {
    EXPECT_EQ(QenEnvironment::StagingServer(), "");
    EXPECT_EQ(QenEnvironment::ProductionServer(), "");
    EXPECT_EQ(QenEnvironment::EditorServer(), "");
    EXPECT_EQ(QenEnvironment::BuildServer(), "");
    EXPECT_EQ(QenEnvironment::QenVersionName(), "");
    EXPECT_EQ(QenEnvironment::QenVersionCode(), "");
    EXPECT_EQ(QenEnvironment::CurrentReleaseNumber(), 0);
    EXPECT_EQ(QenEnvironment::MetricsType(), "sandbox");
    EXPECT_FALSE(QenEnvironment::IsProductionBuild());
}

TEST_F(QenEnvironmentTest, WithoutAUsableSettingsFileEveryHostAndVersionIsNone) {
    struct Case {
        const char* name;
        std::optional<std::string> text;  // none: no file at all
        const char* logged;
    };
    // An absent optional means that no file is written, while an empty string still creates a file
    // of zero bytes. The two are told apart by the log: a missing file and an unparsable one give
    // different messages.
    const Case cases[] = {
        {"no file", std::nullopt, "No environment settings at"},
        {"not JSON", std::string("BuildServer = 10.0.0.1"), "are not a JSON object"},
        {"another kind of asset", std::string(R"(["BuildServer", "10.0.0.1"])"),
         "are not a JSON object"},
        {"empty file", std::string(""), "are not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Something else first, so the reload visibly goes back to the defaults.
        QenEnvironment::SetBuildServer("stale.example");
        // The default is false, so setting true here lets ExpectDefaults() notice a load that
        // fails and leaves old values behind.
        QenEnvironment::SetIsProductionBuild(true);
        const auto file = c.text ? Write(*c.text) : folder_ / "absent.json";
        // A new capture for each case, started just before the load, keeps the count of 1 from
        // including lines of earlier cases.
        LogCapture log;
        QenEnvironment::LoadInstance(file);
        ExpectDefaults();
        EXPECT_EQ(log.Count(c.logged), 1u);
    }
}

TEST_F(QenEnvironmentTest, TheSettingsFileNamesTheHostsAndTheVersion) {
    // Every value differs from its default, so a member that was not read would show up. "Unknown"
    // holds an array to show that a name without a setting does not stop the others from loading.
    QenEnvironment::LoadInstance(Write(R"({
        "StagingServer": "staging.example", "ProductionServer": "prod.example",
        "EditorServer": "editor.example", "BuildServer": "gate.example",
        "QenVersionName": "2.7.1", "QenVersionCode": "271", "CurrentReleaseNumber": 12,
        "MetricsType": "production", "IsProductionBuild": true, "Unknown": [1, 2]
    })"));
    EXPECT_EQ(QenEnvironment::StagingServer(), "staging.example");
    EXPECT_EQ(QenEnvironment::ProductionServer(), "prod.example");
    EXPECT_EQ(QenEnvironment::EditorServer(), "editor.example");
    EXPECT_EQ(QenEnvironment::BuildServer(), "gate.example");
    EXPECT_EQ(QenEnvironment::QenVersionName(), "2.7.1");
    EXPECT_EQ(QenEnvironment::QenVersionCode(), "271");
    EXPECT_EQ(QenEnvironment::CurrentReleaseNumber(), 12);
    EXPECT_EQ(QenEnvironment::MetricsType(), "production");
    EXPECT_TRUE(QenEnvironment::IsProductionBuild());
}

TEST_F(QenEnvironmentTest, AMemberOfTheWrongKindKeepsItsDefaultAndTheOthersStillLoad) {
    LogCapture log;
    // Values are not converted between kinds: the text "12" leaves the release number at 0, and
    // the number 3 leaves the version name empty. "QenVersionCode" comes last and is valid, which
    // shows that loading goes on after the refused members.
    QenEnvironment::LoadInstance(Write(R"({
        "BuildServer": "gate.example", "QenVersionName": 3, "CurrentReleaseNumber": "12",
        "MetricsType": null, "IsProductionBuild": "yes", "QenVersionCode": "30"
    })"));
    EXPECT_EQ(QenEnvironment::BuildServer(), "gate.example");
    EXPECT_EQ(QenEnvironment::QenVersionCode(), "30");
    EXPECT_EQ(QenEnvironment::QenVersionName(), "");
    EXPECT_EQ(QenEnvironment::CurrentReleaseNumber(), 0);
    EXPECT_EQ(QenEnvironment::MetricsType(), "sandbox");
    EXPECT_FALSE(QenEnvironment::IsProductionBuild());
    EXPECT_EQ(log.Count("QenVersionName"), 1u);
    EXPECT_EQ(log.Count("CurrentReleaseNumber"), 1u);
    EXPECT_EQ(log.Count("IsProductionBuild"), 1u);
    EXPECT_EQ(log.Count("MetricsType"), 0u) << "null is simply none";
}

TEST_F(QenEnvironmentTest, AReleaseNumberOutsideTheIntRangeOrWithAFractionIsRefused) {
    // The first and third lie one past either end of a 32-bit int. 1e3 equals 1000, a whole number
    // in range, yet the exponent form is refused as well.
    for (const char* number : {"2147483648", "1.5", "-2147483649", "1e3"}) {
        SCOPED_TRACE(number);
        QenEnvironment::LoadInstance(
            Write(std::string(R"({"CurrentReleaseNumber": )") + number + "}"));
        EXPECT_EQ(QenEnvironment::CurrentReleaseNumber(), 0);
    }
    // A negative number in range is kept, so the refusals above do not come from the minus sign.
    QenEnvironment::LoadInstance(Write(R"({"CurrentReleaseNumber": -7})"));
    EXPECT_EQ(QenEnvironment::CurrentReleaseNumber(), -7);
}

TEST_F(QenEnvironmentTest, EverySettingsObjectReadsAndWritesTheOneInstance) {
    QenEnvironment::LoadInstance(Write(R"({"BuildServer": "gate.example"})"));
    // Made after the load and given no values itself, so the host it returns can only come from
    // the shared instance.
    QenEnvironment another;
    const QenEnvironment& instance = QenEnvironment::Instance();
    EXPECT_EQ(&instance, &QenEnvironment::Instance());
    EXPECT_EQ(another.BuildServer(), "gate.example");

    // Written through one object and read through another reference, then below through the class
    // itself: all three must see the same value.
    another.SetBuildServer("other.example");
    EXPECT_EQ(instance.BuildServer(), "other.example");
    another.SetCurrentReleaseNumber(4);
    EXPECT_EQ(QenEnvironment::CurrentReleaseNumber(), 4);
}

TEST_F(QenEnvironmentTest, TheShippedSettingsPointTheGateAtTheLocalTestServer) {
    EXPECT_EQ(QenEnvironment::AssetPath(),
              zolt::engine::Device::StreamingDataPath() / "qenSettings.json");
    LogCapture log;
    // Reads the copy in the source tree, not the one at AssetPath(), so the result does not depend
    // on what the build placed there.
    QenEnvironment::LoadInstance(std::filesystem::path(ZOLT_SOURCE_DIR) / "data/qenSettings.json");
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(QenEnvironment::BuildServer(), "127.0.0.1");
    // The version texts need only be present, so a version change in the settings file does not
    // break this test.
    EXPECT_FALSE(QenEnvironment::QenVersionName().empty());
    EXPECT_FALSE(QenEnvironment::QenVersionCode().empty());
    EXPECT_FALSE(QenEnvironment::IsProductionBuild());
}

}  // namespace
