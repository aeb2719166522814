// The game scene against the real Pomelo test server (tests/server): for each test the
// preferences in a folder of its own, the model and the hub's push state back to their first
// values, a fresh app with the session's managers object and the whole game scene, its first
// frame run and the blocker lifted. `Connect` makes a connection to the connector the session's
// current one and registers the hub's push handlers on it; `Ask` sends a request of the test's
// own (the server's test routes) and waits for its reply; `LastBody` reads back what the server got
// on a city route, and `LoadPlayer` loads the canned player of the server's data as the login
// would. A suite builds its scene with `BuildScene` and resets the state of its feature in
// `ClearFeature`, which runs before the scene is built (no hub yet) and again before it goes.
// A suite that sets `testClock` to `TestClock::Moving` in its constructor runs on the moving
// clock.
// Name a derived suite "...PomeloServer..." so CTest starts the server.
#pragma once

#include "core/Game.h"
#include "core/User.h"
#include "core/support/PushFixture.h"
#include "engine/Json.h"
#include "engine/Preferences.h"
#include "engine/RecordField.h"
#include "engine/support/TempFolder.h"
#include "services/GameScene.h"
#include "session/PomeloClient.h"
#include "session/PomeloManager.h"
#include "support/EngineFixture.h"
#include "support/PomeloServer.h"
#include "support/StepUntil.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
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
        ClearFeature();
        app.emplace(1.0 / 30.0, 2, testClock);
        session = engine::GameObject::Create("Managers").AddComponent<PomeloManager>();
        hub = BuildScene();
        app->Step();
        GameManager::UnBlockUI();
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

    void Connect(PomeloClient::Options options = {}) {
        std::string error;
        client = PomeloClient::Create(Server().host, Server().connectorPort, {}, options, &error);
        ASSERT_TRUE(client) << error;
        // The handshake may be reported on the I/O thread.
        auto accepted = std::make_shared<std::atomic<bool>>(false);
        ASSERT_TRUE(client->Connect([accepted](HandshakeOutcome outcome, const engine::Json&) {
            *accepted = outcome == HandshakeOutcome::Accepted;
        }));
        ASSERT_TRUE(Until([&] { return accepted->load(); }));
        session->SetClient(client);
        hub->DefineGameEventDelegates();
    }

    // Frames until `done` holds, at most 15 s of real time.
    bool Until(const std::function<bool()>& done) { return StepUntil(app->app(), done, 15); }

    engine::Json Ask(std::string_view route, std::string_view body) {
        std::optional<engine::Json> reply;
        client->request(
            std::string(route), ParseJson(body), [&](engine::Json r) { reply = std::move(r); },
            Dispatch::MainThread);
        EXPECT_TRUE(Until([&] { return reply.has_value(); })) << route;
        return reply ? std::move(*reply) : engine::Json::Object();
    }

    // The JSON text of the connection's last request on the city route, as the server got it, and
    // its number among the connection's requests ("none" and 0 before the first).
    std::pair<std::string, int> LastRequest(std::string_view route) {
        const engine::Json reply =
            Ask("city.testHandler.lastRequest", fmt::format(R"({{"route": "{}"}})", route));
        const engine::Json* msg = reply.Find("msg");
        const engine::Json* body = msg ? msg->Find("body") : nullptr;
        if (!body || body->IsNull()) return {"none", 0};
        return {body->Text(), GetField<int>(*msg, "seq")};
    }
    std::string LastBody(std::string_view route) { return LastRequest(route).first; }

    // The server's configuration, the player of its entry and its login data, loaded by the hub.
    void LoadPlayer() {
        GameManager::LoadDataFromConfig(engine::Share(ReadServerData("config.json")));
        const engine::Json entry = ReadServerData("entry.json");
        Game::Instance().User =
            std::make_shared<User>(*entry.Find("default")->Find("msg")->Find("user"));
        const engine::Json init = Ask("city.cityHandler.initGame", R"({"configMd5": "EMPTY"})");
        ASSERT_EQ(GetField<int>(init, "code"), 200) << init.Write();
        hub->LoadInitData(*init.Find("msg"));
    }

    // The suite's clock, set before `SetUp` (a derived suite's constructor).
    TestClock testClock = TestClock::Frozen;
    TempFolder folder;
    std::optional<FreshApp> app;
    PomeloManager* session = nullptr;
    GameManager* hub = nullptr;
    std::shared_ptr<PomeloClient> client;
};

}  // namespace zolt::test
