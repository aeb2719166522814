// The server session against scripted gate and connector servers, where the test reads every
// body the client sends: the gate query and the connector entry in their order, the
// configuration cache (first start, cached start, a cache that cannot be used), the gate's and
// the connector's refusals, the login variants, the retries of a gate or connector that cannot be
// reached, the close reports and the login-data replies. Secrets never reach the log.
#include "session/PomeloManager.h"

#include "account/FBcanvas.h"
#include "engine/SecurePreferences.h"
#include "session/PackageType.h"
#include "session/support/FakePeer.h"
#include "session/support/SessionFixture.h"
#include "support/ReadOnlyFolder.h"
#include "ui/UIHooks.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zolt {
namespace {

using engine::Json;
using test::FakePeer;
using test::ReceivedRequest;
using ::testing::ElementsAre;

// A port nothing listens on (a server's, closed again).
std::uint16_t ClosedPort() {
    // The number is read before `gone` is destroyed, so the caller gets a port that really had a
    // listener and lost it by the time the function returned. A connection to it is refused at
    // once rather than left waiting.
    FakePeer gone;
    return gone.port();
}

// Plays the servers' side of a login in stages: GateReply builds the gate's answer, RoadToEntry
// goes as far as the entry request and leaves it unanswered, and LogIn answers it too. Tests about
// refusals or silence stop at the stage they need and send their own reply, or none.
class PomeloManagerTest : public test::SessionTest {
protected:
    // The title holds characters outside ASCII on purpose, so that a configuration written to disk
    // in another encoding than UTF-8 shows up in the comparison.
    static constexpr std::string_view kConfig = R"({"title":"Zölt ⚔ 城","levels":[1,2]})";

    static std::string GateReply(std::uint16_t connectorPort, std::string_view config = kConfig) {
        return fmt::format(R"({{"code":200,"host":"127.0.0.1","port":{},"configId":"id-1"{}}})",
                           connectorPort,
                           config.empty() ? std::string() : fmt::format(R"(,"config":{})", config));
    }

    // A login up to the entry: the gate is answered with `gateReply` (one naming `connector`
    // when empty); gives what the connector received first.
    std::optional<ReceivedRequest> RoadToEntry(FakePeer& gate, FakePeer& connector,
                                               std::string gateReply = {}) {
        // The order is the client's own: it learns the connector's port from the gate's answer, so
        // the connector cannot be opened before that answer is sent. Any step that fails gives
        // nullopt, and the caller's ASSERT_TRUE then ends the test instead of reading a request
        // that never came.
        if (!gate.Open()) return std::nullopt;
        std::optional<ReceivedRequest> query = gate.Next();
        if (!query) return std::nullopt;
        gate.Answer(query->id, gateReply.empty() ? GateReply(connector.port()) : gateReply);
        if (!connector.Open()) return std::nullopt;
        return connector.Next();
    }

    // A logged-in session on `connector`.
    void LogIn(FakePeer& gate, FakePeer& connector) {
        session->SetGatePort(gate.port());
        session->InitGame();
        std::optional<ReceivedRequest> entry = RoadToEntry(gate, connector);
        // A failed ASSERT in a helper returns from the helper alone and the calling test runs on,
        // so a test that depends on the login should check for itself what it needs next, as
        // CloseReportsAndDisconnect does with the client.
        ASSERT_TRUE(entry);
        connector.Answer(entry->id, R"({"code":200,"msg":{"user":{"_id":"u-1"}}})");
        ASSERT_TRUE(StepUntil([&] { return session->UserData.HasValue(); }));
    }
};

// Starts with nothing cached and follows one login from the gate query to the login data. The
// scripted servers read each request before answering it, so a request sent too early, twice or
// with other members fails at the step where it happens.
TEST_F(PomeloManagerTest, FirstStartAsksForTheConfigurationCachesItAndLogsEveryStep) {
    MakeManagers();
    FakePeer gate;
    FakePeer connector;
    session->SetGatePort(gate.port());
    session->InitGame();

    ASSERT_TRUE(gate.Open());
    std::optional<ReceivedRequest> query = gate.Next();
    ASSERT_TRUE(query);
    EXPECT_EQ(query->route, "gate.gateHandler.queryEntry");
    // ElementsAre compares the order as well as the names, so moving a member in the client's body
    // fails here even though the JSON would mean the same.
    EXPECT_THAT(query->Keys(), ElementsAre("clientVersion", "uid", "newUid", "platformName",
                                           "bundleID", "configId"));
    const std::string newUid = query->Text("newUid");
    EXPECT_EQ(newUid.size(), 32u);
    // The generated id must already be in the secure preferences when the query arrives; later
    // starts read it from there and so keep the same identity.
    EXPECT_EQ(newUid, engine::SecurePreferences::GetString("newUid"));
    EXPECT_EQ(query->Text("clientVersion"), "1.0.0");
    EXPECT_EQ(query->Text("uid"), "device-1");
    EXPECT_EQ(query->Text("platformName"), "android");
    EXPECT_EQ(query->Text("bundleID"), "com.zolt.client");
    // EMPTY is what the client sends in place of an id when it has no cached configuration. It
    // obliges the gate to send one with its answer.
    EXPECT_EQ(query->Text("configId"), "EMPTY");
    gate.Answer(query->id, GateReply(connector.port()));

    ASSERT_TRUE(connector.Open());
    std::optional<ReceivedRequest> entry = connector.Next();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->route, "connector.entryHandler.entry");
    EXPECT_THAT(entry->Keys(),
                ElementsAre("newUid", "appsFlyerUid", "deviceUniqueIdentifier", "systemLanguage",
                            "clientVersion", "platformName", "pushNotificationId"));
    EXPECT_EQ(entry->Text("newUid"), newUid);
    EXPECT_EQ(entry->Text("appsFlyerUid"), engine::sdk::Attribution::kDefaultInstallId);
    EXPECT_EQ(entry->Text("deviceUniqueIdentifier"), "device-1");
    EXPECT_EQ(entry->Text("systemLanguage"), "English");
    EXPECT_EQ(entry->Text("pushNotificationId"), kPushToken);
    connector.Answer(entry->id, R"({"code":200,"msg":{"user":{"_id":"u-1"}}})");
    ASSERT_TRUE(StepUntil([&] { return session->UserData.HasValue(); }));

