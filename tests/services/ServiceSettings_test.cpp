// The outside services' settings assets: the shipped placeholders, the defaults of a missing or
// unusable asset, a member of the wrong kind, and an asset of the operators' own.
#include "services/ServiceSettings.h"
#include "services/AnalyticsSettings.h"
#include "services/GooglePlayServicesManager.h"
#include "services/PushSettings.h"
#include "services/SettingsAsset.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>

namespace zolt::test {
namespace {

// Four settings classes keep one static instance apiece, which LoadInstance fills from a JSON
// file. The tests write such a file to a temporary folder, load it, read the members back and look
// in the captured log for what was refused. Because the instances outlive a test, the destructor
// loads the shipped assets again; without that, a later test would see this one's values.
class ServiceSettingsTest : public ::testing::Test {
protected:
    // Back to the shipped assets (for the next test too).
    ~ServiceSettingsTest() override { ReadShipped(); }
    static void ReadShipped() {
        PushSettings::LoadInstance(SettingsAsset::PathOf(PushSettings::kAssetName));
        AnalyticsSettings::LoadInstance(SettingsAsset::PathOf(AnalyticsSettings::kAssetName));
        ServiceSettings::LoadInstance(SettingsAsset::PathOf(ServiceSettings::kAssetName));
        GooglePlayServicesManager::LoadInstance(
            SettingsAsset::PathOf(GooglePlayServicesManager::kAssetName));
    }
    // Binary mode keeps the text byte for byte. The stream is a temporary, closed at the end of
    // its statement, so the file is complete before its path is handed to a loader.
    std::filesystem::path Write(std::string_view name, std::string_view text) {
        const auto file = folder / std::string(name);
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    TempFolder folder;
    engine::LogCapture log;
};

TEST_F(ServiceSettingsTest, TheShippedAssetsHoldNoKeyCodeOrSenderId) {
    // Loaded again here, although the instances may be filled already, so that messages of the
    // load fall into this test's log capture.
    ReadShipped();
    // These two fragments match the complaints the tests below look for: a missing asset, and a
    // member of the wrong kind.
    EXPECT_FALSE(log.Contains("settings asset"));
    EXPECT_FALSE(log.Contains("Setting '"));
    const PushSettings& push = PushSettings::Instance();
    EXPECT_EQ(push.GCMSenderID, "");
    EXPECT_EQ(push.AppCodeDevelopment, "");
    for (const std::string& key : push.ApiKeys) EXPECT_TRUE(key.empty() || key == "-") << key;
    EXPECT_FALSE(push.AppCodeServiceEnabled);
    EXPECT_TRUE(push.ApiKeyServiceEnabled);
    for (const std::string& key : AnalyticsSettings::Instance().ApplicationKeys)
        EXPECT_TRUE(key.empty() || key == "-") << key;
    const ServiceSettings& services = ServiceSettings::Instance();
    EXPECT_EQ(services.AttributionDevKey, "");
    EXPECT_EQ(services.VideoAdsGameId, "");
    EXPECT_EQ(services.VideoAdsPlacement, "rewardedVideo");
    // No outside service asked by default: no avatar picture, no geolocation lookup.
    EXPECT_EQ(services.AvatarServiceUrl, "");
    EXPECT_EQ(services.GeolocationUrl, "");
    // Built from the running application's identifier, so the expectation holds whatever that
    // identifier is.
    EXPECT_EQ(services.RateAppStoreLink.ActiveStoreText(),
              "market://details?id=" + engine::Device::ApplicationIdentifier());
    EXPECT_EQ(GooglePlayServicesManager::Achievements().IncreaseYourPower,
              "achievement_increase_your_power");
}

TEST_F(ServiceSettingsTest, AMissingOrBrokenAssetGivesTheDefaultsAndAWrongMemberKeepsItsOwn) {
    // Nothing writes this file. The load must still leave a usable instance, with the defaults ""
    // and "-" in the members read below.
    PushSettings::LoadInstance(folder / "none.json");
    EXPECT_EQ(PushSettings::Instance().GCMSenderID, "");
    EXPECT_EQ(PushSettings::Instance().AppCodeRegionalProduction, "-");
    EXPECT_TRUE(log.Contains("No settings asset at"));

    // The array is never closed, so the text cannot be parsed; it is reported with the same words
    // as a text that is no object.
    ServiceSettings::LoadInstance(Write("broken.json", "[1, 2"));
    EXPECT_EQ(ServiceSettings::Instance().VideoAdsPlacement, "rewardedVideo");
    EXPECT_TRUE(log.Contains("is not a JSON object"));

    // Good and bad members share one asset to show that a bad one falls back alone. The number
    // 1234567 leaves VideoAdsGameId at "", and the plain text given for UpdateStoreLink leaves its
    // default store link, while the members around them are still read.
    ServiceSettings::LoadInstance(
        Write("own.json", R"({"AttributionDevKey": "devKey22LettersDigits",
        "VideoAdsGameId": 1234567, "RateAppStoreLink": {"defaultText": "https://store.example/zolt"},
        "UpdateStoreLink": "https://nowhere", "OtherPlatformAppId": "987654321",
        "QenForumUrl": {"defaultText": "https://forum.example", "NaverText": "https://cafe.example"},
        "SupportEmail": "help@example.com"})"));
    // Taken after the last load, so the checks below read the values of own.json.
    const ServiceSettings& services = ServiceSettings::Instance();
    EXPECT_EQ(services.AttributionDevKey, "devKey22LettersDigits");
    EXPECT_EQ(services.VideoAdsGameId, "");
    EXPECT_EQ(services.RateAppStoreLink.ActiveStoreText(), "https://store.example/zolt");
    EXPECT_EQ(services.UpdateStoreLink.ActiveStoreText(),
              "market://details?id=" + engine::Device::ApplicationIdentifier());
    EXPECT_EQ(services.OtherPlatformAppId, "987654321");
    EXPECT_EQ(services.QenForumUrl.NaverText, "https://cafe.example");
    // NaverText is read and kept, but the active text here is the default one.
    EXPECT_EQ(services.QenForumUrl.ActiveStoreText(), "https://forum.example");
    EXPECT_EQ(services.QenWebsiteUrl.ActiveStoreText(), "");  // not set: nothing to open
    EXPECT_EQ(services.SupportEmail, "help@example.com");
    EXPECT_TRUE(log.Contains("Setting 'VideoAdsGameId' of 'serviceSettings' is not a text"));
    EXPECT_TRUE(log.Contains("Setting 'UpdateStoreLink' of 'serviceSettings' is not an object"));
    // The key itself never reaches the log.
    EXPECT_FALSE(log.Contains("devKey22LettersDigits"));
}

TEST_F(ServiceSettingsTest, TheOperatorsCatalogueReplacesTheNamedIdsOnly) {
    // The file is laid over the built-in ids at three depths. ExperiencedHero is replaced;
    // Researches is a number and keeps its default; TotalTroopsKilled is not named and keeps its
    // own too. Quests is a text instead of an object, so the whole group stays as built in.
    GooglePlayServicesManager::LoadInstance(Write("ids.json", R"({
        "Achievements": {"ExperiencedHero": "CgkI0000000000000A", "Researches": 7},
        "Leaderboards": {"TotalMonstersKilled": "CgkI0000000000000B"}, "Quests": "none"})"));
    EXPECT_EQ(GooglePlayServicesManager::Achievements().ExperiencedHero, "CgkI0000000000000A");
    EXPECT_EQ(GooglePlayServicesManager::Achievements().Researches, "achievement_researches");
    EXPECT_EQ(GooglePlayServicesManager::Leaderboards().TotalMonstersKilled, "CgkI0000000000000B");
    EXPECT_EQ(GooglePlayServicesManager::Leaderboards().TotalTroopsKilled,
              "leaderboard_total_troops_killed");
    EXPECT_EQ(GooglePlayServicesManager::Quests().MonstersKilled100, "quest_monsters_killed_100");
    EXPECT_TRUE(log.Contains("Setting 'Quests' of 'googlePlayServices' is not an object"));
}

}  // namespace
}  // namespace zolt::test
