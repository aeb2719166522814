// The watchdog against the real Pomelo test server: a connection the server closes is found
// silent, which shows the overlay and reconnects every 20 s until a new login brings heartbeats
// back; a kick from the server shows the kicked popup once, and only its button reconnects.
// The game scene's hub is stood in for: the test's re-initialisation logs in again and the test
// restarts the watchdog after the login reply, as the hub does.
#include "session/NetworkConnectionManager.h"

#include "engine/GameObject.h"
#include "engine/ReachabilityVerifier.h"
#include "engine/sdk/NativePopup.h"
#include "session/PomeloManager.h"
#include "session/StartScene.h"
#include "session/support/SessionFixture.h"
#include "support/PomeloServer.h"
#include "ui/UIHooks.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

using engine::sdk::NativePopup;

class NetworkConnectionManagerPomeloServer : public test::SessionTest {
protected:
    void SetUp() override {
        std::string error;
        std::optional<test::PomeloServer> found = test::PomeloServer::Find(&error);
        ASSERT_TRUE(found) << error;
        NativePopup::Reset();
        UIHooks::Reset();
        MakeManagers();
        session->SetActiveServer(found->host);
        session->SetGatePort(found->gatePort);

        const Watchdog w = MakeWatchdog(found->host, found->gatePort);
        verifier = w.verifier;
        overlay = w.overlay;
        watchdog = w.manager;
        UIHooks::SetInitGame([this] {
            ++reinitialisations;
            if (logInOnReinit) session->InitGame();
        });
        w.objects->SetActive(true);  // verifies the gate host for real
    }
    void TearDown() override {
        NetworkConnectionManager::SetSessionLink({});
        UIHooks::Reset();
        NativePopup::Reset();
    }

    // The first login, then the game scene's hub and its watchdog.
    void StartGame() {
        ASSERT_TRUE(StepUntil([&] { return session->UserData.HasValue(); }));
        ASSERT_EQ(Latest(session->UserData)->Find("code")->Text(), "200");
        ASSERT_TRUE(StepUntil([&] { return session->Client() != nullptr; }));
        // The game scene stands in for itself: its hub would run the login road of its own
        // (tests/ui/HubLoginRoad_threads_test.cpp drives the real one).
        SessionLink link = NetworkConnectionManager::Link();
        link.hubExists = [] { return true; };
        NetworkConnectionManager::SetSessionLink(std::move(link));
        watchdog->StartHeartbeatCheck();
        ASSERT_EQ(watchdog->CurrentState(), GameStates::Connected);
    }

    void Ask(std::string_view route) {
        auto client = session->Client();
        ASSERT_TRUE(client);
        client->request(route, engine::Json::Parse(R"({"delayMs":10})").value, {});
    }

    engine::ReachabilityVerifier* verifier = nullptr;
    engine::GameObject* overlay = nullptr;
    NetworkConnectionManager* watchdog = nullptr;
    int reinitialisations = 0;
    bool logInOnReinit = false;
};

TEST_F(NetworkConnectionManagerPomeloServer, AClosedConnectionIsFoundSilentAndReconnectedEvery20s) {
    StartGame();
    EXPECT_EQ(reinitialisations, 0);
    Ask("connector.testHandler.closeMe");
    ASSERT_TRUE(StepUntil([&] { return session->Client() == nullptr; }));
    RunFor(2.1);
    EXPECT_EQ(watchdog->CurrentState(), GameStates::NoHeartbeat);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(reinitialisations, 1);
    RunFor(20);
    EXPECT_EQ(reinitialisations, 2);
    EXPECT_EQ(log.Count("TRY_TO_RECONNECT"), 2u);
    EXPECT_EQ(NativePopup::Count(), 0u) << "a close without a kick shows no popup";

    // The next tick logs in again; the hub's watchdog then finds the heartbeat.
    logInOnReinit = true;
    const auto before = Latest(session->UserData);
    RunFor(20);
    EXPECT_EQ(reinitialisations, 3);
    ASSERT_TRUE(StepUntil([&] { return Latest(session->UserData) != before; }));
    ASSERT_TRUE(StepUntil([&] { return session->Client() != nullptr; }));
    watchdog->StartHeartbeatCheck();
    EXPECT_EQ(watchdog->CurrentState(), GameStates::Connected);
    EXPECT_FALSE(watchdog->IsReconnecting());
    EXPECT_FALSE(overlay->activeSelf());
    RunFor(40);
    EXPECT_EQ(reinitialisations, 3);
}

TEST_F(NetworkConnectionManagerPomeloServer, AKickShowsThePopupOnceAndItsButtonReconnects) {
    StartGame();
    Ask("connector.testHandler.kickMe");
    ASSERT_TRUE(StepUntil([&] { return NativePopup::Count() == 1; }));
    Step(5);
    EXPECT_EQ(NativePopup::History().size(), 1u);
    EXPECT_FALSE(watchdog->HasBeenServerKicked());
    EXPECT_FALSE(watchdog->IsHeartbeatCheckRunning());
    EXPECT_EQ(reinitialisations, 0);

    logInOnReinit = true;
    const auto before = Latest(session->UserData);
    ASSERT_TRUE(NativePopup::PressButton());
    EXPECT_EQ(reinitialisations, 1);
    ASSERT_TRUE(StepUntil([&] { return Latest(session->UserData) != before; }));
    ASSERT_TRUE(StepUntil([&] { return session->Client() != nullptr; }));
    watchdog->StartHeartbeatCheck();
    EXPECT_EQ(watchdog->CurrentState(), GameStates::Connected);
    EXPECT_FALSE(watchdog->IsReconnecting());
}

}  // namespace
}  // namespace zolt