    // Both files, in UTF-8; the published values.
    EXPECT_EQ(ReadFile("configId.json"), R"({"configId":"id-1"})");
    EXPECT_EQ(Parse(ReadFile("config.json")), Parse(kConfig));
    // Comparing parsed values is not enough, because a file with escaped characters would parse to
    // the same title. Searching the raw bytes proves that the text was written as UTF-8.
    EXPECT_NE(ReadFile("config.json").find("Zölt ⚔ 城"), std::string::npos);
    EXPECT_EQ(*Latest(session->ConfigData), Parse(kConfig));
    EXPECT_EQ(Latest(session->GateData)->Find("port")->Text(), std::to_string(connector.port()));
    // The published value is the whole reply, code included, since more codes than 200 are
    // published. The expected text follows the writer's own spacing, with a blank after this comma
    // that the reply did not have, so it must be compared exactly as the writer gives it.
    EXPECT_EQ(Latest(session->UserData)->Write(), R"({"code":200, "msg":{"user":{"_id":"u-1"}}})");

    // The login data: both requests at once, the id sent with the query (not the new one).
    session->GetGameData();
    std::optional<ReceivedRequest> init = connector.Next();
    std::optional<ReceivedRequest> postInit = connector.Next();
    ASSERT_TRUE(init && postInit);
    EXPECT_EQ(init->route, "city.cityHandler.initGame");
    EXPECT_EQ(init->body.Write(), R"({"configMd5":"EMPTY"})");
    EXPECT_EQ(postInit->route, "city.cityHandler.postInitGame");
    EXPECT_EQ(postInit->body.Write(), "{}");
    // Answered in the opposite order to the requests. Each reply must find its request by id, so
    // matching by arrival would publish the bookmarks as InitData and fail below.
    connector.Answer(postInit->id, R"({"code":200,"msg":{"bookmarks":[]}})");
    connector.Answer(init->id, R"({"code":200,"msg":{"player":{"gold":5}}})");
    ASSERT_TRUE(StepUntil(
        [&] { return session->InitData.HasValue() && session->PostInitData.HasValue(); }));
    // Unlike UserData, the login data are published without their envelope: what subscribers get
    // is the content of "msg", not the code beside it.
    EXPECT_EQ(Latest(session->InitData)->Write(), R"({"player":{"gold":5}})");
    EXPECT_EQ(Latest(session->PostInitData)->Write(), R"({"bookmarks":[ ]})");

    FlushMetrics();
    EXPECT_THAT(SentEvents(), ElementsAre("START_CONNECT_POMELO_CLIENT_127.0.0.1",
                                          "END_CONNECT_POMELO_CLIENT_127.0.0.1", "START_QUERY_GATE",
                                          "END_QUERY_GATE", "START_CONNECT_POMELO_CLIENT_127.0.0.1",
                                          "END_CONNECT_POMELO_CLIENT_127.0.0.1",
                                          "START_CONNECTOR_ENTRY", "END_CONNECTOR_ENTRY"));
    EXPECT_EQ(log.Count("[POMELO] Error"), 0u);
}

// The id file and the configuration file are both there and usable, so the gate is asked with the
// cached id and may leave the configuration out of its answer. What is published then has to come
// from the file.
TEST_F(PomeloManagerTest, CachedStartSendsTheCachedIdAndPublishesTheCachedConfiguration) {
    WriteFile("configId.json", R"({"configId":"id-1"})");
    WriteFile("config.json", kConfig);
    MakeManagers();
    FakePeer gate;
    FakePeer connector;
    session->SetGatePort(gate.port());
    session->InitGame();

    ASSERT_TRUE(gate.Open());
    std::optional<ReceivedRequest> query = gate.Next();
    ASSERT_TRUE(query);
    EXPECT_EQ(query->Text("configId"), "id-1");
    gate.Answer(query->id, GateReply(connector.port(), ""));
    ASSERT_TRUE(connector.Open());
    ASSERT_TRUE(connector.Next());
    ASSERT_TRUE(StepUntil([&] { return session->ConfigData.HasValue(); }));
    EXPECT_EQ(*Latest(session->ConfigData), Parse(kConfig));
    // The gate's answer had no "config" member. The session adds the cached one before it
    // publishes GateData, so readers find the configuration there whether it came over the network
    // or from disk.
    EXPECT_EQ(*Latest(session->GateData)->Find("config"), Parse(kConfig));
    EXPECT_EQ(session->configIdValue(), "id-1");
    EXPECT_EQ(ReadFile("configId.json"), R"({"configId":"id-1"})");
}

// In each case the id file promises a configuration that the other file cannot deliver, and the
// gate, trusting the id, sends none. The session must notice this, drop the id and ask once more
// with EMPTY. One more fruitless answer ends the start, so a gate that keeps sending none is not
// asked in a loop.
TEST_F(PomeloManagerTest, AGateWithoutConfigurationWhileNoneIsCachedIsAskedAgainOnceWithEmpty) {
    struct Case {
        const char* what;
        std::optional<std::string> configFile;  // beside the id file
        bool secondAnswerHasConfig;
    };
    const Case cases[] = {
        {"no configuration file", std::nullopt, true},
        {"a configuration file that is no JSON", "{\"title\":", true},
        {"a configuration file that is no UTF-8", "{\"title\":\"\xff\xfe\"}", true},
        // Of the wrong shape: it would be applied as nothing, start after start.
        {"a configuration that is an array", "[1,2,3]", true},
        {"a configuration without members", "{}", true},
        {"a configuration that is a text", "\"a text\"", true},
        {"the gate sends none again", std::nullopt, false},
    };
    MakeManagers();
    FakePeer gate;
    FakePeer connector;
    session->SetGatePort(gate.port());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are set up anew for each case, because a case that succeeds leaves a good
        // pair behind. Without the removal, the last case would find the configuration the case
        // before it cached and the second query would never be sent.
        WriteFile("configId.json", R"({"configId":"id-1"})");
        std::filesystem::remove(folder / "config.json");
        if (c.configFile) WriteFile("config.json", *c.configFile);
        log.Clear();
        session->InitGame();

        ASSERT_TRUE(gate.Open());
        std::optional<ReceivedRequest> first = gate.Next();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->Text("configId"), "id-1");
        gate.Answer(first->id, GateReply(connector.port(), ""));
        // There is no second Open here: the repeated query comes over the connection that is
        // already there.
        std::optional<ReceivedRequest> second = gate.Next();
        ASSERT_TRUE(second);
        EXPECT_EQ(second->Text("configId"), "EMPTY");
        // The id file has to be gone before the second answer arrives. If the start broke off at
        // this point with the file still there, the next start would again claim a configuration
        // it does not have.
        EXPECT_FALSE(std::filesystem::exists(folder / "configId.json"));
        EXPECT_EQ(session->configIdValue(), "EMPTY");
        if (!c.secondAnswerHasConfig) {
            gate.Answer(second->id, GateReply(connector.port(), ""));
            EXPECT_TRUE(StepUntil([&] {
                return log.Contains(
                    "[POMELO] Error QueryGate - the gate sent no configuration and none is "
                    "cached");
            }));
            EXPECT_FALSE(gate.Next(std::chrono::milliseconds(200)));  // not asked a third time
            continue;
        }
        gate.Answer(second->id, GateReply(connector.port()));
        ASSERT_TRUE(connector.Open());
        ASSERT_TRUE(connector.Next());
        // No wait is needed before these checks. The entry request has just arrived, and the
        // session writes the files and publishes the configuration before it sends the entry.
        EXPECT_EQ(ReadFile("configId.json"), R"({"configId":"id-1"})");
        EXPECT_EQ(Parse(ReadFile("config.json")), Parse(kConfig));
        EXPECT_EQ(*Latest(session->ConfigData), Parse(kConfig));
        // Asking again is a normal recovery and must not log an error line; the error is kept for
        // the case where the second answer brings no configuration either.
        EXPECT_EQ(log.Count("[POMELO] Error"), 0u);
    }
}

