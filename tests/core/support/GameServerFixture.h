// The hub of a game scene logged in to the real Pomelo test server (tests/server), for the
// suites that drive a feature through it: `Connect` opens the connector, makes it the session's
// client, registers the hub's push handlers and loads the server's own configuration, player and
// login data; `Ask` sends a request of the test's own, `LastBody` reads back what the server got
// on a route. Toasts are kept instead of shown. A suite builds its scene with `BuildScene` and
// resets the state of its feature in `ClearFeature`, which runs before the scene is built (no
// hub yet) and again before it goes.
#pragma once

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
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
#include <vector>

namespace zolt::test {

// A file of the server's canned data (tests/server/data).
inline engine::Json ReadServerData(const std::string& name) {
    std::ifstream file(std::string(ZOLT_SOURCE_DIR "/tests/server/data/") + name);
    std::stringstream text;
    text << file.rdbuf();
    return ParseJson(text.str());
}

class GameServerTest : public PomeloServerTest {
protected:
    void SetUp() override {
        PomeloServerTest::SetUp();
        if (HasFatalFailure()) return;
        engine::Preferences::Open(folder.path());
        ClearModel();
        ResetPushModel();
        ClearFeature();
        app.emplace();
        session = engine::GameObject::Create("Managers").AddComponent<PomeloManager>();
        hub = BuildScene();
        app->Step();
        GameManager::UnBlockUI();
        HubHooks::ShowNotification = [this](const std::string& title, const std::string& text,
                                            const std::string& icon) {
            toasts.push_back({title, text, icon});
        };
    }
    void TearDown() override {
        if (client) client->Dispose();
        client.reset();
        ClearFeature();
        app.reset();
        hub = nullptr;
        ResetPushModel();
        ClearModel();
        engine::Preferences::Close();
    }

    virtual GameManager* BuildScene() { return GameScene::Build(); }
    virtual void ClearFeature() {}

    // The connector, the hub's handlers on it, and the server's login data loaded.
    void Connect() {
        std::string error;
        client = PomeloClient::Create(Server().host, Server().connectorPort, {}, {}, &error);
        ASSERT_TRUE(client) << error;
        bool accepted = false;
        ASSERT_TRUE(client->Connect([&](HandshakeOutcome outcome, const engine::Json&) {
            accepted = outcome == HandshakeOutcome::Accepted;
        }));
        ASSERT_TRUE(Step([&] { return accepted; }));
        session->SetClient(client);
        hub->DefineGameEventDelegates();

        GameManager::LoadDataFromConfig(engine::Share(ReadServerData("config.json")));
        const engine::Json entry = ReadServerData("entry.json");
        Game::Instance().User =
            std::make_shared<User>(*entry.Find("default")->Find("msg")->Find("user"));
        const engine::Json init = Ask("city.cityHandler.initGame", R"({"configMd5": "EMPTY"})");
        ASSERT_EQ(GetField<int>(init, "code"), 200);
        hub->LoadInitData(*init.Find("msg"));
    }

    // A request of the test's own and its reply.
    engine::Json Ask(std::string_view route, std::string_view body) {
        std::optional<engine::Json> reply;
        client->request(std::string(route), ParseJson(body),
                        [&](engine::Json r) { reply = std::move(r); });
        EXPECT_TRUE(Step([&] { return reply.has_value(); })) << route;
        return reply ? std::move(*reply) : engine::Json::Object();
    }
    // The body of the connection's last request on the route, as the server got it, and its
    // number among the connection's requests ("none" and 0 before the first).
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
    std::vector<Toast> toasts;
    engine::LogCapture log;
    Game& game = Game::Instance();
};

}  // namespace zolt::test
