// The hub's push handlers against the real Pomelo test server (tests/server): with the top bar
// shown, a burst of 500 game pushes in one second (gold, resources, power, help requests) leaves
// the model, the top bar and the last raised events on the last value of each, with nothing lost,
// also when the main thread is busy for the whole burst and the bounded task queue overflows; and
// while an init data waits for the clock query, the pushes after it wait too and land after it.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/Resource.h"
#include "core/UIPowerDisplay.h"
#include "core/UIResources.h"
#include "core/support/HubServerFixture.h"
#include "core/support/PushFixture.h"
#include "data/NTPTime.h"
#include "data/Utils.h"
#include "engine/RecordField.h"
#include "engine/support/TempFolder.h"
#include "engine/widgets/Label.h"
#include "services/GameScene.h"
#include "session/PomeloClient.h"
#include "session/PomeloManager.h"
#include "session/RequestManager.h"
#include "support/EngineFixture.h"
#include "support/PomeloServer.h"
#include "support/StepUntil.h"
#include "ui/UIComponents.h"

#include <gtest/gtest.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <thread>

namespace zolt::test {
namespace {

using engine::Json;

constexpr int kPushes = 500;
const std::vector<std::string_view> kRoutes = {"onRefreshGold", "onRefreshResources",
                                               "onRefreshPower", "onHelpRequest"};

// What the burst's last push of each route carries (tests/server/README.md, "Game pushes").
struct Expected {
    std::uint32_t gold = 0;
    std::uint32_t power = 0;
    std::uint64_t resourceValue = 0;
    std::map<int, int> helpsReceived;  // member to the last "helps_received"
};

Expected LastValues() {
    Expected e;
    int help = 0;
    for (int i = 0; i < kPushes; ++i) {
        const int value = i + 1;
        switch (i % 4) {
            case 0:
                e.gold = 1000 + value;
                break;
            case 1:
                e.resourceValue = value;
                break;
            case 2:
                e.power = 2000 + value;
                break;
            default:
                e.helpsReceived[100 + help % 10] = help;
                ++help;
                break;
        }
    }
    return e;
}

class PushesPomeloServer : public HubServerTest {
protected:
    void SetUp() override {
        HubServerTest::SetUp();
        if (HasFatalFailure()) return;
        // The top bar: the resources widget and the power figure, shown.
        engine::GameObject& bar = engine::GameObject::Create("TopBar");
        resources = bar.AddComponent<UIResources>();
        power = bar.AddComponent<UIPowerDisplay>();
        bar.SetActive(false);
        power->powerAmountLabel = bar.AddChild("Power").AddComponent<engine::widgets::Label>();
        bar.SetActive(true);
        GameManager::UpdateGoldAmount.Add(
            Delegate<std::uint32_t>::From([this](std::uint32_t gold) { lastGold = gold; }));

        Game::Instance().User = std::make_shared<User>(ParseJson(R"({"id": 1, "power": 5})"));
    }
    // The connection with, on the I/O thread, a count of the pushes as they arrive.
    void Connect() {
        PomeloClient::Options options;
        options.dispatch = Dispatch::IoThread;
        HubServerTest::Connect(options);
        if (HasFatalFailure()) return;
        for (std::string_view route : kRoutes)
            client->on(
                std::string(route), [this](const Json&) { ++arrived; }, Dispatch::IoThread);
    }

    void SendBurst(int durationMs) {
        Json body =
            ParseJson(fmt::format(R"({{"count": {}, "durationMs": {}}})", kPushes, durationMs));
        client->request("connector.testHandler.gamePushes", body,
                        [this](Json reply) { replyCode = GetField<std::int32_t>(reply, "code"); });
    }

    void ExpectTheLastValues() {
        const Expected e = LastValues();
        const Game& game = Game::Instance();
        EXPECT_EQ(game.GoldAmount, e.gold);
        EXPECT_EQ(lastGold, e.gold);
        EXPECT_EQ(game.User->Power(), e.power);
        EXPECT_EQ(power->powerAmountLabel->text(), Utils::FormatNumber(e.power));
        for (int type = 1; type <= 5; ++type) {
            const auto resource = game.getResource(type);
            ASSERT_NE(resource, nullptr) << type;
            EXPECT_EQ(resource->Amount(), type * 10000u + e.resourceValue) << type;
        }
        std::map<int, int> help;
        for (const Json& entry : game.getHelpRequests().Elements())
            help[GetField<std::int32_t>(entry, "userId")] =
                GetField<std::int32_t>(entry, "helps_received");
        EXPECT_EQ(help, e.helpsReceived);
        EXPECT_EQ(game.getHelpRequests().Size(), e.helpsReceived.size());  // one per member
        EXPECT_TRUE(hub->uiComponents->helpAllButton->activeSelf());
    }

    // The last push of the burst (a help request) handled and every window task run.
    bool Settled() {
        const Expected e = LastValues();
        const Json* last = nullptr;
        for (const Json& entry : Game::Instance().getHelpRequests().Elements())
            if (GetField<std::int32_t>(entry, "userId") == 104) last = &entry;
        return last && GetField<std::int32_t>(*last, "helps_received") == e.helpsReceived.at(104) &&
               Game::Instance().GoldAmount == e.gold && lastGold == e.gold &&
               GameManager::TaskQueue().Count() == 0 && hub->pendingResources_.empty();
    }