// Calls GetConfigId directly, without any server. One session serves all the cases, so the method
// has to read the file at every call and may not keep an earlier result.
TEST_F(PomeloManagerTest, AnUnusableIdFileCountsAsAbsent) {
    struct Case {
        const char* what;
        std::optional<std::string> text;
        std::string id;
        bool logged;
    };
    // A missing file is an ordinary first start and stays silent, while a file that is there but
    // cannot be used is logged. An empty id is well-formed and comes back as "", not as EMPTY: the
    // check is on the type of the member, not on its content.
    const Case cases[] = {
        {"missing", std::nullopt, "EMPTY", false},
        {"empty", "", "EMPTY", true},
        {"not JSON", "configId=id-1", "EMPTY", true},
        {"no configId", R"({"other":"id-1"})", "EMPTY", true},
        {"an object as the id", R"({"configId":{}})", "EMPTY", true},
        {"an array", R"(["id-1"])", "EMPTY", true},
        {"cut short", R"({"configId":"id-)", "EMPTY", true},
        {"the id as written", R"({"configId":"id-ü"})", "id-ü", false},
        {"an empty id", R"({"configId":""})", "", false},
    };
    MakeManagers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder / "configId.json");
        if (c.text) WriteFile("configId.json", *c.text);
        log.Clear();
        EXPECT_EQ(session->GetConfigId(), c.id);
        EXPECT_EQ(log.Contains("configId.json"), c.logged);
    }
}

// Each refusal must end the start for good: a log line, at most one hook, no second query and
// nothing published or cached. The codes 2001 and 2002 both lead to the maintenance hook and 2003
// to the update hook; the others are only logged. A code without a name appears as its number, and
// an answer without a code is logged whole.
TEST_F(PomeloManagerTest, GateAnswersThatStopTheStart) {
    struct Case {
        const char* reply;
        const char* logLine;
        int maintenance;
        int update;
    };
    const Case cases[] = {
        {R"({"code":2001})", "[POMELO] Error QueryGate. Response code: NoServerAvailable", 1, 0},
        {R"({"code":2002})", "[POMELO] Error QueryGate. Response code: Maintenance", 1, 0},
        {R"({"code":2003})", "[POMELO] Error QueryGate. Response code: OutdatedClient", 0, 1},
        {R"({"code":500})", "[POMELO] Error QueryGate. Response code: Fail", 0, 0},
        {R"({"code":1234})", "[POMELO] Error QueryGate. Response code: 1234", 0, 0},
        {R"({"msg":"busy"})", R"([POMELO] Error QueryGate - Message: {"msg":"busy"})", 0, 0},
    };
    MakeManagers();
    int maintenance = 0;
    int update = 0;
    int started = 0;
    const std::thread::id mainThread = std::this_thread::get_id();
    bool offMain = false;
    // Wraps a counter in a hook that also notes the thread it ran on. `offMain` is only ever set,
    // never cleared, so one call from a network thread in any of the cases is still visible in the
    // check after the loop.
    auto onMain = [&](int& counter) {
        return [&] {
            offMain |= std::this_thread::get_id() != mainThread;
            ++counter;
        };
    };
    session->SetStartSceneHooks({onMain(started), onMain(maintenance), onMain(update)});
    FakePeer gate;
    session->SetGatePort(gate.port());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        maintenance = update = 0;
        log.Clear();
        session->InitGame();
        ASSERT_TRUE(gate.Open());
        std::optional<ReceivedRequest> query = gate.Next();
        ASSERT_TRUE(query);
        gate.Answer(query->id, c.reply);
        ASSERT_TRUE(StepUntil([&] { return log.Contains(c.logLine); }));
        // The log line may come before the hook has had its turn on the main thread. Two more
        // steps let it run, and would also let a hook that should not run show itself.
        Step(2);
        EXPECT_EQ(maintenance, c.maintenance);
        EXPECT_EQ(update, c.update);
        EXPECT_FALSE(gate.Next(std::chrono::milliseconds(200)));
    }
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(offMain);
    // A refused query publishes no gate data, so nothing that waits for GateData can take a
    // refusal for a usable answer.
    EXPECT_FALSE(session->GateData.HasValue());
    EXPECT_FALSE(std::filesystem::exists(folder / "configId.json"));
}

