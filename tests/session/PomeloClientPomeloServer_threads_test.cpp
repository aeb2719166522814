// The protocol client against the real Pomelo test server (tests/server): its handshake with
// the route dictionary and protos, JSON and protobuf replies and pushes, its kick and close, its
// heartbeats, and many short connections in a row. Callbacks run on the client's I/O thread.
#include "session/PomeloClient.h"

#include "engine/Log.h"
#include "session/MessageProtocol.h"
#include "session/support/ClientProbe.h"
#include "support/PomeloServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

using namespace zolt;
using engine::Json;
using engine::LogCapture;
using test::ClientProbe;
using ::testing::ElementsAre;

namespace {

using namespace std::chrono_literals;

// Callbacks run on the client's I/O thread and write to the probe, on which the test thread waits.
// The client is declared last and so destroyed first, while the probe and the log it reports to
// still exist.
class PomeloClientPomeloServer : public test::PomeloServerTest {
protected:
    PomeloClient::Options Options(HeartbeatTimer timer = HeartbeatTimer::Automatic) {
        PomeloClient::Options options;
        options.dispatch = Dispatch::IoThread;
        options.heartbeatTimer = timer;
        return options;
    }

    // A working connection to the connector; the handshake's outcome is the probe's first event.
    void Open(HeartbeatTimer timer = HeartbeatTimer::Automatic) {
        // Create gives a connected client or null with the reason in error; Connect then starts
        // the handshake. On return the probe holds exactly one event, so the counts in the tests
        // below include the handshake.
        std::string error;
        client = PomeloClient::Create(Server().host, Server().connectorPort, probe.Closed(),
                                      Options(timer), &error);
        ASSERT_TRUE(client) << error;
        ASSERT_TRUE(client->Connect(probe.Handshake()));
        ASSERT_TRUE(probe.WaitForCount(1));
        ASSERT_EQ(probe.Events().front(), "handshake {}");
    }

    static Json Parse(std::string_view text) { return Json::Parse(text).value; }

    LogCapture log;
    ClientProbe probe;
    std::shared_ptr<PomeloClient> client;
};

}  // namespace

TEST_F(PomeloClientPomeloServer, HandshakeRequestAndDictionaryRoutes) {
    Open();
    const auto& heartbeat = client->getProtocol().heartBeatService();
    // The server states its heartbeat in seconds, the client keeps the interval in milliseconds.
    EXPECT_EQ(heartbeat.interval(), Server().heartbeatSeconds * 1000);
    EXPECT_TRUE(heartbeat.running());
    // The server numbers its handler routes in sorted order, then the extra routes.
    const MessageProtocol& codec = *client->getProtocol().messageProtocol();
    const auto echo = codec.routeCode("connector.testHandler.echo");
    const auto gate = codec.routeCode("gate.gateHandler.queryEntry");
    const auto push = codec.routeCode("onTestPush");
    ASSERT_TRUE(echo && gate && push);
    // Holds as long as no handler's name sorts between echo and gamePushes; adding such a handler
    // to the test server would break the + 1, while the two looser comparisons below would stand.
    EXPECT_EQ(codec.routeCode("connector.testHandler.gamePushes"), *echo + 1);
    EXPECT_GT(*gate, *echo);
    EXPECT_GT(*push, *gate);  // after every handler route, however many there are

    // A compressed request, its reply, then compressed pushes in order.
    client->on("onTestPush", probe.Push("push"));
    client->request("connector.testHandler.echo", Parse(R"({"text":"héllo","n":[1,2.5]})"),
                    probe.Reply("echo"));
    client->request("connector.testHandler.pushMessages",
                    Parse(R"({"route":"onTestPush","count":3})"), probe.Reply("pushes"));
    // Six events: the handshake, two replies and three pushes. The expected texts follow the JSON
    // writer exactly, with a blank after each comma and one before a closing square bracket.
    ASSERT_TRUE(probe.WaitForCount(6));
    EXPECT_THAT(
        probe.Events(),
        ElementsAre("handshake {}", R"(echo {"code":200, "msg":{"text":"héllo", "n":[1, 2.5 ]}})",
                    R"(pushes {"code":200, "msg":{"route":"onTestPush", "count":3}})",
                    R"(push {"index":0, "count":3, "text":"push 0"})",
                    R"(push {"index":1, "count":3, "text":"push 1"})",
                    R"(push {"index":2, "count":3, "text":"push 2"})"));

    // A notification; its answer is a push whose route is spelled out.
    client->on("onTestPlainPush", probe.Push("plain"));
    // A notification has no reply callback, so the push sent back by the server is the proof that
    // it arrived with its body.
    client->notify("connector.testHandler.notifyEcho", Parse(R"({"k":"v"})"));
    ASSERT_TRUE(
        probe.WaitFor(R"(plain {"index":0, "count":1, "text":"notified", "echo":{"k":"v"}})"));
}

