// The whole login road against a Pomelo test server of the test's own: the start-scene watchdog's
// first login, the game scene's hub receiving the configuration, the login reply and both login
// data in either order of their replies, then a reconnect: the server stops, the watchdog shows
// its overlay and asks again every 20 s, each attempt resetting the model first; the server comes
// back on the same ports and the road runs again, the watchdog restarted and the loop ended.
#include "app/TestServer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/AutoClicker.h"
#include "engine/GameObject.h"
#include "engine/ReachabilityVerifier.h"
#include "session/NetworkConnectionManager.h"
#include "session/PomeloManager.h"
#include "session/StartScene.h"
#include "session/support/SessionFixture.h"
#include "services/GameScene.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace zolt {
namespace {

class HubLoginRoad : public test::SessionTest {
protected:
    void TearDown() override {
        NetworkConnectionManager::SetSessionLink({});
        HubHooks::Reset();
        UIHooks::Reset();
        AutoClicker::ResetHooks();
        GameManager::isUIBlocked = false;
        server.Stop();
    }

    // The server (with run.js `extra` options), the start scene's managers and watchdog; the
    // watchdog's first state starts the first login.
    void StartRoad(std::vector<std::string> extra = {}) {
        server.SetExtraArguments(std::move(extra));
        StartServer();
        MakeManagers();
        session->SetActiveServer(server.host());
        session->SetGatePort(server.gatePort());

        const Watchdog w = MakeWatchdog(server.host(), server.gatePort());
        overlay = w.overlay;
        watchdog = w.manager;
        w.objects->SetActive(true);
        ASSERT_TRUE(StepUntil([&] { return session->UserData.HasValue(); }));

        hub = GameScene::Build();
        HubHooks::ClearCityTiles = [this] { ++resets; };
        Step();
    }

    void StartServer() {
        std::string error;
        ASSERT_TRUE(server.Start(ZOLT_SOURCE_DIR "/tests/server/run.js", std::chrono::seconds(30),
                                 std::chrono::seconds(600), error))
            << error << "\n"
            << server.LogTail();
    }

    // The login data loaded: the watchdog runs again and the blocker is lifted.
    bool WaitForTheGame() {
        return StepUntil([&] {
            return watchdog->IsHeartbeatCheckRunning() && !GameManager::isUIBlocked &&
                   watchdog->CurrentState() == GameStates::Connected;
        });
    }

    app::TestServer server;
    engine::GameObject* overlay = nullptr;
    NetworkConnectionManager* watchdog = nullptr;
    GameManager* hub = nullptr;
    int resets = 0;
};

TEST_F(HubLoginRoad, InitDataFirstThenReconnectAfterTheServerStops) {
    StartRoad();
    ASSERT_TRUE(WaitForTheGame());
    EXPECT_EQ(GameManager::Instance(), hub);
    EXPECT_EQ(log.Count("GameManager: configuration received"), 1u);
    EXPECT_EQ(log.Count("GameManager: user data received"), 1u);
    ASSERT_TRUE(StepUntil([&] { return log.Count("GameManager: post-init data received") == 1; }));
    EXPECT_EQ(log.Count("GameManager: init data received"), 1u);
    EXPECT_NE(Game::Instance().User, nullptr);
    // The configuration's tables and the login data are in the model.
    EXPECT_NE(Game::Instance().Requirements, nullptr);
    EXPECT_GT(Game::constructionMaxLevel, 0);
    EXPECT_FALSE(Game::Instance().BuildingTimers.empty());
    EXPECT_FALSE(Game::Instance().Bookmarks.empty());
    // The main screen follows: the others' help requests and the running events.
    const UIComponents& main = *UIHooks::Hub()->uiComponents;
    EXPECT_TRUE(main.helpAllButton->activeSelf());
    EXPECT_TRUE(main.eventsButton->activeSelf());
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(resets, 1);

    // The server goes: the watchdog finds the silence, shows its overlay and asks every 20 s.
    Game::Instance().Bookmarks.push_back(nullptr);  // per-login state the reset empties
    const std::uint16_t gate = server.gatePort();
    const std::uint16_t connector = server.connectorPort();
    server.Stop();
    ASSERT_TRUE(StepUntil([&] { return session->Client() == nullptr; }));
    RunFor(2.1);
    EXPECT_EQ(watchdog->CurrentState(), GameStates::NoHeartbeat);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_TRUE(watchdog->IsReconnecting());
    EXPECT_EQ(log.Count("TRY_TO_RECONNECT"), 1u);
    EXPECT_EQ(resets, 2);
    EXPECT_TRUE(Game::Instance().Bookmarks.empty());
    EXPECT_TRUE(GameManager::isUIBlocked);
    RunFor(20);
    EXPECT_EQ(log.Count("TRY_TO_RECONNECT"), 2u);
    EXPECT_EQ(resets, 3);

    // Back on the same ports: the road runs again and the loop ends.
    server.SetFixedPorts(gate, connector);
    StartServer();
    ASSERT_TRUE(WaitForTheGame()) << server.LogTail();
    EXPECT_GE(log.Count("GameManager: init data received"), 2u);
    EXPECT_FALSE(overlay->activeSelf());
    RunFor(2.1);
    EXPECT_FALSE(watchdog->IsReconnecting());
    const std::size_t attempts = log.Count("TRY_TO_RECONNECT");
    RunFor(40);
    EXPECT_EQ(log.Count("TRY_TO_RECONNECT"), attempts);
}

TEST_F(HubLoginRoad, PostInitDataFirst) {
    StartRoad({"--init-delay-ms", "400"});
    ASSERT_TRUE(WaitForTheGame());
    const auto lines = log.Lines();
    std::size_t init = 0, postInit = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.find("GameManager: init data received") != std::string::npos) init = i;
        if (lines[i].text.find("GameManager: post-init data received") != std::string::npos)
            postInit = i;
    }
    ASSERT_NE(init, 0u);
    ASSERT_NE(postInit, 0u);
    EXPECT_LT(postInit, init);
    EXPECT_NE(Game::Instance().User, nullptr);
}

}  // namespace
}  // namespace zolt