// For codes 1003, 1004 and 1005 the reply is published whole, just as for 200, so UserData having
// a value does not by itself mean that the login succeeded: a reader has to look at the code.
// Other codes, and replies without one, end in the log.
TEST_F(PomeloManagerTest, TheEntryReplyIsPublishedForTheCodesTheHubShows) {
    struct Case {
        const char* reply;
        bool published;
        const char* logLine;
    };
    const Case cases[] = {
        {R"({"code":200,"msg":{"user":{"_id":"u-1"}}})", true, nullptr},
        {R"({"code":1003,"msg":{}})", true, nullptr},
        {R"({"code":1004,"msg":{}})", true, nullptr},
        {R"({"code":1005,"msg":{"bannedUntil":"2099-01-01T00:00:00.000Z","message":"m"}})", true,
         nullptr},
        {R"({"code":500})", false, "[POMELO] Error ConnectorEntry. Response code: Fail"},
        {R"({"code":1001})", false, "[POMELO] Error ConnectorEntry. Response code: TokenInvalid"},
        {R"({"msg":{}})", false, R"([POMELO] Error ConnectorEntry - Message: {"msg":{}})"},
    };
    MakeManagers();
    FakePeer gate;
    FakePeer connector;
    session->SetGatePort(gate.port());
    std::atomic<int> published{0};
    std::string last;
    // One subscription covers all the cases. It delivers on the main thread, that is, while the
    // test is stepping, so `last` can be a plain string that the test reads between steps.
    auto subscription = session->UserData.Subscribe(engine::Scheduler::MainThread,
                                                    [&](const engine::JsonPtr& user) {
                                                        ++published;
                                                        last = user->Write();
                                                    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Counting from here ties a publication to this case's reply; asking whether UserData has
        // a value could be answered by the reply of an earlier case.
        const int before = published.load();
        log.Clear();
        session->InitGame();
        std::optional<ReceivedRequest> entry = RoadToEntry(gate, connector);
        ASSERT_TRUE(entry);
        connector.Answer(entry->id, c.reply);
        if (c.published) {
            ASSERT_TRUE(StepUntil([&] { return published.load() == before + 1; }));
            EXPECT_EQ(Parse(last), Parse(c.reply));
        } else {
            ASSERT_TRUE(StepUntil([&] { return log.Contains(c.logLine); }));
            Step(2);
            EXPECT_EQ(published.load(), before);
        }
    }
}

// Runs two logins for each variant: the first must carry the variant's members, the second must
// not. Neither entry is answered; the next InitGame simply starts again from the gate.
TEST_F(PomeloManagerTest, EachLoginVariantGoesWithOneEntryOnlyAndNoSecretReachesTheLog) {
    LogEverything();
    FBcanvas::SetWindowLocationHref("https://apps.example/zolt");
    struct Case {
        const char* what;
        std::function<void(LoginParams&)> make;
        std::vector<std::string> keys;  // after "platformName", before "pushNotificationId"
    };
    const std::vector<Case> cases = {
        {"new account", [](LoginParams& p) { p.SetForNewAccount(); }, {"startNewAccount"}},
        {"e-mail",
         [](LoginParams& p) { p.SetForEmailSignIn("a@b.example", "pa55-word"); },
         {"loginType", "email", "password"}},
        {"game services",
         [](LoginParams& p) { p.SetGoogleInfo("g-7", "auth-code-7"); },
         {"loginType", "loginId", "accessToken"}},
        {"social network",
         [](LoginParams& p) { p.SetForFacebookLogIn(); },
         {"loginType", "loginId", "accessToken", "windowLocationHref"}},
    };
    MakeManagers();
    // SetForFacebookLogIn takes no arguments, so the account id and the token for that variant are
    // fetched from this source when they are needed.
    session->SetSocialTokenSource([] {
        return std::optional<SocialAccessToken>({"fb-1001", "EAAB-social-token"});
    });
    FakePeer gate;
    FakePeer connector;
    session->SetGatePort(gate.port());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoginParams params;
        c.make(params);
        session->InitGame(params);
        std::optional<ReceivedRequest> entry = RoadToEntry(gate, connector);
        ASSERT_TRUE(entry);
        std::vector<std::string> keys = entry->Keys();
        // A plain login has seven members, six up to "platformName" and "pushNotificationId" at
        // the end. The e-mail variant adds three, which makes ten, and the range below picks the
        // positions 6, 7 and 8. The size is asserted first because with fewer members the
        // iterators would leave the vector.
        ASSERT_EQ(keys.size(), 7 + c.keys.size());
        EXPECT_EQ(std::vector<std::string>(keys.begin() + 6, keys.end() - 1), c.keys);
        if (c.keys[0] == "startNewAccount") {
            EXPECT_TRUE(entry->body.Find("startNewAccount")->IsTrue());
            EXPECT_FALSE(entry->body.Has("loginType"));
        }
        // A reconnect's login carries no variant.
        session->InitGame();
        std::optional<ReceivedRequest> next = RoadToEntry(gate, connector);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->Keys().size(), 7u);
        EXPECT_FALSE(next->body.Has("loginType"));
        EXPECT_FALSE(next->body.Has("startNewAccount"));
    }
    FlushMetrics();
    for (const char* secret : {"pa55-word", "auth-code-7", "EAAB-social-token", "push-token"})
        EXPECT_EQ(log.Count(secret), 0u) << secret;
    // The address is kept outside the fixture's session, so it is put back to empty for the tests
    // that run after this one.
    FBcanvas::SetWindowLocationHref("");
}

// With the test flag set, the entry identifies the installation by the device id with a fixed
// prefix, and the push token's member is left out entirely instead of being sent empty.
TEST_F(PomeloManagerTest, ATestAutomationBuildSendsTheTestAttributionIdAndNoPushToken) {
    TestAutomationControl::IsTestVersion = true;
    MakeManagers();
    FakePeer gate;
    FakePeer connector;
    session->SetGatePort(gate.port());
    session->InitGame();
    std::optional<ReceivedRequest> entry = RoadToEntry(gate, connector);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Text("appsFlyerUid"), "test-automation-" + session->GetUID());
    EXPECT_FALSE(entry->body.Has("pushNotificationId"));
}