    // Frames for `span` of real time (the clock query runs in real time).
    void RunForReal(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            app->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    UIResources* resources = nullptr;
    UIPowerDisplay* power = nullptr;
    std::atomic<int> arrived{0};
    std::atomic<int> replyCode{-1};
    std::uint32_t lastGold = 0;
    engine::LogCapture log;
};

TEST_F(PushesPomeloServer, ABurstWhileTheFramesRunEndsOnTheLastValues) {
    Connect();
    SendBurst(1000);
    ASSERT_TRUE(StepUntil(
        app->app(), [&] { return arrived.load() == kPushes && Settled(); }, 30));
    EXPECT_EQ(replyCode.load(), 200);
    ExpectTheLastValues();
}

TEST_F(PushesPomeloServer, ABurstWhileTheMainThreadIsBusyOverflowsTheQueueAndLosesNothing) {
    Connect();
    SendBurst(1000);
    // No frame runs until the whole burst has arrived: its 500 handlers run in one frame's
    // drain, and their window tasks overflow the queue of 100.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (arrived.load() < kPushes && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(arrived.load(), kPushes);
    app->Step();
    EXPECT_GE(GameManager::TaskQueue().Count(), GameManager::TaskQueue().limit() - 1);
    EXPECT_GE(log.Count("the task queue was full"), 1u);
    EXPECT_EQ(Game::Instance().GoldAmount, LastValues().gold);  // the model, in that frame
    ASSERT_TRUE(StepUntil(
        app->app(), [&] { return Settled(); }, 30));
    ExpectTheLastValues();
}

// The game scene's clock query asks a loopback port that never answers, so it waits its whole
// time-out (real time) and the init data waits with it.
class InitDataPomeloServer : public PushesPomeloServer {
protected:
    void SetUp() override {
        NTPSettings ntp;
        ntp.servers = {"127.0.0.1"};
        ntp.port = silent.local_endpoint().port();
        ntp.timeout = std::chrono::milliseconds(1500);
        NTPTime::Configure(ntp);
        PushesPomeloServer::SetUp();
    }
    void TearDown() override {
        PushesPomeloServer::TearDown();
        NTPSettings ntp;  // back to what every test program uses (tests/support/TestMain.cpp)
        ntp.servers = {"127.0.0.1"};
        ntp.port = 9;
        ntp.timeout = std::chrono::milliseconds(20);
        NTPTime::Configure(ntp);
    }

    // Connected, the login data arrives and waits for the clock; then gold pushes 1001 to 1004
    // arrive and are handed to the main thread.
    void InitDataThenGoldPushes() {
        Connect();
        Game::Instance().isDailyBonusAvailable = false;
        session->InitData.Set(SharedJson(
            R"({"player": {"gold": {"amount": 5}, "dailyBonus": {"available": true}}})"));
        ASSERT_TRUE(StepUntil(
            app->app(), [&] { return log.Count("GameManager: init data received") == 1; }, 10));
        ASSERT_TRUE(RequestManager::Instance().IsHolding());
        client->request("connector.testHandler.gamePushes",
                        ParseJson(R"({"count": 4, "routes": ["onRefreshGold"]})"),
                        [this](Json reply) { replyCode = GetField<std::int32_t>(reply, "code"); });
        ASSERT_TRUE(StepUntil(
            app->app(), [&] { return arrived.load() == 4 && replyCode.load() == 200; }, 10));
        app->Step(3);
    }

    boost::asio::io_context io;
    boost::asio::ip::udp::socket silent{io, {boost::asio::ip::make_address_v4("127.0.0.1"), 0}};
};

TEST_F(InitDataPomeloServer, PushesAfterAWaitingInitDataLandAfterIt) {
    ASSERT_NO_FATAL_FAILURE(InitDataThenGoldPushes());
    const Game& game = Game::Instance();
    EXPECT_EQ(game.GoldAmount, 0u);  // neither the init data nor the pushes yet
    ASSERT_TRUE(StepUntil(
        app->app(), [&] { return !RequestManager::Instance().IsHolding(); }, 10));
    EXPECT_TRUE(game.isDailyBonusAvailable);  // the init data landed...
    EXPECT_EQ(game.GoldAmount, 1004u);        // ...and the newer pushes on top of it
}

TEST_F(InitDataPomeloServer, TheResetOfANewLoginDropsTheWaitingInitDataAndWhatCameAfter) {
    ASSERT_NO_FATAL_FAILURE(InitDataThenGoldPushes());
    const Game& game = Game::Instance();
    hub->ResetData();  // what a re-login starts with
    EXPECT_FALSE(RequestManager::Instance().IsHolding());
    RunForReal(std::chrono::milliseconds(2000));
    EXPECT_FALSE(game.isDailyBonusAvailable);
    EXPECT_EQ(game.GoldAmount, 0u);
}

}  // namespace
}  // namespace zolt::test
