// The whole login road against the real Pomelo test server (tests/server): a first start that
// caches the configuration and a cached start that publishes it from the cache, each up to the
// init and post-init data; the connector's refusals by install id; the gate's refusals by client
// version; and a second login on the same session.
#include "session/PomeloManager.h"

#include "app/TestServer.h"
#include "engine/ReachabilityVerifier.h"
#include "engine/SecurePreferences.h"
#include "engine/sdk/NativePopup.h"
#include "session/HandShakeService.h"
#include "session/support/SessionFixture.h"
#include "support/PomeloServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace zolt {
namespace {

using engine::Json;

// SetUp finds the running test server and Managers() points a session at it. Install id, client
// version and handshake type are set through static calls, so they are not members of the session
// a test builds.
class PomeloManagerPomeloServer : public test::SessionTest {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so a body can rely on server being
    // filled in.
    void SetUp() override {
        std::string error;
        std::optional<test::PomeloServer> found = test::PomeloServer::Find(&error);
        ASSERT_TRUE(found) << error;
        server = *found;
    }

    // Call this again after app is replaced: the host and gate port are set on the session, so a
    // new one has to be pointed at the server again.
    PomeloManager& Managers() {
        MakeManagers();
        session->SetActiveServer(server.host);
        session->SetGatePort(server.gatePort);
        return *session;
    }

    // One login up to the login data.
    void LogInAndGetGameData() {
        // The waits below test HasValue, which is already true on a session that has logged in
        // before. Use this helper for a session's first login and count publications for later
        // ones.
        session->InitGame();
        ASSERT_TRUE(StepUntil([&] { return session->UserData.HasValue(); }));
        EXPECT_EQ(Latest(session->UserData)->Find("code")->Text(), "200");
        // Game data is requested once the user data has arrived with code 200. The wait then
        // covers both answers, whichever comes first.
        session->GetGameData();
        ASSERT_TRUE(StepUntil(
            [&] { return session->InitData.HasValue() && session->PostInitData.HasValue(); }));
    }

    static Json ServerData(std::string_view name) {
        std::ifstream in(std::string(ZOLT_TEST_DATA_DIR) + "/server/data/" + std::string(name),
                         std::ios::binary);
        // With braces this cannot be parsed as a function declaration, and the iterator pair
        // selects the range constructor, which copies the whole stream.
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        return Parse(text);
    }