// The first attempt and its 20 retries make 21 failures, which the events number from 0 to 20. The
// counter reads 20 at the end because it counts the retries, not the attempts.
TEST_F(PomeloManagerTest, TheTwentyFirstFailedGateConnectionIsTheLast) {
    MakeManagers();
    session->SetGatePort(ClosedPort());
    session->InitGame();
    ASSERT_TRUE(StepUntil([] { return CountSent("GATE_CONNECT_ERROR_RETRY_20") == 1; },
                          std::chrono::seconds(60)));
    // The delay is started even after the last failure; the limit is applied when it runs out. So
    // IsRetrying is still true here, and the quiet that follows has to be checked by letting more
    // time pass.
    ASSERT_TRUE(StepUntil([&] { return session->IsRetrying(); }));  // the last delay
    RunFor(10.0);  // five more delays: nothing more is tried
    FlushMetrics();
    std::vector<std::string> expected;
    for (int i = 0; i <= 20; ++i)
        expected.push_back("GATE_CONNECT_ERROR_RETRY_" + std::to_string(i));
    EXPECT_EQ(SentEvents(), expected);
    EXPECT_EQ(log.Count("Exception: "), 21u);
    EXPECT_EQ(session->gateRetries(), 20);
}

// An empty host takes the same road as a gate that refuses: the failure is logged and reported as
// attempt 0, and a retry follows. There is no client, because there was nothing to connect to.
TEST_F(PomeloManagerTest, WithoutAGateHostTheStartLogsItAndRetries) {
    MakeManagers();
    session->SetActiveServer("");
    session->InitGame();
    ASSERT_TRUE(StepUntil([] { return CountSent("GATE_CONNECT_ERROR_RETRY_0") == 1; }));
    EXPECT_EQ(log.Count("[POMELO] Error GateConnect - there is no gate host (BuildServer)"), 1u);
    EXPECT_EQ(session->Client(), nullptr);
}

// The variant is passed to the first InitGame alone, and a retry of the gate logs in without it.
// This differs from the retries after a connector failure, which keep a variant that no entry has
// used yet.
TEST_F(PomeloManagerTest, AGateRetryLogsInWithoutTheFirstAttemptsVariant) {
    MakeManagers();
    FakePeer gate;
    FakePeer connector;
    session->SetGatePort(ClosedPort());
    LoginParams email;
    email.SetForEmailSignIn("a@b.example", "pa55-word");
    session->InitGame(email);
    ASSERT_TRUE(StepUntil([&] { return session->IsRetrying(); }));
    // The counter goes up when a retry begins, not when it is planned: it is 0 during the first
    // delay and 1 once the delay is over.
    EXPECT_EQ(session->gateRetries(), 0);
    // The port is changed during the delay, so the retry must read it when it starts and not reuse
    // the one from the failed attempt. 2.1 seconds are just enough to pass the delay of 2 seconds.
    session->SetGatePort(gate.port());
    RunFor(2.1);
    EXPECT_EQ(session->gateRetries(), 1);
    std::optional<ReceivedRequest> entry = RoadToEntry(gate, connector);
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->body.Has("loginType"));
    EXPECT_FALSE(entry->body.Has("password"));
    EXPECT_EQ(session->gateRetries(), 0);  // back to 0 once the gate answers
}

// Before any login has succeeded, a connector that refuses the connection is tried again directly:
// the gate has answered, so its answer stays good and it is not asked a second time. The delay and
// the limit are the same as for the gate.
TEST_F(PomeloManagerTest, AConnectorUnreachableOnTheFirstLoginIsRetriedOnTheGatesSchedule) {
    MakeManagers();
    FakePeer gate;
    const std::uint16_t connectorPort = ClosedPort();
    session->SetGatePort(gate.port());
    LoginParams email;
    email.SetForEmailSignIn("a@b.example", "pa55-word");
    session->InitGame(email);
    ASSERT_TRUE(gate.Open());
    std::optional<ReceivedRequest> query = gate.Next();
    ASSERT_TRUE(query);
    gate.Answer(query->id, GateReply(connectorPort));
    ASSERT_TRUE(StepUntil([&] { return session->IsRetrying(); }));
    EXPECT_TRUE(log.Contains("attempt 1 of 20"));
    RunFor(2.1);
    ASSERT_TRUE(StepUntil([&] { return session->IsRetrying(); }));
    EXPECT_TRUE(log.Contains("attempt 2 of 20"));

    // The connector comes up: the next attempt logs in, with the variant still unused.
    FakePeer connector(connectorPort);
    // The new peer has to take over the very port that was refused before. If it could not listen
    // there, the next attempt would fail for a reason that has nothing to do with the session, so
    // this is checked first.
    ASSERT_TRUE(connector.server.listening());
    RunFor(2.1);
    ASSERT_TRUE(connector.Open());
    std::optional<ReceivedRequest> entry = connector.Next();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Text("loginType"), "email");
    connector.Answer(entry->id, R"({"code":200,"msg":{}})");
    ASSERT_TRUE(StepUntil([&] { return session->UserData.HasValue(); }));

    // After the first login the watchdog starts new logins: no retry here.
    const std::uint16_t goneAgain = ClosedPort();
    session->InitGame();
    ASSERT_TRUE(gate.Open());
    query = gate.Next();
    ASSERT_TRUE(query);
    gate.Answer(query->id, GateReply(goneAgain));
    // The log was not cleared, so the count covers the whole test: two refusals during the first
    // login and one now. It must still be 3 after 4.5 seconds, which is more than two delays.
    ASSERT_TRUE(StepUntil([&] { return log.Count("the connector cannot be reached") == 3; }));
    RunFor(4.5);
    EXPECT_EQ(log.Count("Exception: "), 3u);
    EXPECT_EQ(log.Count("the connector cannot be reached"), 3u);
}