TEST_F(PomeloClientPomeloServer, ProtobufReplyAndPush) {
    Open();
    // Checked first, because the reply's text alone would not tell whether the request went out as
    // protobuf or as JSON.
    ASSERT_TRUE(
        client->getProtocol().messageProtocol()->hasEncodeProto("connector.testHandler.protoEcho"));
    client->request(
        "connector.testHandler.protoEcho",
        Parse(R"({"id":7,"text":"héllo","delta":-3,"values":[1,300],"point":{"x":5,"y":-6},)"
              R"("path":[{"x":1,"y":2},{"x":-1,"y":0}],"ratio":0.25})"),
        [this](Json reply) {
            // Points into reply and is used only while reply lives. A reply without a msg is
            // recorded as "none", which makes the comparison below fail with a readable text.
            const Json* msg = reply.Find("msg");
            probe.Add(reply.Find("code")->Text() + " " + (msg ? msg->Write() : "none"));
        });
    ASSERT_TRUE(probe.WaitForCount(2));
    // The server changes two fields, the text gets a prefix and delta turns from -3 to 3, so an
    // echo of the client's own bytes could not pass. 300 needs more than one varint byte, and the
    // negative numbers cover the signed types.
    EXPECT_EQ(
        probe.Events()[1],
        R"(200 {"id":7, "text":"echo: héllo", "delta":3, "values":[1, 300 ], )"
        R"("point":{"x":5, "y":-6}, "path":[{"x":1, "y":2}, {"x":-1, "y":0} ], "ratio":0.25})");

    client->on("onTestProtoPush", probe.Push("proto"));
    // The empty callback records nothing for this reply, so the two pushes are events 2 and 3 and
    // the wait is for four.
    client->request("connector.testHandler.pushMessages",
                    Parse(R"({"route":"onTestProtoPush","count":2})"), {});
    ASSERT_TRUE(probe.WaitForCount(4));
    // Push 0 consists largely of zeros: they have to come out as fields with the value 0, not be
    // left out.
    EXPECT_EQ(probe.Events()[2],
              R"(proto {"index":0, "count":2, "text":"push 0", "values":[0, 0, 0 ], "scale":0.5, )"
              R"("point":{"x":0, "y":0}})");
    EXPECT_EQ(probe.Events()[3],
              R"(proto {"index":1, "count":2, "text":"push 1", "values":[-1, 0, 1 ], "scale":0.5, )"
              R"("point":{"x":1, "y":-1}})");
}

// The reply delayed by 5 s is surely still open when the server ends the connection. It must then
// be answered with code 0, after the close report, and the report says whether it was a kick.
TEST_F(PomeloClientPomeloServer, AKickOrTheServersCloseEndsTheConnection) {
    struct Case {
        const char* route;
        const char* close;
    };
    for (const Case& c : {Case{"connector.testHandler.kickMe", "closed kicked"},
                          Case{"connector.testHandler.closeMe", "closed"}}) {
        SCOPED_TRACE(c.route);
        // Events are compared from the handshake on, so the second round needs an empty probe.
        probe.Clear();
        Open();
        client->request("connector.testHandler.delayedReply", Parse(R"({"delayMs":5000})"),
                        probe.Reply("late"));
        client->request(c.route, Parse(R"({"reason":"bye"})"), {});
        ASSERT_TRUE(probe.WaitForCount(3));
        EXPECT_THAT(probe.Events(), ElementsAre("handshake {}", c.close, R"(late {"code":0})"));
        EXPECT_TRUE(client->disposed());
        client.reset();
    }
}

TEST_F(PomeloClientPomeloServer, HeartbeatsKeepTheConnectionFor20Seconds) {
    Open();
    // The server closes 6 s after the last heartbeat it got: only the client's own keep it.
    std::this_thread::sleep_for(20s);
    EXPECT_FALSE(client->isDisposing());
    EXPECT_EQ(probe.Count("closed"), 0u);
    // Twice an interval of 3 s, written out here and not taken from Server(); it has to follow if
    // the server's heartbeat changes.
    EXPECT_LT(client->millisecondsSinceHeartbeat(), 2 * 3000);
    EXPECT_EQ(log.Count("User timeout send heartbeat:  "), 0u);
    // An answered request shows that the connection still works in both directions, not merely
    // that no close was noticed.
    client->request("connector.testHandler.echo", Parse(R"({"still":true})"), probe.Reply("echo"));
    EXPECT_TRUE(probe.WaitFor(R"(echo {"code":200, "msg":{"still":true}})"));
}

// The client's own time-out message must be missing, which shows that the server ended the
// connection. The wait of 10 s leaves room beyond the server's 6 s.
TEST_F(PomeloClientPomeloServer, TheServerClosesWhenNoHeartbeatComes) {
    Open(HeartbeatTimer::Manual);  // no heartbeat timer: the client stays silent
    ASSERT_TRUE(probe.WaitFor("closed", 10s));
    EXPECT_EQ(log.Count("! Protocol onDisconnect"), 1u);
    EXPECT_EQ(log.Count("User timeout send heartbeat:  "), 0u);
}

TEST_F(PomeloClientPomeloServer, TwoHundredConnectRequestDisconnectCycles) {
    for (int i = 0; i < 200; ++i) {
        // Each cycle has its own probe, declared before the client so that it outlives it. The
        // cycle number in the body would reveal a reply that belongs to another cycle.
        ClientProbe cycle;
        std::string error;
        auto c = PomeloClient::Create(Server().host, Server().connectorPort, cycle.Closed(),
                                      Options(), &error);
        ASSERT_TRUE(c) << "cycle " << i << ": " << error;
        ASSERT_TRUE(c->Connect(cycle.Handshake()));
        ASSERT_TRUE(cycle.WaitForCount(1)) << "cycle " << i;
        ASSERT_EQ(cycle.Events()[0], "handshake {}");
        Json body = Json::Object();
        body.Set("cycle", Json::Number(i));
        c->request("connector.testHandler.echo", body, cycle.Reply("echo"));
        ASSERT_TRUE(cycle.WaitForCount(2)) << "cycle " << i;
        EXPECT_EQ(cycle.Events()[1],
                  "echo {\"code\":200, \"msg\":{\"cycle\":" + std::to_string(i) + "}}");
        // Every other cycle closes by hand; the rest by letting go of the client.
        if (i % 2) c->Dispose();
        c.reset();
        // Neither Dispose nor dropping the last reference calls the close callback; that is for
        // closes the owner did not ask for this way.
        EXPECT_EQ(cycle.Count("closed"), 0u);
    }
}
