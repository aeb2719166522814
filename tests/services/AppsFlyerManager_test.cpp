// The value-player score of the first day and the retention days, on the attribution stand-in.
#include "services/AppsFlyerManager.h"

#include "core/Game.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/Preferences.h"
#include "engine/sdk/Attribution.h"
#include "services/support/ServicesFixture.h"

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

class AppsFlyerManagerTest : public ServicesTest {
protected:
    AppsFlyerManagerTest() { Clear(); }
    ~AppsFlyerManagerTest() override { Clear(); }
    static void Clear() {
        Game& game = Game::Instance();
        game.AppsFlyerEvents.clear();
        game.User = nullptr;
        game.IsDay0 = false;
        AppsFlyerManager::ThresholdValue = 0;
    }
    static void Configure(Name name, int count, int points, int threshold) {
        Game::Instance().AppsFlyerEvents.push_back(
            std::make_shared<AppsFlyerEvent>(name, count, points));
        AppsFlyerManager::ThresholdValue = threshold;
    }
    static std::vector<std::string> Sent() {
        std::vector<std::string> names;
        for (const auto& call : Attribution::Calls())
            if (call.method == "TrackRichEvent") names.push_back(call.name);
        return names;
    }
    // A player whose account was made `age` seconds before the engine clock's now.
    static void MakeAccount(std::int64_t age) {
        auto user = std::make_shared<User>(engine::Json::Object());
        user->SetCreatedAt(Utils::UtcNow() - std::chrono::seconds(age));
        Game::Instance().User = std::move(user);
    }
};

TEST_F(AppsFlyerManagerTest, AnActionScoresOnceItsCountIsReached) {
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
    EXPECT_TRUE(Sent().empty());

    AppsFlyerManager::TrackEvent(Name::helpAll);  // not configured
    EXPECT_FALSE(Preferences::HasKey("helpAll"));
}

TEST_F(AppsFlyerManagerTest, ReachingTheThresholdSendsValuePlayerOnce) {
    Configure(Name::requestHelp, 1, 20, 30);
    Configure(Name::startTrain, 2, 10, 30);
    Game::Instance().IsDay0 = true;
    AppsFlyerManager::TrackEvent(Name::requestHelp);
    EXPECT_EQ(Preferences::GetInt("requestHelp"), 1);
    EXPECT_EQ(Preferences::GetInt("ValuePlayer"), 20);
    AppsFlyerManager::TrackEvent(Name::startTrain);
    AppsFlyerManager::TrackEvent(Name::startTrain);
    EXPECT_EQ(Preferences::GetInt("ValuePlayer"), 30);
    ASSERT_EQ(Sent(), std::vector<std::string>{"ValuePlayer"});
    const auto values = Attribution::Calls().back().values;
    EXPECT_EQ(values, (engine::sdk::TextValues{{"3", "2"}, {"8", "1"}, {"Points", "30"}}));

    // The score has reached the threshold: nothing counts any more.
    Preferences::DeleteKey("startTrain");
    AppsFlyerManager::TrackEvent(Name::startTrain);
    EXPECT_FALSE(Preferences::HasKey("startTrain"));
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(AppsFlyerManagerTest, NothingCountsAfterTheFirstDayOrWithoutAThreshold) {
    Configure(Name::requestHelp, 1, 20, 30);
    AppsFlyerManager::TrackEvent(Name::requestHelp);  // not day 0
    Game::Instance().IsDay0 = true;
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
        Attribution::Reset();
        MakeAccount(c.age);
        AppsFlyerManager::CheckDay();
        EXPECT_EQ(Game::Instance().IsDay0, c.day0);
        EXPECT_EQ(Sent(), c.sent);
    }
    EXPECT_EQ(Preferences::GetInt("Day14"), 14);
    EXPECT_EQ(Preferences::GetInt("Day3"), 3);

    // A fresh device still sends Day3 on the last second of the fourth day.
    Preferences::DeleteKey("Day3");
    Attribution::Reset();
    MakeAccount(4 * kDay);
    AppsFlyerManager::CheckDay();
    EXPECT_EQ(Sent(), std::vector<std::string>{"Day3"});
}

}  // namespace
}  // namespace zolt::test
