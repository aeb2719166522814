// The game scene's hub against the Pomelo test server (tests/server): `SetUp` builds the whole
// scene with the model root reset, its preferences in a folder of the test's own, and a session
// without a connection; `Connect` connects to the connector as a login leaves it: a client whose
// handshake was accepted while the frames ran (at most 10 s), made the session's current client,
// with the hub's push handlers registered on it. The client's own callbacks run on the I/O
// thread; the hub's handlers and reply callbacks on the main thread, as always. Name a derived
// suite "...PomeloServer..." so CTest starts the server.
#pragma once

#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Preferences.h"
#include "engine/support/TempFolder.h"
#include "services/GameScene.h"
#include "session/PomeloClient.h"
#include "session/PomeloManager.h"
#include "support/EngineFixture.h"
#include "support/PomeloServer.h"
#include "support/StepUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace zolt::test {

class HubServerTest : public PomeloServerTest {
protected:
    void SetUp() override {
        PomeloServerTest::SetUp();
        if (HasFatalFailure()) return;
        engine::Preferences::Open(folder.path());
        ClearModel();
        ResetPushModel();
        app.emplace();
        session = engine::GameObject::Create("Managers").AddComponent<PomeloManager>();
        hub = GameScene::Build();
        app->Step();
        GameManager::UnBlockUI();
    }
    void TearDown() override {
        if (client) client->Dispose();
        client.reset();
        app.reset();
        ResetPushModel();
        ClearModel();
        engine::Preferences::Close();
    }

    void Connect() {
        PomeloClient::Options options;
        options.dispatch = Dispatch::IoThread;
        std::string error;
        client = PomeloClient::Create(Server().host, Server().connectorPort, {}, options, &error);
        ASSERT_TRUE(client) << error;
        std::atomic<bool> accepted{false};
        ASSERT_TRUE(client->Connect([&](HandshakeOutcome outcome, const engine::Json&) {
            accepted = outcome == HandshakeOutcome::Accepted;
        }));
        ASSERT_TRUE(StepUntil(
            app->app(), [&] { return accepted.load(); }, 10));
        session->SetClient(client);
        hub->DefineGameEventDelegates();
    }

    TempFolder folder;
    std::optional<FreshApp> app;
    PomeloManager* session = nullptr;
    GameManager* hub = nullptr;
    std::shared_ptr<PomeloClient> client;
};

}  // namespace zolt::test
