// The city's timer refreshes on a clock that moves between two reads, as the shipped client's
// real clock does, against the real Pomelo test server: a record built from "time_left" 1 reads 1
// in the frame its push arrives, so a construction refresh with a second left (or with no
// "time_left") keeps the building details window open while one with 0 closes it, and research,
// training and healing refreshes with a second left keep their queue busy, its idle row away and
// the window where it is.
#include "city/HealTroopsTimer.h"
#include "city/ResearchTimer.h"
#include "city/TrainTroopsTimer.h"
#include "city/UpgradeBuildingTimer.h"
#include "city/support/CityFixture.h"
#include "core/support/GameServerFixture.h"
#include "engine/RecordField.h"
#include "ui/UIQueue.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace zolt::test {
namespace {

class RunningClockPomeloServer : public GameServerTest {
protected:
    RunningClockPomeloServer() { testClock = TestClock::Moving; }
    void ClearFeature() override {
        ClearCityState();
        Game& game = Game::Instance();
        game.ResearchTimer = nullptr;
        game.TrainTimer = nullptr;
        GameManager::isResearchInProgress = false;
        GameManager::isTrainingTroopsInProgress = false;
        GameManager::isHealingTroopsInProgress = false;
    }

    static UIWindows& Windows() { return *UIHooks::Hub()->uiWindows; }
    static UIQueue& Queue() { return *UIHooks::Hub()->uiScripts->uiQueue; }
    static bool DetailsShown() { return Windows().buildingDetails->gameObject().activeSelf(); }

    // The server's player in the city view, the blocker gone.
    void Enter() {
        Connect();
        if (HasFatalFailure()) return;
        app->Step(2);
        ShowCityView();
        app->RunFor(1.1);
    }
    // The building details window on the castle, as a tap on it opens it.
    void OpenDetails() {
        GameManager::activeTileId = 0;
        if (!DetailsShown()) UIWindow::Show(Windows().buildingDetails.get(), true);
        app->Step(2);
        ASSERT_TRUE(DetailsShown());
    }
    // The server pushes `message` on `route` through its test route `handler`; frames run until
    // `arrived` holds, and no more: the test route's reply comes on the I/O thread, so the push is
    // read in the frame it arrived in, whether the reply came before it or after.
    void PushUntil(std::string_view handler, std::string_view route, std::string_view message,
                   const std::function<bool()>& arrived) {
        struct Reply {
            std::mutex mutex;
            std::condition_variable came;
            std::optional<engine::Json> body;
        };
        auto reply = std::make_shared<Reply>();
        client->request(
            fmt::format("city.testHandler.{}", handler),
            ParseJson(fmt::format(R"({{"route": "{}", "message": {}}})", route, message)),
            [reply](engine::Json r) {
                std::lock_guard lock(reply->mutex);
                reply->body = std::move(r);
                reply->came.notify_all();
            },
            Dispatch::IoThread);
        ASSERT_TRUE(Until(arrived)) << route << " " << message;
        std::unique_lock lock(reply->mutex);
        ASSERT_TRUE(reply->came.wait_for(lock, std::chrono::seconds(15),
                                         [&] { return reply->body.has_value(); }))
            << route;
        ASSERT_EQ(GetField<int>(*reply->body, "code"), 200) << reply->body->Write();
    }
    // The frames in which the push's window work runs: the hub's tasks, one a frame, then two
    // more; a fraction of a second, well inside the second the timer has left.
    void Settle() {
        ASSERT_TRUE(Until([] { return GameManager::TaskQueue().Count() == 0; }));
        app->Step(2);
    }
};

TEST_F(RunningClockPomeloServer, AConstructionRefreshClosesTheWindowsOnlyAtNoTimeLeft) {
    Enter();
    if (HasFatalFailure()) return;
    const auto castle = game.BuildingTimers.at(1);
    ASSERT_NE(castle, nullptr);
    const struct {
        const char* message;
        std::int32_t realTime, left;
        bool open;
    } cases[] = {
        {R"({"real_time": 700})", 700, 1, true},  // no "time_left": a second left
        {R"({"time_left": 1, "real_time": 701})", 701, 1, true},
        {R"({"time_left": 0, "real_time": 702})", 702, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        OpenDetails();
        PushUntil("constructionPush", "onRefreshUpgradeTimer", c.message,
                  [&] { return castle->RealTime() == c.realTime; });
        EXPECT_EQ(castle->TimeLeft(), c.left);
        Settle();
        EXPECT_EQ(DetailsShown(), c.open);
    }
}

TEST_F(RunningClockPomeloServer, RefreshesWithASecondLeftKeepTheQueuesBusy) {
    Enter();
    if (HasFatalFailure()) return;
    // A research under way: its first refresh installs it and goes back to the root window.
    PushUntil("researchPush", "onRefreshResearchTimer",
              R"({"time_left": 60, "real_time": 90, "type": 1, "level": 1})",
              [&] { return game.ResearchTimer != nullptr; });
    Settle();
    const auto research = game.ResearchTimer;
    ASSERT_TRUE(GameManager::isResearchInProgress);

    OpenDetails();
    PushUntil("researchPush", "onRefreshResearchTimer",
              R"({"time_left": 1, "real_time": 91, "type": 1, "level": 1})",
              [&] { return research->RealTime() == 91; });
    EXPECT_EQ(game.ResearchTimer, research);
    EXPECT_EQ(research->TimeLeft(), 1);
    EXPECT_TRUE(GameManager::isResearchInProgress);
    Settle();
    EXPECT_TRUE(DetailsShown());
    EXPECT_EQ(Queue().Child(UIQueue::kResearchRow), nullptr);

    // A batch under way, installed the same way.
    PushUntil("trainPush", "onRefreshTrainTimer",
              R"({"time_left": 20, "real_time": 24, "type": 1, "tier": 1, "amount": 2})",
              [&] { return game.TrainTimer != nullptr; });
    Settle();
    const auto batch = game.TrainTimer;
    ASSERT_TRUE(GameManager::isTrainingTroopsInProgress);

    OpenDetails();
    PushUntil("trainPush", "onRefreshTrainTimer",
              R"({"time_left": 1, "real_time": 25, "type": 1, "tier": 1, "amount": 2})",
              [&] { return batch->RealTime() == 25; });
    EXPECT_EQ(game.TrainTimer, batch);
    EXPECT_EQ(batch->TimeLeft(), 1);
    EXPECT_TRUE(GameManager::isTrainingTroopsInProgress);
    Settle();
    EXPECT_TRUE(DetailsShown());
    EXPECT_EQ(Queue().Child(UIQueue::kTrainRow), nullptr);
    EXPECT_TRUE(HasQueueBar(batch.get()));

    // The login's heal, refreshed.
    ASSERT_TRUE(GameManager::isHealingTroopsInProgress);
    OpenDetails();
    PushUntil("healPush", "onRefreshHealTroopsTimer",
              R"({"time_left": 1, "real_time": 901, "amount": 350})",
              [&] { return game.HealTimer && game.HealTimer->RealTime() == 901; });
    EXPECT_EQ(game.HealTimer->TimeLeft(), 1);
    EXPECT_TRUE(GameManager::isHealingTroopsInProgress);
    Settle();
    EXPECT_TRUE(DetailsShown());
}

}  // namespace
}  // namespace zolt::test
