// The value-player score of the first day, the retention days, the start-up identification and
// the named events, on the attribution stand-in.
#include "services/AppsFlyerManager.h"

#include "city/BuildingFactory.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/sdk/AdvertisingId.h"
#include "engine/sdk/Attribution.h"
#include "services/PushSettings.h"
#include "services/ServiceSettings.h"
#include "services/support/ServicesFixture.h"
#include "session/QenEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Preferences;
using engine::sdk::Attribution;
using Name = AppsFlyerEvent::EventName;

// Puts each test on the same start: no configured events, no player, not the first day, a zero
// threshold and a production build. That state lives in singletons and static fields, so it is
// cleared both before and after a test, or one test's score setup would leak into the next.
class AppsFlyerManagerTest : public ServicesTest {
protected:
    AppsFlyerManagerTest() {
        Clear();
        QenEnvironment::SetIsProductionBuild(true);
    }
    // Everything a test may have changed process-wide goes back here, including the settings that
    // only the start-up test fills in.
    ~AppsFlyerManagerTest() override {
        Clear();
        QenEnvironment::SetIsProductionBuild(production);
        engine::sdk::AdvertisingId::Reset();
        ServiceSettings::Instance() = ServiceSettings();
        PushSettings::Instance() = PushSettings();
    }
    static void Clear() {
        Game& game = Game::Instance();
        game.AppsFlyerEvents.clear();
        game.User = nullptr;
        game.IsDay0 = false;
        AppsFlyerManager::ThresholdValue = 0;
    }
    // Each call appends one event but overwrites the single threshold, so a test that configures
    // two events passes the same threshold twice.
    static void Configure(Name name, int count, int points, int threshold) {
        Game::Instance().AppsFlyerEvents.push_back(
            std::make_shared<AppsFlyerEvent>(name, count, points));
        AppsFlyerManager::ThresholdValue = threshold;
    }
    // Keeps only the rich events, in the order they were sent; identification calls such as Init
    // are left out.
    static std::vector<std::string> Sent() {
        std::vector<std::string> names;
        for (const auto& call : Attribution::Calls())
            if (call.method == "TrackRichEvent") names.push_back(call.name);
        return names;
    }
    // A player whose account was made `age` seconds before the engine clock's now.
    static void MakeAccount(std::int64_t age) {
        auto user = std::make_shared<User>(engine::Json::Object());
        // The age is taken back from the engine clock, so an age of 3600 gives an account made
        // exactly one hour before the current frame's time.
        user->SetCreatedAt(Utils::UtcNow() - std::chrono::seconds(age));
        Game::Instance().User = std::move(user);
    }
    // The calls to the service as "method name", the events' values left out.
    static std::vector<std::string> CallLines() {
        // A call without a name still gets the separating space, which is why the expected lists
        // hold "LoadConversionData " with a trailing blank.
        std::vector<std::string> lines;
        for (const auto& call : Attribution::Calls())
            lines.push_back(call.method + " " + call.name);
        return lines;
    }

    // This initialiser runs before the constructor's body, so it holds the build flag as it was
    // before the fixture forces production.
    const bool production = QenEnvironment::IsProductionBuild();
};

TEST_F(AppsFlyerManagerTest, AnActionScoresOnceItsCountIsReached) {
    // Three reads are worth 10 points against a threshold of 25: the first two calls only raise
    // the stored count, and the third adds the points.
    Configure(Name::readReport, 3, 10, 25);
    Game::Instance().IsDay0 = true;
    for (int read = 1; read <= 2; ++read) {
        AppsFlyerManager::TrackEvent(Name::readReport);
        EXPECT_EQ(Preferences::GetInt("readReport"), read);
        EXPECT_FALSE(Preferences::HasKey("ValuePlayer"));
    }
    AppsFlyerManager::TrackEvent(Name::readReport);
    EXPECT_EQ(Preferences::GetInt("readReport"), 3);
    EXPECT_EQ(Preferences::GetInt("ValuePlayer"), 10);
    AppsFlyerManager::TrackEvent(Name::readReport);  // scored already
    EXPECT_EQ(Preferences::GetInt("readReport"), 3);
    EXPECT_EQ(Preferences::GetInt("ValuePlayer"), 10);
    // 10 points stay below 25, so the score is kept on the device and no event goes out.
    EXPECT_TRUE(Sent().empty());

    AppsFlyerManager::TrackEvent(Name::helpAll);  // not configured
    EXPECT_FALSE(Preferences::HasKey("helpAll"));
}

