// The protocol client's test window, driven like a player: its buttons against a scripted server
// and, end to end, `zolt-client --test-client` against the Pomelo test server. Replies come from
// the client's I/O thread through the main thread's inbox, so the tests step frames until they
// arrive (with a deadline).
#include "session/MyClientPomelo.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Widgets.h"
#include "session/PomeloClient.h"
#include "session/support/FakePomeloServer.h"
#include "support/EngineFixture.h"
#include "support/PomeloServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using zolt::MyClientPomelo;
using zolt::test::FakePomeloServer;
using namespace zolt::engine;
using namespace zolt::engine::widgets;

namespace {

using namespace std::chrono_literals;

class MyClientPomeloTest : public zolt::test::EngineTest {
protected:
    // Members are built before this body runs, so the window already exists when Events is reset.
    MyClientPomeloTest() { Events::Reset(); }

    // Steps frames until `done` holds or five seconds pass.
    bool StepUntil(const std::function<bool()>& done) {
        // The condition is tested before the deadline, so one that already holds passes without
        // stepping a frame. The short sleep in each round gives the client's I/O thread time to
        // deliver.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Searches the window's own log string, not the engine log captured below. That string keeps
    // its earlier lines, so a text shown before the last action matches too.
    bool LogShows(std::string_view text) {
        return StepUntil([&] { return window->itsLogString.find(text) != std::string::npos; });
    }

    LogCapture log;
    // Declared ahead of the window because members are built in order and the window is given this
    // server's host and port.
    FakePomeloServer server;
    GameObject& root = MakeObject("MyClientPomelo");
    MyClientPomelo* window = root.AddComponent<MyClientPomelo>(server.host(), server.port());
};

TEST_F(MyClientPomeloTest, TwoButtonsAndTheLogArea) {
    EXPECT_EQ(Dump(root),
              "MyClientPomelo\n"
              "  Connect [sprite \"\"] [collider] [button]\n"
              "    Label [label \"Connect\"]\n"
              "  Send Message [sprite \"\"] [collider] [button]\n"
              "    Label [label \"Send Message\"]\n"
              "  Log [label \"\" markup=off]\n");
    for (const char* name : {"Connect", "Send Message"}) {
        const auto* sprite = root.Find(name)->GetComponent<Sprite>();
        EXPECT_EQ(sprite->width(), 90);
        EXPECT_EQ(sprite->height(), 90);
    }
    const Label* area = window->logLabel();
    EXPECT_EQ(area->width(), 300);
    EXPECT_EQ(area->height(), 300);
    // Below the buttons: its top edge under their bottom edge.
    const Sprite* connect = root.Find("Connect")->GetComponent<Sprite>();
    // Corner 1 lies on a widget's top edge and corner 0 on its bottom edge, with y growing
    // upwards.
    EXPECT_LT(area->worldCorners()[1].y, connect->worldCorners()[0].y);
}

TEST_F(MyClientPomeloTest, ConnectHandshakesAndSendMessageLogsTheReply) {
    ASSERT_TRUE(server.listening());
    ASSERT_EQ(Click(root, "Connect"), ClickResult::Clicked);
    // The client is there as soon as the click returns, before the server has accepted. That the
    // handshake is finished shows later, in the log string.
    ASSERT_TRUE(window->itsClient);
    ASSERT_TRUE(server.Accept());
    // The tag "a [b]" carries brackets, which a label with markup on could take for a formatting
    // code.
    ASSERT_TRUE(server.Handshake(
        R"({"code":200,"sys":{"heartbeat":3},"user":{"name":"tester","tags":["a [b]"]}})"));
    ASSERT_TRUE(LogShows("Connection Established: "));
    EXPECT_EQ(window->itsLogString,
              "Connection Established: {\"name\":\"tester\", \"tags\":[\"a [b]\" ]}\n");
    // The server's text is shown as it came, brackets and all.
    EXPECT_EQ(window->logLabel()->processedText(), window->itsLogString);

    ASSERT_EQ(Click(root, "Send Message"), ClickResult::Clicked);
    // The handshake asked for heartbeats, so some may arrive ahead of the request.
    const auto package = server.ReceiveSkippingHeartbeats();
    ASSERT_TRUE(package);
    const auto request = FakePomeloServer::ReadRequest(*package);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->route, "connector.entryHandler.entry");
    EXPECT_EQ(request->body, R"({"msg":"Hello World!"})");
    // The response has to carry the id read from the request, as that is how the client finds the
    // call it answers.
    ASSERT_TRUE(server.Send(FakePomeloServer::Response(request->id, R"({"code":200})")));
    ASSERT_TRUE(LogShows("Message Received: "));
    EXPECT_EQ(window->itsLogString,
              "Connection Established: {\"name\":\"tester\", \"tags\":[\"a [b]\" ]}\n"
              "Message Received: {\"code\":200}\n");
    EXPECT_EQ(window->logLabel()->text(), window->itsLogString);
}

TEST_F(MyClientPomeloTest, WithoutAServerNothingIsSentAndNothingBreaks) {
    // The change works on a finished window because the connection is opened by the click, not
    // when the window is built.
    window->itsPort = 1;  // nothing listens there
    ASSERT_EQ(Click(root, "Connect"), ClickResult::Clicked);
    // A failed connection leaves no client behind. Send Message then writes a line to the engine
    // log, and the window's own log stays empty.
    EXPECT_FALSE(window->itsClient);
    EXPECT_TRUE(log.Contains("Exception: "));
    ASSERT_EQ(Click(root, "Send Message"), ClickResult::Clicked);
    EXPECT_TRUE(log.Contains("MyClientPomelo: not connected"));
    EXPECT_EQ(window->itsLogString, "");
}

TEST_F(MyClientPomeloTest, AReplyAfterTheWindowIsGoneIsDropped) {
    ASSERT_EQ(Click(root, "Connect"), ClickResult::Clicked);
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(server.Handshake());
    // Waiting for this line makes sure the handshake is over before the next click, which would
    // otherwise find no finished connection.
    ASSERT_TRUE(LogShows("Connection Established: {}"));
    ASSERT_EQ(Click(root, "Send Message"), ClickResult::Clicked);
    // The server takes the request but does not answer it, so it is still waiting when the window
    // goes.
    ASSERT_TRUE(server.ReceiveSkippingHeartbeats());
    // Destroying the window disposes its client: the waiting request is answered {"code":0} on
    // the main thread, with no window left to write to.
    std::weak_ptr<zolt::PomeloClient> client = window->itsClient;
    // From here on root and window dangle and must not be used. The weak pointer does not keep the
    // client alive, so its expiry shows that the window's reference was the last one and went at
    // once.
    Object::DestroyImmediate(&root);
    EXPECT_TRUE(client.expired());
    // A few more frames give an answer still queued for the main thread the chance to run, which
    // would bring out a callback that writes to the destroyed window.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_TRUE(server.ClosedByClient());
}

TEST(MyClientPomeloOptions, FindsTheOptionAndRefusesBadArguments) {
    const char* plain[] = {"zolt-client", "TEST_VERSION"};
    EXPECT_FALSE(zolt::HasTestClientOption(2, plain));
    const char* asked[] = {"zolt-client", "--test-client", "127.0.0.1", "3010"};
    EXPECT_TRUE(zolt::HasTestClientOption(4, asked));
    // With a count of 1 the option lies past the end of the arguments and must not be seen.
    EXPECT_FALSE(zolt::HasTestClientOption(1, asked));

    // The option needs a host that is not empty and a port that is a whole number from 1 to 65535,
    // with nothing after the digits. Each of these returns 2, where a completed run returns 0.
    const std::vector<std::vector<const char*>> bad = {
        {"zolt-client", "--test-client"},
        {"zolt-client", "--test-client", "127.0.0.1"},
        {"zolt-client", "--test-client", "127.0.0.1", "0"},
        {"zolt-client", "--test-client", "127.0.0.1", "65536"},
        {"zolt-client", "--test-client", "127.0.0.1", "30x"},
        {"zolt-client", "--test-client", "127.0.0.1", "-1"},
        {"zolt-client", "--test-client", "", "3010"},
    };
    for (const auto& args : bad)
        EXPECT_EQ(zolt::RunTestClient(static_cast<int>(args.size()), args.data()), 2)
            << args.size();
}

class TestClientPomeloServer : public zolt::test::PomeloServerTest {};

TEST_F(TestClientPomeloServer, ConnectsToTheConnectorAndGetsTheEntryReply) {
    LogCapture log;
    // The string needs a name because argv keeps just a pointer to its characters, which must stay
    // valid during the run.
    const std::string port = std::to_string(Server().connectorPort);
    const char* argv[] = {"zolt-client", "--test-client", Server().host.c_str(), port.c_str()};
    // The run reports on standard output. The capture ends before the first check, so that a
    // failing check can print what was said.
    testing::internal::CaptureStdout();
    const int code = zolt::RunTestClient(4, argv);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("Connection Established: "), std::string::npos) << out;
    EXPECT_NE(out.find("Message Received: {\"code\":200"), std::string::npos) << out;
    EXPECT_NE(out.find("connected and answered"), std::string::npos) << out;
}

}  // namespace