    test::PomeloServer server;
};

TEST_F(PomeloManagerPomeloServer, FirstStartCachesTheConfigurationAndTheNextStartUsesTheCache) {
    Managers();
    LogInAndGetGameData();
    const std::string configId = Latest(session->GateData)->Find("configId")->Text();
    EXPECT_EQ(configId.size(), 32u);
    // The session still reports EMPTY although the id has just been written to configId.json. The
    // restarted session below is the one that reports the stored id.
    EXPECT_EQ(session->configIdValue(), "EMPTY");
    // This compares the file's exact text, so added whitespace would fail it. An id of abc would
    // have to be stored as {"configId":"abc"}.
    EXPECT_EQ(ReadFile("configId.json"), R"({"configId":")" + configId + R"("})");
    EXPECT_EQ(Parse(ReadFile("config.json")), *Latest(session->ConfigData));
    EXPECT_EQ(*Latest(session->ConfigData), ServerData("config.json"));
    // Find points into the temporary returned by ServerData, which lives until the end of this
    // statement. Keep the Json in a variable before storing such a pointer.
    EXPECT_EQ(*Latest(session->InitData), *ServerData("initGame.json").Find("msg"));
    EXPECT_EQ(*Latest(session->PostInitData), *ServerData("postInitGame.json").Find("msg"));
    EXPECT_EQ(Latest(session->UserData)->Find("msg")->Find("user")->Find("_id")->Text(),
              "test-user-1");
    const std::string installId = engine::SecurePreferences::GetString("newUid");
    EXPECT_EQ(installId.size(), 32u);
    FlushMetrics();
    EXPECT_EQ(CountSent("END_QUERY_GATE"), 1u);
    EXPECT_EQ(CountSent("END_CONNECTOR_ENTRY"), 1u);

    // The next run: the gate sees the current id and sends no configuration, so what is
    // published is what the cache holds.
    WriteFile("config.json", R"({"fromTheCache":"ü"})");
    // Replacing app plays the part of a restart: the managers are built anew, while the cached
    // files and the stored newUid are expected to carry over.
    app.reset();
    app.emplace();
    Managers();
    LogInAndGetGameData();
    EXPECT_EQ(session->configIdValue(), configId);
    EXPECT_EQ(*Latest(session->ConfigData), Parse(R"({"fromTheCache":"ü"})"));
    EXPECT_EQ(*Latest(session->GateData)->Find("config"), Parse(R"({"fromTheCache":"ü"})"));
    EXPECT_EQ(ReadFile("configId.json"), R"({"configId":")" + configId + R"("})");
    EXPECT_EQ(*Latest(session->InitData), *ServerData("initGame.json").Find("msg"));
    EXPECT_EQ(engine::SecurePreferences::GetString("newUid"), installId);
    EXPECT_EQ(log.Count("[POMELO] Error"), 0u);
}

TEST_F(PomeloManagerPomeloServer, TheConnectorsRefusalsArePublishedForTheHub) {
    struct Case {
        const char* newUid;
        const char* code;
    };
    const Case cases[] = {
        {"test-user-not-found", "1003"},
        {"test-user-signed-out", "1004"},
        {"test-user-banned", "1005"},
    };
    Managers();
    // The callback is subscribed on the pool scheduler while the test thread polls the count,
    // hence the atomic. It is declared before the subscription that captures it by reference, so
    // it is destroyed after it.
    std::atomic<int> published{0};
    auto subscription = session->UserData.Subscribe(engine::Scheduler::Pool,
                                                    [&](const engine::JsonPtr&) { ++published; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newUid);
        engine::SecurePreferences::SetString("newUid", c.newUid);
        // UserData keeps the previous case's value, so HasValue could not tell the answers apart.
        // The second case starts with before at 1 and waits for 2.
        const int before = published.load();
        session->InitGame();
        ASSERT_TRUE(StepUntil([&] { return published.load() == before + 1; }));
        EXPECT_EQ(Latest(session->UserData)->Find("code")->Text(), c.code);
    }
    // This reads the answer to the last case, so test-user-banned has to stay at the end of the
    // table.
    EXPECT_EQ(Latest(session->UserData)->Find("msg")->Find("bannedUntil")->Text(),
              "2099-01-01T00:00:00.000Z");
    EXPECT_EQ(log.Count("[POMELO] Error"), 0u);
}

TEST_F(PomeloManagerPomeloServer, TheGatesRefusalsStopTheStart) {
    struct Case {
        const char* version;
        const char* line;
        int maintenance;
        int update;
    };
    const Case cases[] = {
        {"test-no-server", "[POMELO] Error QueryGate. Response code: NoServerAvailable", 1, 0},
        {"test-maintenance", "[POMELO] Error QueryGate. Response code: Maintenance", 1, 0},
        {"test-outdated", "[POMELO] Error QueryGate. Response code: OutdatedClient", 0, 1},
    };
    Managers();
    int maintenance = 0;
    int update = 0;
    session->SetStartSceneHooks({{}, [&] { ++maintenance; }, [&] { ++update; }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // The hooks add to these counters, so they are cleared per case; otherwise the second
        // maintenance case would read 2.
        maintenance = update = 0;
        QenEnvironment::SetQenVersionName(c.version);
        session->InitGame();
        // The three expected lines differ, so one left in the log by an earlier case cannot end
        // this wait early.
        ASSERT_TRUE(StepUntil([&] { return log.Contains(c.line); }));
        // The log line may come before the hook has run, so two more steps let the expected hook
        // fire and a wrong one show itself.
        Step(2);
        EXPECT_EQ(maintenance, c.maintenance);
        EXPECT_EQ(update, c.update);
    }
    EXPECT_FALSE(session->GateData.HasValue());
}

TEST_F(PomeloManagerPomeloServer, ASecondLoginRunsTheWholeRoadAgain) {
    Managers();
    std::atomic<int> users{0};
    auto subscription = session->UserData.Subscribe(engine::Scheduler::Pool,
                                                    [&](const engine::JsonPtr&) { ++users; });
    LogInAndGetGameData();
    // Holding the first client keeps it alive after the session moves on, so disposed() can still
    // be asked and its address cannot be reused by the second client.
    std::shared_ptr<PomeloClient> first = session->Client();
    session->InitGame();
    // The helper's login published once, so the second login is done when the count reaches 2.
    ASSERT_TRUE(StepUntil([&] { return users.load() == 2; }));
    EXPECT_NE(session->Client(), first);
    EXPECT_TRUE(first->disposed());
    FlushMetrics();
    EXPECT_EQ(CountSent("START_QUERY_GATE"), 2u);
    EXPECT_EQ(CountSent("END_CONNECTOR_ENTRY"), 2u);
}

TEST_F(PomeloManagerPomeloServer, BrokenGatesEndInTheGateRetriesAndALoginOnceTheGateAnswers) {
    struct Case {
        const char* name;
        // Called with true it breaks the gate for the case, and with false it restores the normal
        // setting.
        std::function<void(bool broken)> set;
        const char* line;  // what each failed attempt logs
    };
    auto version = [](bool broken, const char* name) {
        QenEnvironment::SetQenVersionName(broken ? name : "1.0.0");
    };
    const Case cases[] = {
        {"a gate that answers nothing",
         [](bool broken) {
             HandShakeService::SetType(broken ? "test-gate-silent"
                                              : std::string(HandShakeService::DefaultType));
         },
         "Handshake: not accepted within 400 ms"},
        {"a gate that answers the handshake only",
         [&](bool broken) { version(broken, "test-gate-no-reply"); },
         "gate.gateHandler.queryEntry: no reply within 400 ms"},
        {"a gate that closes on the query",
         [&](bool broken) { version(broken, "test-gate-close"); },
         "[POMELO] Error QueryGate. Response code: Error"},
    };
    Managers();
    PomeloClient::Options options;
    // The short limits make silent gates fail quickly. The expected lines quote 400 ms, so change
    // the limits and those texts together.
    options.handshakeTimeout = std::chrono::milliseconds(400);
    session->SetClientOptions(options);
    session->SetRoadTimeout(std::chrono::milliseconds(400));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The exact counts below are per case, so events and log lines from the case before must
        // be gone.
        engine::sdk::Analytics::Reset();
        log.Clear();
        // The new login is recognised by a different pointer, so it is noticed even if its content
        // equals the previous one.
        const engine::JsonPtr before = Latest(session->UserData);
        c.set(true);
        session->InitGame();
        for (int attempt = 0; attempt < 2; ++attempt) {
            const std::string retry = "GATE_CONNECT_ERROR_RETRY_" + std::to_string(attempt);
            // The event is logged on the I/O thread just before the retry's wait is handed to
            // the main thread, so the wait may start a frame after the event is sent.
            ASSERT_TRUE(StepUntil([&] { return CountSent(retry) == 1 && session->IsRetrying(); }))
                << retry;
            // Running past the retry wait starts the next attempt, which fails in turn and sends
            // the event with the next number.
            RunFor(2.1);
        }
        // The first attempt fails with RETRY_0, the second with RETRY_1 and the third with
        // RETRY_2, so the case's line appears three times while the retry counter stands at 2.
        ASSERT_TRUE(StepUntil([&] { return CountSent("GATE_CONNECT_ERROR_RETRY_2") == 1; }));
        EXPECT_EQ(log.Count(c.line), 3u);
        EXPECT_EQ(session->gateRetries(), 2);
        // The gate is mended while the third wait is still running, so the fourth attempt is the
        // one that gets through.
        c.set(false);
        RunFor(2.1);
        ASSERT_TRUE(StepUntil([&] { return Latest(session->UserData) != before; }));
        EXPECT_EQ(Latest(session->UserData)->Find("code")->Text(), "200");
        // A successful login clears the counter, which lets the next case begin at RETRY_0 again.
        EXPECT_EQ(session->gateRetries(), 0);
    }
    HandShakeService::SetType(std::string(HandShakeService::DefaultType));
}

// A gate that is down: the watchdog's reachability check takes the refused connection for a
// working network, so the login starts and retries until the server is back on its ports.
TEST_F(PomeloManagerPomeloServer, AStoppedGateIsRetriedUntilItIsBack) {
    // This test stops and restarts its server, so it runs one of its own and leaves the one found
    // in SetUp alone.
    app::TestServer own;
    std::string error;
    const auto run = std::string(ZOLT_SOURCE_DIR) + "/tests/server/run.js";
    ASSERT_TRUE(own.Start(run, std::chrono::seconds(30), std::chrono::seconds(600), error))
        << error;
    // The ports are read while the server is up, because the session and the later restart both
    // need them.
    const std::uint16_t gatePort = own.gatePort();
    const std::uint16_t connectorPort = own.connectorPort();
    own.Stop();

    engine::sdk::NativePopup::Reset();
    MakeManagers();
    session->SetActiveServer(own.host());
    session->SetGatePort(gatePort);
    const Watchdog w = MakeWatchdog(own.host(), gatePort);
    // InitGame is not called in this test: activating the watchdog's objects starts the check, and
    // the login follows from it.
    w.objects->SetActive(true);  // verifies the stopped gate for real
    ASSERT_TRUE(StepUntil([] { return CountSent("GATE_CONNECT_ERROR_RETRY_0") == 1; }));
    EXPECT_EQ(w.verifier->status(), engine::ReachabilityStatus::NetVerified);
    EXPECT_EQ(engine::sdk::NativePopup::Count(), 0u) << "no no-internet popup";
    RunFor(2.1);
    ASSERT_TRUE(StepUntil([] { return CountSent("GATE_CONNECT_ERROR_RETRY_1") == 1; }));

    // The session keeps dialling the old gate port, so the server has to come back on the same
    // ports.
    own.SetFixedPorts(gatePort, connectorPort);
    ASSERT_TRUE(own.Start(run, std::chrono::seconds(30), std::chrono::seconds(600), error))
        << error << own.LogTail();
    // Retries go on while the server starts, so the number needed is not fixed. The loop
    // alternates between running the retry waits and giving the network a moment to answer, for at
    // most about 30 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!session->UserData.HasValue() && std::chrono::steady_clock::now() < deadline) {
        RunFor(0.5);
        // The result is ignored because the loop condition checks for the value again.
        StepUntil([&] { return session->UserData.HasValue(); }, std::chrono::milliseconds(200));
    }
    ASSERT_TRUE(session->UserData.HasValue()) << own.LogTail();
    EXPECT_EQ(Latest(session->UserData)->Find("code")->Text(), "200");
    // The link is set through a static call, so it is cleared here rather than left to outlast
    // this test's session.
    NetworkConnectionManager::SetSessionLink({});
    own.Stop();
}

}  // namespace
}  // namespace zolt