TEST_F(AppsFlyerManagerTest, ReachingTheThresholdSendsValuePlayerOnce) {
    // One help request gives 20 points and the second train start gives 10, so the score reaches
    // 30 exactly on the last action.
    Configure(Name::requestHelp, 1, 20, 30);
    Configure(Name::startTrain, 2, 10, 30);
    Game::Instance().IsDay0 = true;
    AppsFlyerManager::TrackEvent(Name::requestHelp);
    EXPECT_EQ(Preferences::GetInt("requestHelp"), 1);
    EXPECT_EQ(Preferences::GetInt("ValuePlayer"), 20);
    // The first start only counts 1 of 2 and leaves the score at 20; the second brings the 10
    // points and the event.
    AppsFlyerManager::TrackEvent(Name::startTrain);
    AppsFlyerManager::TrackEvent(Name::startTrain);
    EXPECT_EQ(Preferences::GetInt("ValuePlayer"), 30);
    ASSERT_EQ(Sent(), std::vector<std::string>{"ValuePlayer"});
    const auto values = Attribution::Calls().back().values;
    // Besides the points, the event carries a count for each scored action under a numeric key:
    // two train starts under "3" and one help request under "8".
    EXPECT_EQ(values, (engine::sdk::TextValues{{"3", "2"}, {"8", "1"}, {"Points", "30"}}));

    // The score has reached the threshold: nothing counts any more.
    Preferences::DeleteKey("startTrain");
    // With its counter deleted, the action's own count can no longer be what stops it; only the
    // score of 30 can.
    AppsFlyerManager::TrackEvent(Name::startTrain);
    EXPECT_FALSE(Preferences::HasKey("startTrain"));
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Preferences::GetInt("ValuePlayer"), 30);
}

TEST_F(AppsFlyerManagerTest, ADevelopmentBuildAddsTheTimesToValuePlayer) {
    QenEnvironment::SetIsProductionBuild(false);
    MakeAccount(3600);
    // A single read is worth the whole threshold, so one call is enough to send the event.
    Configure(Name::readReport, 1, 25, 25);
    Game::Instance().IsDay0 = true;
    AppsFlyerManager::TrackEvent(Name::readReport);
    ASSERT_EQ(Sent(), std::vector<std::string>{"ValuePlayer"});
    const auto values = Attribution::Calls().back().values;
    // The event carries whole seconds, so the expected time is floored the same way. The account
    // was dated from UtcNow and is compared with ServerNow, so the two must agree to the second
    // here.
    const auto now =
        std::chrono::floor<std::chrono::seconds>(Utils::ServerNow().time_since_epoch());
    EXPECT_EQ(values, (engine::sdk::TextValues{{"5", "1"},
                                               {"CreatedAt", std::to_string(now.count() - 3600)},
                                               {"EventTime", std::to_string(now.count())},
                                               {"Points", "25"}}));
}

TEST_F(AppsFlyerManagerTest, NothingCountsAfterTheFirstDayOrWithoutAThreshold) {
    Configure(Name::requestHelp, 1, 20, 30);
    AppsFlyerManager::TrackEvent(Name::requestHelp);  // not day 0
    Game::Instance().IsDay0 = true;
    // The event stays configured and it is day 0 now, so the zero threshold alone keeps the action
    // from being counted.
    AppsFlyerManager::ThresholdValue = 0;
    AppsFlyerManager::TrackEvent(Name::requestHelp);
    EXPECT_FALSE(Preferences::HasKey("requestHelp"));
    EXPECT_FALSE(Preferences::HasKey("ValuePlayer"));
}