// Two logins overlap here. A login that has been overtaken must check this after any wait and then
// stop; otherwise it would replace or close the client that now belongs to the newer login.
TEST_F(PomeloManagerTest, ASupersededLoginLeavesTheNewerLoginsConnectionAlone) {
    MakeManagers();
    FakePeer oldGate;
    FakePeer gate;
    FakePeer connector;
    // The first login is held just before it connects while a second one starts and connects.
    std::promise<void> release;
    std::shared_future<void> go = release.get_future().share();
    std::atomic<int> connects{0};
    // The hook runs on the login's own thread, so it can block there while the test goes on
    // stepping. Only the first call waits; the second login gets 1 from the counter and passes
    // straight through.
    session->SetBeforeConnect([&connects, go] {
        if (connects++ == 0) go.wait();
    });
    session->SetGatePort(oldGate.port());
    session->InitGame();
    // The port may be changed only once the first login is known to be held. Changed earlier, it
    // could be picked up by the first login, and the old gate would then prove nothing.
    ASSERT_TRUE(StepUntil([&] { return connects.load() == 1; }));
    session->SetGatePort(gate.port());
    session->InitGame();
    ASSERT_TRUE(gate.Open());
    std::optional<ReceivedRequest> query = gate.Next();
    ASSERT_TRUE(query);
    std::shared_ptr<PomeloClient> newer = session->Client();
    ASSERT_TRUE(newer);

    release.set_value();  // the superseded login goes on: it neither closes nor connects
    // Nothing signals that the old login has stopped, so its absence is shown by time: no close at
    // the new gate within 300 ms and no connection at the old one within another 100 ms.
    EXPECT_FALSE(gate.server.ClosedByClient(std::chrono::milliseconds(300)));
    EXPECT_FALSE(oldGate.server.Accept(std::chrono::milliseconds(100)));
    EXPECT_FALSE(newer->disposed());
    EXPECT_EQ(session->Client(), newer);
    // The hook refers to the local `connects`, while the session belongs to the fixture and
    // outlives this function, so the hook is taken out before the counter goes away. Later
    // connections, such as the one to the connector, then pass without it.
    session->SetBeforeConnect({});

    gate.Answer(query->id, GateReply(connector.port()));
    ASSERT_TRUE(connector.Open());
    std::optional<ReceivedRequest> entry = connector.Next();
    ASSERT_TRUE(entry);
    connector.Answer(entry->id, R"({"code":200,"msg":{}})");
    EXPECT_TRUE(StepUntil([&] { return session->UserData.HasValue(); }));
}

// Covers three silences after a successful connection: no handshake, no reply to the entry, no
// reply to the login data. Each leads to a fresh login from the gate, since a connector that
// accepts connections but does not answer may not be worth trying again. The attempts are counted
// across all three.
TEST_F(PomeloManagerTest, AConnectorThatDoesNotAnswerGetsAFreshLoginFromTheGate) {
    MakeManagers();
    FakePeer gate;
    FakePeer connector;
    PomeloClient::Options options;
    // Both timeouts are cut to 300 ms: this one bounds the handshake, the road timeout the
    // requests that wait for a reply.
    options.handshakeTimeout = std::chrono::milliseconds(300);
    session->SetClientOptions(options);
    session->SetRoadTimeout(std::chrono::milliseconds(300));
    session->SetGatePort(gate.port());
    // Opens the gate anew each time, so its success also proves that the login really started from
    // the gate and did not go straight back to the connector.
    auto gateAnswers = [&] {
        if (!gate.Open()) return false;
        std::optional<ReceivedRequest> query = gate.Next();
        return query && gate.Answer(query->id, GateReply(connector.port()));
    };
    auto waitForAttempt = [&](int n) {
        return StepUntil([&] {
            return log.Contains(
                fmt::format("a fresh login from the gate in 2 s (attempt {} of 20)", n));
        });
    };
    LoginParams email;
    email.SetForEmailSignIn("a@b.example", "pa55-word");
    session->InitGame(email);

    // The connector takes the connection and never accepts the handshake.
    ASSERT_TRUE(gateAnswers());
    // Accept takes the connection but leaves the handshake unanswered, whereas Open would complete
    // it.
    ASSERT_TRUE(connector.server.Accept());
    ASSERT_TRUE(waitForAttempt(1));
    EXPECT_TRUE(log.Contains("Handshake: not accepted within 300 ms"));
    RunFor(2.1);

    // From the gate again, with the variant no entry has used; the entry goes unanswered.
    ASSERT_TRUE(gateAnswers());
    ASSERT_TRUE(connector.Open());
    std::optional<ReceivedRequest> entry = connector.Next();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Text("loginType"), "email");
    ASSERT_TRUE(waitForAttempt(2));
    EXPECT_EQ(log.Count("[POMELO] Error ConnectorEntry. Response code: Error"), 1u);
    RunFor(2.1);

    // The third login goes through; its login data goes unanswered: one fresh login for both.
    ASSERT_TRUE(gateAnswers());
    ASSERT_TRUE(connector.Open());
    entry = connector.Next();
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->body.Has("loginType"));  // the variant went with one entry only
    connector.Answer(entry->id, R"({"code":200,"msg":{}})");
    ASSERT_TRUE(StepUntil([&] { return session->UserData.HasValue(); }));
    session->GetGameData();
    // Both requests are taken and left unanswered. Two timeouts follow, but they belong to one
    // connection and may plan one fresh login between them.
    ASSERT_TRUE(connector.Next() && connector.Next());
    ASSERT_TRUE(waitForAttempt(3));
    // One line from the entry that went unanswered and two from the login data make three,
    // although the attempt number has gone up by just one for the last two.
    ASSERT_TRUE(StepUntil([&] { return log.Count("Response code: Error") == 3; }));
    RunFor(2.1);

    ASSERT_TRUE(gateAnswers());
    ASSERT_TRUE(connector.Open());
    entry = connector.Next();
    ASSERT_TRUE(entry);
    connector.Answer(entry->id, R"({"code":200,"msg":{}})");
    session->GetGameData();
    std::optional<ReceivedRequest> init = connector.Next();
    std::optional<ReceivedRequest> postInit = connector.Next();
    ASSERT_TRUE(init && postInit);
    connector.Answer(init->id, R"({"code":200,"msg":{}})");
    connector.Answer(postInit->id, R"({"code":200,"msg":{}})");
    ASSERT_TRUE(StepUntil(
        [&] { return session->InitData.HasValue() && session->PostInitData.HasValue(); }));
    // More than two delays pass after a complete login. A timeout or a planned retry left over
    // from the earlier attempts would show up here as a connection at the gate or as attempt 4.
    RunFor(4.5);
    EXPECT_FALSE(gate.server.Accept(std::chrono::milliseconds(100)));
    EXPECT_FALSE(log.Contains("attempt 4 of 20"));
}

