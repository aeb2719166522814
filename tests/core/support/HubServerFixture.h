// The game scene's hub on a fresh engine, talking to the real Pomelo test server (tests/server)
// the way the start scene leaves it: `Connect` makes a connection to the connector the session's
// current client, registers the hub's push handlers on it and puts the server's canned player
// (data/entry.json) in `Game.User`. `Ask` sends a request of the test's own; `LastBody` reads the
// connection's last request on a city route back from the server (city.testHandler.lastRequest).
// The model, the hub's slots and the preferences go back to their first state around each test.
// Name a derived suite "...PomeloServer..." so CTest starts the server.
#pragma once

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "core/support/PushFixture.h"
#include "engine/Json.h"
#include "engine/support/TempFolder.h"
#include "services/GameScene.h"
#include "session/PomeloClient.h"
#include "session/PomeloManager.h"
#include "session/RecordField.h"
#include "support/EngineFixture.h"
#include "support/PomeloServer.h"
#include "support/StepUntil.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace zolt::test {

// A file of the server's canned data (tests/server/data).
inline engine::Json ReadServerData(const std::string& name) {
    std::ifstream file(std::string(ZOLT_SOURCE_DIR "/tests/server/data/") + name);
    std::stringstream text;
    text << file.rdbuf();
    return ParseJson(text.str());
}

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
        std::string error;
        client = PomeloClient::Create(Server().host, Server().connectorPort, {}, {}, &error);
        ASSERT_TRUE(client) << error;
        bool accepted = false;
        ASSERT_TRUE(client->Connect([&](HandshakeOutcome outcome, const engine::Json&) {
            accepted = outcome == HandshakeOutcome::Accepted;
        }));
        ASSERT_TRUE(StepUntil(
            app->app(), [&] { return accepted; }, 10));
        session->SetClient(client);
        hub->DefineGameEventDelegates();
        const engine::Json entry = ReadServerData("entry.json");
        Game::Instance().User =
            std::make_shared<User>(*entry.Find("default")->Find("msg")->Find("user"));
    }

    // A request of the test's own and its reply.
    engine::Json Ask(std::string_view route, std::string_view body) {
        std::optional<engine::Json> reply;
        client->request(std::string(route), ParseJson(body),
                        [&](engine::Json r) { reply = std::move(r); });
        EXPECT_TRUE(StepUntil(
            app->app(), [&] { return reply.has_value(); }, 10))
            << route;
        return reply ? std::move(*reply) : engine::Json::Object();
    }
    // The body of the connection's last request on the route, as the server got it, and its
    // number among the connection's requests; ("none", 0) before the first.
    std::pair<std::string, int> LastRequest(std::string_view route) {
        const engine::Json reply =
            Ask("city.testHandler.lastRequest", fmt::format(R"({{"route": "{}"}})", route));
        const engine::Json* msg = reply.Find("msg");
        if (!msg || !msg->Find("body") || msg->Find("body")->IsNull()) return {"none", 0};
        return {msg->Find("body")->Text(), GetField<int>(*msg, "seq")};
    }
    std::string LastBody(std::string_view route) { return LastRequest(route).first; }
    bool Step(const std::function<bool()>& done) { return StepUntil(app->app(), done, 15); }

    TempFolder folder;
    std::optional<FreshApp> app;
    PomeloManager* session = nullptr;
    GameManager* hub = nullptr;
    std::shared_ptr<PomeloClient> client;
    engine::LogCapture log;
};

}  // namespace zolt::test