TEST_F(AppsFlyerManagerTest, RetentionDaysAreSentOncePerDevice) {
    constexpr std::int64_t kDay = 86400;
    struct Case {
        std::int64_t age;
        bool day0;
        std::vector<std::string> sent;
    };
    // The rows share one device's preferences, so their order matters: 4 * kDay is silent only
    // because an earlier row stored Day3. An age of 86399 seconds is still day 0, while 86400 is
    // Day1. Day7 after Day14 shows that each day is remembered on its own.
    const Case cases[] = {
        {kDay - 1, true, {}},
        {kDay, false, {"Day1"}},
        {3 * kDay + 5 * 3600, false, {"Day3"}},
        {3 * kDay + 6 * 3600, false, {}},  // the same day again
        {2 * kDay + 1, false, {}},
        {4 * kDay, false, {}},  // Day3 was sent already
        {15 * kDay, false, {"Day14"}},
        {7 * kDay, false, {"Day7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        // Only the recorded calls are dropped between rows; the stored day keys must survive, as
        // they are what prevents a second report.
        Attribution::Reset();
        MakeAccount(c.age);
        AppsFlyerManager::CheckDay();
        EXPECT_EQ(Game::Instance().IsDay0, c.day0);
        EXPECT_EQ(Sent(), c.sent);
    }
    // The key of a sent day holds the day's number.
    EXPECT_EQ(Preferences::GetInt("Day14"), 14);
    EXPECT_EQ(Preferences::GetInt("Day3"), 3);

    // A fresh device still sends Day3 on the last second of the fourth day.
    Preferences::DeleteKey("Day3");
    Attribution::Reset();
    // The same age sent nothing in the table, so the deleted key makes the whole difference.
    MakeAccount(4 * kDay);
    AppsFlyerManager::CheckDay();
    EXPECT_EQ(Sent(), std::vector<std::string>{"Day3"});
}

TEST_F(AppsFlyerManagerTest, StartUpIdentifiesThePlayerOnceTheFirstPlayerRecordIsRead) {
    ServiceSettings::Instance().AttributionDevKey = "devKeyOfTheTest";
    PushSettings::Instance().GCMSenderID = "000000000042";
    struct Case {
        bool development;
        bool limited;
        std::vector<std::string> calls;
    };
    const std::string app = engine::Device::ApplicationIdentifier();
    // The two rows flip both flags together: a development build adds SetIsDebug right after Init,
    // and limited ad tracking drops SetDeviceId. The other calls keep their order.
    const Case cases[] = {
        {false,
         false,
         {"SetCustomerUserId 1048213", "Init devKeyOfTheTest", "SetAppId " + app,
          "SetDeviceId ad-id", "SetPushProjectNumber 000000000042", "LoadConversionData ",
          "TrackRichEvent opens"}},
        {true,
         true,
         {"SetCustomerUserId 1048213", "Init devKeyOfTheTest", "SetIsDebug true", "SetAppId " + app,
          "SetPushProjectNumber 000000000042", "LoadConversionData ", "TrackRichEvent opens"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.development);
        Attribution::Reset();
        // The player of the previous row has to go first, or the new manager would identify it at
        // once and the check for no calls would fail.
        Game::Instance().User = nullptr;
        QenEnvironment::SetIsProductionBuild(!c.development);
        engine::sdk::AdvertisingId::Script("ad-id", c.limited);
        engine::GameObject& object = MakeObject("Managers");
        object.AddComponent<AppsFlyerManager>();
        Step(3);
        EXPECT_TRUE(Attribution::Calls().empty());  // no player record yet
        Game::Instance().User =
            std::make_shared<User>(engine::Json::Parse(R"({"id": 1048213})").value);
        // One frame after the record appears is enough for the whole sequence, from the customer
        // id to the app open.
        Step();
        EXPECT_EQ(CallLines(), c.calls);
        Step(3);
        EXPECT_EQ(CallLines().size(), c.calls.size());  // once per start
        // The manager is removed at once, so the next row's calls come from its own manager alone.
        engine::Object::DestroyImmediate(&object);
    }
}

TEST_F(AppsFlyerManagerTest, SingleActionsSendTheirNamedEvents) {
    AppsFlyerManager::TrackOnboardingCompleted("onboardingCompleted");
    AppsFlyerManager::TrackJoinAlliance("KNG");
    AppsFlyerManager::TrackTrainTroops(2, 3, 150);
    AppsFlyerManager::TrackCastleLevelUp(7);
    AppsFlyerManager::TrackConsumeCoupon();
    // This list is unfiltered, so the indexes below match the order of the five actions only as
    // long as each records exactly one call.
    const auto calls = Attribution::Calls();
    ASSERT_EQ(Sent(),
              (std::vector<std::string>{"onboardingCompleted", "joinAlliance", "trainTroops",
                                        "castleLevelUp", "trainConsumeCoupon"}));
    EXPECT_EQ(calls[1].values, (engine::sdk::TextValues{{"Alliance ID/Acronym", "KNG"}}));
    EXPECT_EQ(calls[2].values,
              (engine::sdk::TextValues{{"Tier", "2"}, {"Type", "3"}, {"Amount", "150"}}));
    EXPECT_EQ(calls[3].values, (engine::sdk::TextValues{{"Level", "7"}}));
    EXPECT_TRUE(calls[4].values.empty());
}

TEST_F(AppsFlyerManagerTest, TheCastleIsReportedOncePerNewLevelOnThisDevice) {
    // The city's tiles are static, so they are copied here and put back before the expectations.
    const auto saved = GameManager::cityTiles;
    GameManager::cityTiles.assign(2, nullptr);
    auto castle = BuildingFactory::make(1, 0);
    auto farm = BuildingFactory::make(6, 1);
    // The first 3 is reported, the repeated 3 is not, and 4 is reported again, which makes two
    // events from three finished castles.
    for (const int level : {3, 3, 4}) {
        castle->SetLevel(level);
        GameManager::SetBuildingTile(castle, 0, /*isFinished=*/true, /*force=*/false);
    }
    // Level 9 is above the castle's 4, so a farm mistaken for the castle would send a third event
    // and store 9.
    farm->SetLevel(9);
    GameManager::SetBuildingTile(farm, 1, /*isFinished=*/true, /*force=*/false);
    GameManager::cityTiles = saved;
    EXPECT_EQ(Sent(), (std::vector<std::string>{"castleLevelUp", "castleLevelUp"}));
    EXPECT_EQ(Attribution::Calls().back().values, (engine::sdk::TextValues{{"Level", "4"}}));
    EXPECT_EQ(Preferences::GetInt("lastLevelUpCastle"), 4);
}

}  // namespace
}  // namespace zolt::test