// The counterpart to the direct retry of a refused connector: once a login has gone back to the
// gate because of silence, a refusal also goes through the gate. Otherwise the session would keep
// trying a port that the gate may by now have replaced with another.
TEST_F(PomeloManagerTest, ARefusedConnectorAfterASilentEntryIsRetriedThroughTheGate) {
    MakeManagers();
    FakePeer gate;
    session->SetRoadTimeout(std::chrono::milliseconds(300));
    session->SetGatePort(gate.port());
    auto waitForAttempt = [&](int n) {
        return StepUntil([&] {
            return log.Contains(
                fmt::format("a fresh login from the gate in 2 s (attempt {} of 20)", n));
        });
    };
    // Held in an optional so that the peer can be destroyed in the middle of the test; its port is
    // saved beforehand because the gate has to name it again afterwards.
    std::optional<FakePeer> silent(std::in_place);
    const std::uint16_t silentPort = silent->port();
    session->InitGame();
    ASSERT_TRUE(RoadToEntry(gate, *silent));  // the entry goes unanswered
    ASSERT_TRUE(waitForAttempt(1));
    silent.reset();  // and the connector goes down
    RunFor(2.1);

    // The gate still names it: refused, and the road goes on from the gate.
    ASSERT_TRUE(gate.Open());
    std::optional<ReceivedRequest> query = gate.Next();
    ASSERT_TRUE(query);
    gate.Answer(query->id, GateReply(silentPort));
    // Attempt 2, not 1: the silent entry and the refused connection are counted together, so
    // alternating failures still reach the limit.
    ASSERT_TRUE(waitForAttempt(2));
    EXPECT_TRUE(log.Contains("[POMELO] Error ConnectorConnect - the connector cannot be reached"));
    RunFor(2.1);

    FakePeer connector;
    std::optional<ReceivedRequest> entry = RoadToEntry(gate, connector);
    ASSERT_TRUE(entry);
    connector.Answer(entry->id, R"({"code":200,"msg":{"user":{"_id":"u-1"}}})");
    ASSERT_TRUE(StepUntil([&] { return session->UserData.HasValue(); }));
}

// Compares the identifiers in the first query of two starts. The second start can read the stores
// but not write them, and it must send the stored ids instead of generating new ones, or the
// server would take it for another installation.
TEST_F(PomeloManagerTest, AReadOnlyDataFolderKeepsTheInstallationsIdentity) {
    // The device identifier from its file, as on a phone, not from the settings.
    engine::Device::Reset();
    engine::DeviceSettings settings;
    settings.persistentDataPath = folder.path();
    engine::Device::Configure(settings);
    FakePeer gate;
    FakePeer connector;
    // One start up to its first query. The gate and the connector are still served after that, so
    // the login is not left hanging when the app is torn down for the second start.
    auto firstQuery = [&] {
        MakeManagers();
        session->SetGatePort(gate.port());
        session->InitGame();
        std::optional<ReceivedRequest> query;
        if (gate.Open()) query = gate.Next();
        if (query) gate.Answer(query->id, GateReply(connector.port()));
        if (connector.Open()) connector.Next();
        return query;
    };
    std::optional<ReceivedRequest> first = firstQuery();
    ASSERT_TRUE(first);
    ASSERT_FALSE(first->Text("newUid").empty());

    // The next start finds the folder read-only.
    app.reset();
    engine::SecurePreferences::Close();
    engine::Preferences::Close();
    engine::Device::Reset();
    engine::Device::Configure(settings);
    {
        // The folder is read-only just for this block, while the stores open. What they find out
        // then holds for the rest of the start, even though the folder can be written again
        // afterwards.
        test::ReadOnlyFolder readOnly(folder.path());
        engine::Preferences::Open(folder.path());
        engine::SecurePreferences::Open(folder.path());
    }
    app.emplace();
    std::optional<ReceivedRequest> next = firstQuery();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Text("newUid"), first->Text("newUid"));
    EXPECT_EQ(next->Text("uid"), first->Text("uid"));
    EXPECT_EQ(log.Count("secure-preferences.sqlite3 cannot be written"), 1u);
    // The line about the secure store matches this shorter text too, so the count of 2 is that
    // line plus one from the ordinary preferences.
    EXPECT_EQ(log.Count("cannot be written"), 2u);  // once for each store
}

// Leads from a running game through a failed login to the reconnect loop and back. The session
// gives up after its 20 retries and the watchdog must take over, or the player would be left with
// neither a connection nor anyone trying to get one.
TEST_F(PomeloManagerTest, AReloginInTheGameThatRunsOutOfRetriesHandsOverToTheReconnectLoop) {
    MakeManagers();
    // This peer stays up throughout, so the watchdog sees a working network and puts the failure
    // down to the server.
    FakePeer network;  // what the reachability check reaches
    std::optional<FakePeer> gate(std::in_place);
    const std::uint16_t gatePort = gate->port();
    FakePeer connector;
    session->SetGatePort(gatePort);
    Watchdog w = MakeWatchdog("127.0.0.1", network.port());
    int reinitialisations = 0;
    // The hooks are static and refer to locals of this test. The destructor removes them even when
    // a failed ASSERT leaves the function early; a hook left in place would reach destroyed
    // objects in a later test.
    struct Restore {
        ~Restore() {
            UIHooks::Reset();
            NetworkConnectionManager::SetSessionLink({});
        }
    } restore;
    UIHooks::SetInitGame([&] {  // the hub's re-initialisation
        ++reinitialisations;
        session->InitGame();
    });
    w.objects->SetActive(true);  // the start scene's first login
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Network state: Init"); }));
    std::optional<ReceivedRequest> entry = RoadToEntry(*gate, connector);
    ASSERT_TRUE(entry);
    connector.Answer(entry->id, R"({"code":200,"msg":{}})");
    ASSERT_TRUE(StepUntil([&] { return session->UserData.HasValue(); }));

    // In the game, a resume logs in again while the server is down.
    SessionLink link = NetworkConnectionManager::Link();
    // Takes the link as the managers set it up and changes one answer, so that the session
    // believes it is in the game; its other callbacks stay as they were.
    link.hubExists = [] { return true; };
    NetworkConnectionManager::SetSessionLink(std::move(link));
    w.manager->StartHeartbeatCheck();
    ASSERT_EQ(w.manager->CurrentState(), GameStates::Connected);
    gate.reset();
    connector.server.Close();
    // With the heartbeat check stopped, the move to NoHeartbeat below comes from the login that
    // ran out of retries and not from a heartbeat that was missed in the meantime.
    w.manager->StopCheckServerHeartbeat();
    session->InitGame();
    ASSERT_TRUE(StepUntil([&] { return log.Contains("the reconnect loop takes over"); },
                          std::chrono::seconds(30)));
    EXPECT_EQ(session->gateRetries(), 20);  // after all its retries
    EXPECT_EQ(w.manager->CurrentState(), GameStates::NoHeartbeat);
    EXPECT_TRUE(w.overlay->activeSelf());
    EXPECT_EQ(reinitialisations, 1);  // the loop's first tick

    RunFor(20);
    EXPECT_EQ(reinitialisations, 2);  // the loop goes on while the server is down

    // The server comes back: the next attempt logs in.
    gate.emplace(gatePort);
    // UserData still holds the reply of the first login, so the new one is recognised by a
    // different pointer and not by a value being there.
    const auto before = Latest(session->UserData);
    // The attempt starts from a tick of the loop, and ticks need the test to keep stepping. The
    // gate is therefore polled for 20 ms between steps, and the handshake that Open would do
    // follows by hand.
    ASSERT_TRUE(StepUntil([&] { return gate->server.Accept(std::chrono::milliseconds(20)); },
                          std::chrono::seconds(30)));
    ASSERT_TRUE(gate->server.Handshake());
    std::optional<ReceivedRequest> query = gate->Next();
    ASSERT_TRUE(query);
    gate->Answer(query->id, GateReply(connector.port()));
    ASSERT_TRUE(connector.Open());
    entry = connector.Next();
    ASSERT_TRUE(entry);
    connector.Answer(entry->id, R"({"code":200,"msg":{}})");
    ASSERT_TRUE(StepUntil([&] { return Latest(session->UserData) != before; }));
    w.manager->StartHeartbeatCheck();  // as the hub does once the login data are in
    EXPECT_EQ(w.manager->CurrentState(), GameStates::Connected);
    EXPECT_FALSE(w.manager->IsReconnecting());
    EXPECT_FALSE(w.overlay->activeSelf());
}

// Both ends come while an entry is waiting for its reply, which is when a silence would normally
// plan a fresh login. A deliberate close must not be taken for one.
TEST_F(PomeloManagerTest, DisconnectAndAKickEndTheRoad) {
    MakeManagers();
    FakePeer gate;
    FakePeer connector;
    session->SetGatePort(gate.port());
    for (bool kick : {false, true}) {
        SCOPED_TRACE(kick ? "kick" : "Disconnect");
        session->InitGame();
        ASSERT_TRUE(RoadToEntry(gate, connector));  // the entry waits for its reply
        // The client is kept here because the session may let go of its own pointer when the
        // connection closes, and the wait below still needs to ask it.
        std::shared_ptr<PomeloClient> client = session->Client();
        if (kick)
            connector.server.Send(test::FakePomeloServer::Frame(PackageType::PKG_KICK, "{}"));
        else
            session->Disconnect();
        ASSERT_TRUE(StepUntil([&] { return client->disposed(); }));
        // Three seconds go past the delay of 2 seconds, so a retry that had been planned would
        // have reached the gate by now.
        RunFor(3);
        EXPECT_FALSE(gate.server.Accept(std::chrono::milliseconds(100)));
        EXPECT_FALSE(log.Contains("a fresh login from the gate"));
        EXPECT_EQ(log.Count("GATE_CONNECT_ERROR_RETRY_"), 0u);
    }
}

// Separates closes that come from the server, which are reported once and drop the client, from
// the session's own Disconnect, which is silent.
TEST_F(PomeloManagerTest, CloseReportsAndDisconnect) {
    MakeManagers();
    std::atomic<int> reports{0};
    std::atomic<bool> kicked{false};
    session->SetCloseReport([&](bool isKicked) {
        // The flag is stored before the counter goes up. The test waits for the counter, so it
        // cannot read the flag of an earlier report once it sees 1.
        kicked = isKicked;
        ++reports;
    });
    FakePeer gate;
    FakePeer connector;

    // A kick, then the server's own close.
    for (bool kick : {true, false}) {
        SCOPED_TRACE(kick ? "kick" : "close");
        reports = 0;
        LogIn(gate, connector);
        ASSERT_TRUE(session->Client());
        if (kick)
            connector.server.Send(test::FakePomeloServer::Frame(PackageType::PKG_KICK, "{}"));
        else
            connector.server.Close();
        ASSERT_TRUE(StepUntil([&] { return reports.load() == 1; }));
        EXPECT_EQ(kicked.load(), kick);
        EXPECT_EQ(session->Client(), nullptr);
    }

    // The session's own close reports nothing and keeps the closed client.
    reports = 0;
    LogIn(gate, connector);
    std::shared_ptr<PomeloClient> client = session->Client();
    session->Disconnect();
    EXPECT_TRUE(client->disposed());
    EXPECT_EQ(session->Client(), client);
    EXPECT_TRUE(connector.server.ClosedByClient());
    // Two steps give a report that was queued by mistake the chance to arrive before the count is
    // checked.
    Step(2);
    EXPECT_EQ(reports.load(), 0);
}

TEST_F(PomeloManagerTest, LoginDataRepliesThatFailPublishNothing) {
    MakeManagers();
    FakePeer gate;
    FakePeer connector;
    LogIn(gate, connector);
    session->GetGameData();
    std::optional<ReceivedRequest> init = connector.Next();
    std::optional<ReceivedRequest> postInit = connector.Next();
    ASSERT_TRUE(init && postInit);
    // Two different failures: this reply has a good code but no "msg" to publish, the next one has
    // a "msg" but a bad code. The first is logged whole, the second by the name of its code.
    connector.Answer(init->id, R"({"code":200})");
    connector.Answer(postInit->id, R"({"code":500,"msg":{}})");
    ASSERT_TRUE(StepUntil([&] {
        return log.Contains(
                   R"([POMELO] Error GetServerData with route city.cityHandler.initGame . Message: {"code":200})") &&
               log.Contains(
                   "[POMELO] Error GetServerData with route "
                   "city.cityHandler.postInitGame . Response code: Fail");
    }));
    Step(2);
    EXPECT_FALSE(session->InitData.HasValue());
    EXPECT_FALSE(session->PostInitData.HasValue());
}

TEST_F(PomeloManagerTest, LoginDataWithoutAConnectionIsOneErrorLine) {
    MakeManagers();
    // InitGame was not called, so there is no client to send with. The request must end in a log
    // line and not in the use of a null client.
    session->GetGameData();
    EXPECT_TRUE(StepUntil(
        [&] { return log.Contains("[POMELO] Error GetServerData - there is no connection"); }));
}

}  // namespace
}  // namespace zolt
