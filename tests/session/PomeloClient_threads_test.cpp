// The protocol client against the in-process fake server: handshake, heartbeats, replies,
// pushes, malformed input, kicks and closes, with the client's I/O thread running for real.
// The heartbeat runs on a manual clock and is ticked by hand, so time-outs are exact.
#include "session/PomeloClient.h"

#include "engine/Log.h"
#include "session/MessageProtocol.h"
#include "session/PackageProtocol.h"
#include "session/support/Bytes.h"
#include "session/support/ClientProbe.h"
#include "session/support/FakePomeloServer.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <limits>
#include <stdexcept>
#include <thread>

using namespace zolt;
using engine::Json;
using engine::LogCapture;
using test::ClientProbe;
using test::FakePomeloServer;
using test::Hex;
using test::WaitUntil;
using ::testing::ElementsAre;

namespace {

using namespace std::chrono_literals;

// The clock, the log, the server and the probe are declared before the client. Members are
// destroyed in reverse order, so the client and its I/O thread are gone before the things they
// point to.
class PomeloClientFake : public ::testing::Test {
protected:
    // Time moves only by clock.Advance and heartbeats happen only by tickHeartbeat, which lets the
    // tests check a time-out to the millisecond. The client keeps a pointer to the clock, so the
    // clock must outlive it.
    PomeloClient::Options Options() {
        PomeloClient::Options options;
        options.dispatch = Dispatch::IoThread;
        options.clock = &clock;
        options.heartbeatTimer = HeartbeatTimer::Manual;
        return options;
    }

    // Create returns a connected client before Accept is called: the listening socket's backlog
    // completes the TCP connection on its own.
    void Open(PomeloClient::Options options) {
        ASSERT_TRUE(server.listening());
        client = PomeloClient::Create(server.host(), server.port(), probe.Closed(), options);
        ASSERT_TRUE(client);
        ASSERT_TRUE(server.Accept());
    }
    void Open() { Open(Options()); }

    // Open, handshake with `reply`, wait for the handshake callback.
    void OpenWorking(std::string_view reply = FakePomeloServer::kReply) {
        // Afterwards the handshake is the probe's first event. A test that calls this more than
        // once has to clear the probe before, or the wait and the check would look at the old
        // event.
        Open();
        ASSERT_TRUE(client->Connect(probe.Handshake()));
        ASSERT_TRUE(server.Handshake(reply));
        ASSERT_TRUE(probe.WaitForCount(1));
        ASSERT_EQ(probe.Events().front(), "handshake {}");
    }

    // Pushes a marker and waits for it: everything the server sent before has been processed.
    void Sync(const std::string& marker = "sync") {
        // Works because packages are handled in the order they arrive. A second Sync in one test
        // needs a marker of its own: handlers of a route add up, and the wait would find the first
        // marker's event and return too early.
        client->on(marker, probe.Push(marker));
        ASSERT_TRUE(server.Send(FakePomeloServer::Push(marker, "{}")));
        ASSERT_TRUE(probe.WaitFor(marker + " {}"));
    }

    engine::ManualClock clock;
    LogCapture log;
    FakePomeloServer server;
    ClientProbe probe;
    std::shared_ptr<PomeloClient> client;
};

}  // namespace

TEST_F(PomeloClientFake, HandshakeAcknowledgementAndTheHeartbeatTimes) {
    // Starting at 5 s instead of 0 makes a real time stamp, 5000, distinguishable from a value
    // never set.
    clock.Advance(5);
    Open();
    // Before the handshake reply the connection counts as alive.
    EXPECT_EQ(client->getProtocol().state(), ProtocolState::start);
    EXPECT_EQ(client->getHeartbeatLastTime(), 5000);
    EXPECT_EQ(client->millisecondsSinceHeartbeat(), 0);

    ASSERT_TRUE(client->Connect(Json::Parse(R"({"token":"t"})").value, probe.Handshake()));
    // The refused call's callback is never used: the list of events below holds a single
    // handshake.
    EXPECT_FALSE(client->Connect(probe.Handshake()));  // once per client
    auto request = server.Receive();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->type, PackageType::PKG_HANDSHAKE);
    EXPECT_EQ(std::string(request->body.begin(), request->body.end()),
              R"({"sys":{"version":"0.3.0", "type":"linux-cpp"}, "user":{"token":"t"}})");
    EXPECT_EQ(client->getProtocol().state(), ProtocolState::handshaking);

    clock.Advance(1);
    ASSERT_TRUE(server.Send(FakePomeloServer::Frame(
        PackageType::PKG_HANDSHAKE,
        R"({"code":200,"sys":{"heartbeat":3,"dict":{"area.handler.go":7}},"user":{"id":9}})")));
    auto ack = server.Receive();
    ASSERT_TRUE(ack);
    // Compares the four header bytes, since the acknowledgement has no body and its length is
    // therefore zero.
    EXPECT_EQ(test::ToHex(PackageProtocol::encode(ack->type)), "02 00 00 00");
    ASSERT_TRUE(probe.WaitForCount(1));
    // The callback gets the reply's user part, not the whole reply; with no user part it gets the
    // empty object seen in the other tests.
    EXPECT_EQ(probe.Events(), std::vector<std::string>{R"(handshake {"id":9})"});
    EXPECT_EQ(client->getProtocol().state(), ProtocolState::working);
    EXPECT_EQ(client->getProtocol().messageProtocol()->routeCode("area.handler.go"), 7);
    EXPECT_TRUE(client->getProtocol().heartBeatService().running());
    EXPECT_EQ(client->getProtocol().heartBeatService().interval(), 3000);
    // The reply came at 5 + 1 = 6 s on the clock and itself counts as the first sign of life.
    EXPECT_EQ(client->getHeartbeatLastTime(), 6000);
}

// The heartbeat may be absent, zero, a fraction given as a string, or negative. In each case the
// connection works but no timer runs.
TEST_F(PomeloClientFake, NoHeartbeatTimerBelowOneSecond) {
    const char* replies[] = {
        R"({"code":200,"sys":{}})",
        R"({"code":200,"sys":{"heartbeat":0}})",
        R"({"code":200,"sys":{"heartbeat":"0.4"}})",
        R"({"code":200,"sys":{"heartbeat":-3}})",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        probe.Clear();
        OpenWorking(reply);
        const auto& heartbeat = client->getProtocol().heartBeatService();
        EXPECT_FALSE(heartbeat.running());
        // Silent until the first package: "infinitely old".
        EXPECT_EQ(client->getHeartbeatLastTime(), HeartBeatService::Never);
        // The age is the largest 64-bit value itself, so a caller comparing it with any limit
        // finds the connection silent.
        EXPECT_EQ(client->millisecondsSinceHeartbeat(), std::numeric_limits<std::int64_t>::max());
        client->tickHeartbeat();  // no timer: a tick does nothing

        clock.Advance(2);
        ASSERT_TRUE(server.Send(FakePomeloServer::Frame(PackageType::PKG_HEARTBEAT)));
        // The clock runs on from round to round, so the expected time is read from it and not
        // written as a number. The package is handled on another thread, hence the wait.
        const std::int64_t now = heartbeat.now();
        EXPECT_TRUE(WaitUntil([&] { return client->getHeartbeatLastTime() == now; }));
        // Covers the tick above too: with no timer it must not have sent a heartbeat.
        EXPECT_TRUE(server.Silent(20ms));  // and the client never answers a heartbeat
        client.reset();
    }
}

// Traced on the clock: beat at 3 s, server heartbeat noted at 3000, push noted at 5000. At 11 s
// the silence is exactly 6000 ms and a beat still goes out; one millisecond more makes 6001 and
// the tick closes.
TEST_F(PomeloClientFake, HeartbeatsAtTheIntervalAndSilenceCloses) {
    OpenWorking();  // heartbeat 3: time-out over 6000 ms
    const auto& heartbeat = client->getProtocol().heartBeatService();

    clock.Advance(3);
    client->tickHeartbeat();
    auto beat = server.Receive();
    ASSERT_TRUE(beat);
    EXPECT_EQ(beat->type, PackageType::PKG_HEARTBEAT);
    EXPECT_EQ(heartbeat.timeout(), 3000);

    // The server's heartbeat and data both count as life.
    ASSERT_TRUE(server.Send(FakePomeloServer::Frame(PackageType::PKG_HEARTBEAT)));
    EXPECT_TRUE(WaitUntil([&] { return client->getHeartbeatLastTime() == 3000; }));
    clock.Advance(2);
    // Here the marker also serves as the data package under test. Once its callback has run the
    // time is already noted, so the next line needs no wait.
    Sync();
    EXPECT_EQ(client->getHeartbeatLastTime(), 5000);

    clock.Advance(6);  // exactly twice the interval: still alive
    client->tickHeartbeat();
    beat = server.Receive();
    ASSERT_TRUE(beat);
    EXPECT_EQ(beat->type, PackageType::PKG_HEARTBEAT);
    EXPECT_EQ(client->millisecondsSinceHeartbeat(), 6000);
    // Handshake and sync only: a silence of exactly twice the interval has reported no close.
    EXPECT_TRUE(probe.Events().size() == 2);

    clock.Advance(0.001);
    client->tickHeartbeat();
    ASSERT_TRUE(probe.WaitFor("closed"));
    EXPECT_EQ(log.Count("User timeout send heartbeat:  6001"), 1u);
    EXPECT_EQ(client->getProtocol().state(), ProtocolState::closed);
    EXPECT_FALSE(heartbeat.running());
    EXPECT_TRUE(server.ClosedByClient());
}

// The one heartbeat test here with a real timer. The waits are wide on purpose, 3 s for a beat due
// after one and 4 s more for the close, so that a slow machine does not fail it.
TEST_F(PomeloClientFake, TheTimerBeatsAndNoticesSilenceInRealTime) {
    auto options = Options();
    options.clock = nullptr;  // the client's own real clock
    options.heartbeatTimer = HeartbeatTimer::Automatic;
    Open(options);
    ASSERT_TRUE(client->Connect(probe.Handshake()));
    ASSERT_TRUE(server.Handshake(R"({"code":200,"sys":{"heartbeat":1}})"));
    // One beat a second; with nothing coming back, the tick after 2 s closes.
    auto beat = server.Receive(3000ms);
    ASSERT_TRUE(beat);
    EXPECT_EQ(beat->type, PackageType::PKG_HEARTBEAT);
    ASSERT_TRUE(probe.WaitFor("closed", 4000ms));
    EXPECT_EQ(log.Count("User timeout send heartbeat:  "), 1u);
}

TEST_F(PomeloClientFake, ARequestBeforeTheHandshakeEndsIsAnsweredWithCodeZero) {
    Open();
    // Refused locally, yet it uses up an id. The same happens during the handshake below, so the
    // first request that really goes out has id 3; the notification between takes none.
    EXPECT_EQ(client->request("area.handler.early", probe.Reply("early")), 1u);
    ASSERT_TRUE(client->Connect(probe.Handshake()));
    EXPECT_EQ(client->request("area.handler.early", probe.Reply("early")), 2u);
    client->notify("area.handler.note", Json::Object());
    ASSERT_TRUE(probe.WaitForCount(2));
    EXPECT_THAT(probe.Events(), ElementsAre(R"(early {"code":0})", R"(early {"code":0})"));

    ASSERT_TRUE(server.Handshake());
    ASSERT_TRUE(probe.WaitForCount(3));
    EXPECT_EQ(
        client->request("area.handler.late", Json::Parse(R"({"a":1})").value, probe.Reply("late")),
        3u);
    // The first package after the acknowledgement is the fresh request: nothing before went out.
    auto sent = server.Receive();
    ASSERT_TRUE(sent);
    auto request = FakePomeloServer::ReadRequest(*sent);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->id, 3u);
    EXPECT_EQ(request->route, "area.handler.late");
    EXPECT_EQ(request->body, R"({"a":1})");
}

TEST_F(PomeloClientFake, RepliesAndPushesReachTheirCallbacksOnce) {
    OpenWorking();
    client->on("onChat", probe.Push("chat 1"));
    client->on("onChat", probe.Push("chat 2"));
    const auto first = client->request("area.handler.a", probe.Reply("a"));
    const auto second = client->request("area.handler.b", probe.Reply("b"));
    client->notify("area.handler.note", Json::Parse(R"({"n":1})").value);
    // Two requests and a notification, read away before the replies are sent.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(server.Receive());

    // Out of order, one answered twice, one for an id never sent, one unreadable.
    ASSERT_TRUE(server.Send(FakePomeloServer::Response(second, R"({"code":200,"msg":"b"})")));
    // The first reply already removed this request from the waiting ones, so a second for the same
    // id finds no callback. The unknown id 99 below ends the same way.
    ASSERT_TRUE(server.Send(FakePomeloServer::Response(second, R"({"code":201})")));
    ASSERT_TRUE(server.Send(FakePomeloServer::Response(99, R"({"code":200})")));
    ASSERT_TRUE(server.Send(FakePomeloServer::Push("onChat", R"({"t":"hi"})")));
    // The id can be read although the body cannot, so the request is answered with code 0 instead
    // of waiting on. Both requests are then settled and none is left waiting.
    ASSERT_TRUE(server.Send(FakePomeloServer::Response(first, "not json")));
    Sync();
    EXPECT_THAT(probe.Events(),
                ElementsAre("handshake {}", R"(b {"code":200, "msg":"b"})", R"(chat 1 {"t":"hi"})",
                            R"(chat 2 {"t":"hi"})", R"(a {"code":0})", "sync {}"));
    EXPECT_EQ(client->waitingRequests(), 0u);
}

TEST_F(PomeloClientFake, NotificationsCarryNoId) {
    OpenWorking();
    client->notify("area.handler.note", Json::Parse(R"({"n":1})").value);
    auto sent = server.Receive();
    ASSERT_TRUE(sent);
    auto note = FakePomeloServer::ReadRequest(*sent);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->type, MessageType::MSG_NOTIFY);
    EXPECT_EQ(note->route, "area.handler.note");
    EXPECT_EQ(note->body, R"({"n":1})");
    // The next id is still 1, so the notification did not take one.
    EXPECT_EQ(client->reqId(), 1u);

    // A request that cannot be encoded fails at once and sends nothing.
    client->request(std::string(256, 'r'), probe.Reply("long"));
    ASSERT_TRUE(probe.WaitFor(R"(long {"code":0})"));
    EXPECT_TRUE(log.Contains("Route is too long!"));
    // The request failed while it was being encoded, before a byte was written, so the server must
    // see nothing.
    EXPECT_TRUE(server.Silent(20ms));
}

TEST_F(PomeloClientFake, MalformedPackagesAreDroppedAndReceivingGoesOn) {
    OpenWorking();
    // Left open on purpose: the broken packages below must neither answer nor fail it, which the
    // count of one waiting request at the end confirms.
    client->request("area.handler.pending", probe.Reply("pending"));
    ASSERT_TRUE(server.Receive());
    const char* garbage[] = {
        "09 00 00 02 7B 7D",           // an unknown package type
        "00 00 00 00",                 // type 0
        "04 00 00 00",                 // a data package without a message
        "04 00 00 02 04 80",           // a response whose id ends early
        "04 00 00 02 06 09",           // a push whose route runs past the end
        "04 00 00 03 07 00 2A",        // a compressed push with no dictionary
        "04 00 00 04 00 01 01 61",     // a request, from the server
        "04 00 00 04 02 01 61 7B",     // a notification, from the server
        "01 00 00 02 7B 7D",           // a handshake reply while working
        "02 00 00 00",                 // an acknowledgement, from the server
        "04 00 00 05 06 01 7A 7B 7B",  // a push whose body is not JSON
    };
    for (const char* bytes : garbage) ASSERT_TRUE(server.Send(Hex(bytes))) << bytes;
    // The marker gets through only if receiving survived every row, and the events show that no
    // row reached a callback.
    Sync();
    EXPECT_THAT(probe.Events(), ElementsAre("handshake {}", "sync {}"));
    EXPECT_EQ(client->getProtocol().state(), ProtocolState::working);
    EXPECT_EQ(client->waitingRequests(), 1u);
}

TEST_F(PomeloClientFake, APackageOverTheMaximumSizeIsRefusedAndFailsItsRequest) {
    PomeloClient::Options options = Options();
    // A small limit keeps the packages short: 4096 bytes of body are allowed, 4097 are not.
    options.maxPackageSize = 4096;
    Open(options);
    ASSERT_TRUE(client->Connect(probe.Handshake()));
    ASSERT_TRUE(server.Handshake());
    ASSERT_TRUE(probe.WaitForCount(1));
    client->on("onBig", probe.Push("big"));
    const auto id = client->request("area.handler.big", probe.Reply("big reply"));
    ASSERT_TRUE(server.Receive());

    // A push and the reply, each padded with blanks to a byte over the maximum, then a push
    // that fits.
    auto over = [](std::vector<std::uint8_t> package) {
        package.resize(PackageProtocol::HEADER_LENGTH + 4097, ' ');
        // The body has grown, so the header has to state the new length. Blanks after a JSON value
        // are valid, which leaves the size as the only reason to refuse the package.
        PackageProtocol::writeHeader(package.data(), PackageType::PKG_DATA, 4097);
        return package;
    };
    ASSERT_TRUE(server.Send(over(FakePomeloServer::Push("onBig", R"({"a":1})"))));
    // The body is refused but the reply's id is still used, so its request fails with code 0 and
    // does not wait for ever.
    ASSERT_TRUE(server.Send(over(FakePomeloServer::Response(id, R"({"code":200})"))));
    ASSERT_TRUE(server.Send(FakePomeloServer::Push("onBig", R"({"b":2})")));
    Sync();
    EXPECT_THAT(probe.Events(), ElementsAre("handshake {}", R"(big reply {"code":0})",
                                            R"(big {"b":2})", "sync {}"));
    // One message for the push and one for the reply. The connection stays open, as the small push
    // that follows shows.
    EXPECT_EQ(log.Count("over the maximum package size of 4096 bytes"), 2u);
    EXPECT_EQ(client->getProtocol().state(), ProtocolState::working);
    // A late copy of the reply finds nothing waiting.
    ASSERT_TRUE(server.Send(FakePomeloServer::Response(id, R"({"code":200})")));
    Sync("sync 2");
    EXPECT_EQ(probe.Count(R"(big reply {"code":0})"), 1u);
    // The four events from before and the second marker; the late reply added none.
    EXPECT_EQ(probe.Events().size(), 5u);
}

TEST_F(PomeloClientFake, AHandshakeNotAcceptedWithinItsBoundClosesTheClient) {
    auto openWithin = [&](std::chrono::milliseconds bound) {
        // Both are emptied because each round compares the complete list of events and expects one
        // time-out message.
        probe.Clear();
        log.Clear();
        PomeloClient::Options options = Options();
        options.handshakeTimeout = bound;
        Open(options);
        // Open's assertions return only from Open, so the client is tested here before it is used.
        return client && client->Connect(probe.Handshake());
    };
    // No reply at all, then a refused reply: both end in a close of the client's own.
    for (bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "refused" : "silent");
        ASSERT_TRUE(openWithin(150ms));
        client->request("area.handler.early", probe.Reply("early"));
        if (refuse) ASSERT_TRUE(server.Handshake(R"({"code":500})", false));
        ASSERT_TRUE(probe.WaitFor("closed", 3000ms));
        // With no reply at all, "handshake closed" follows the close report, so waiting for
        // "closed" alone could compare the list too early.
        ASSERT_TRUE(probe.WaitForCount(3));
        EXPECT_THAT(probe.Events(),
                    ElementsAre(R"(early {"code":0})", refuse ? "handshake refused" : "closed",
                                refuse ? "closed" : "handshake closed"));
        // Expected after a refusal too: the refused reply leaves the connection open, and it is
        // the bound that closes it.
        EXPECT_EQ(log.Count("Handshake: not accepted within 150 ms"), 1u);
        // The close report comes first; the close itself follows on the I/O thread.
        EXPECT_TRUE(WaitUntil([&] { return client->disposed(); }));
        EXPECT_TRUE(server.ClosedByClient());
        client.reset();
    }

    // An accepted handshake ends the bound.
    ASSERT_TRUE(openWithin(100ms));
    ASSERT_TRUE(server.Handshake());
    ASSERT_TRUE(probe.WaitFor("handshake {}"));
    // Three times the bound: had the accepted handshake not ended it, the close would have come by
    // now.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(client->getProtocol().state(), ProtocolState::working);
    EXPECT_THAT(probe.Events(), ElementsAre("handshake {}"));
}

// Three requests show the three outcomes: one answered inside its bound, one failed by its bound
// of 100 ms, and one without a bound that goes on waiting until the server answers.
TEST_F(PomeloClientFake, ARequestWithABoundFailsWhenNoReplyComesInTime) {
    OpenWorking();
    const auto slow =
        client->requestWithin(100ms, "area.handler.slow", Json::Object(), probe.Reply("slow"));
    const auto quick =
        client->requestWithin(5000ms, "area.handler.quick", Json::Object(), probe.Reply("quick"));
    const auto plain = client->request("area.handler.plain", probe.Reply("plain"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(server.Receive());
    ASSERT_TRUE(server.Send(FakePomeloServer::Response(quick, R"({"code":200})")));
    ASSERT_TRUE(probe.WaitFor(R"(slow {"code":0})", 3000ms));
    EXPECT_EQ(log.Count("no reply within 100 ms"), 1u);
    // The late reply is dropped; the request without a bound still waits.
    ASSERT_TRUE(server.Send(FakePomeloServer::Response(slow, R"({"code":200})")));
    // The marker comes behind the late reply, so once it arrives that reply has been handled, and
    // the list below shows it reached no callback.
    Sync();
    EXPECT_THAT(probe.Events(), ElementsAre("handshake {}", R"(quick {"code":200})",
                                            R"(slow {"code":0})", "sync {}"));
    EXPECT_EQ(client->waitingRequests(), 1u);
    ASSERT_TRUE(server.Send(FakePomeloServer::Response(plain, R"({"code":200})")));
    ASSERT_TRUE(probe.WaitFor(R"(plain {"code":200})"));

    // A pending bound does not keep a closing client's thread alive.
    client->requestWithin(60000ms, "area.handler.never", Json::Object(), probe.Reply("never"));
    const auto before = std::chrono::steady_clock::now();
    client.reset();
    // A wait for the timer would last 60 s. Closing drops the bound and still answers the request
    // with code 0, so its caller is not left hanging.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
    EXPECT_TRUE(probe.WaitFor(R"(never {"code":0})"));
}

// The reply is a little over 300,000 bytes, so 31 pieces with 40 ms between them take about 1.2 s,
// almost five times the bound of 250 ms. The steady round must succeed because no single gap
// reaches the bound; the stalled round has one gap of 600 ms and must fail.
TEST_F(PomeloClientFake, ABoundCountsFromTheLastByteOfItsReplySoFar) {
    OpenWorking();
    // 300 KB in 10 KB pieces 40 ms apart: far longer than the bound in all, never silent for it.
    const std::string big = R"({"code":200,"pad":")" + std::string(300'000, 'x') + R"("})";
    struct Case {
        const char* what;
        std::chrono::milliseconds gap;      // between pieces
        std::chrono::milliseconds stallAt;  // a longer silence after the first piece (0: none)
    };
    const Case cases[] = {
        {"a steady trickle", 40ms, 0ms},
        {"a reply that stalls", 40ms, 600ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // -1 means no answer yet and -2 an answer without a code. It is atomic because the
        // callback writes it on the I/O thread while the sending loop reads it.
        std::atomic<int> code{-1};
        const auto id =
            client->requestWithin(250ms, "area.handler.big", Json::Object(), [&](Json reply) {
                const Json* n = reply.Find("code");
                code = n ? std::stoi(n->Text()) : -2;
            });
        ASSERT_TRUE(server.Receive());
        const auto package = FakePomeloServer::Response(id, big);
        std::span<const std::uint8_t> rest(package);
        bool first = true;
        // Ends early once the request is answered. In the stalled round that happens during the
        // sleep after the first piece, so most of the reply is still unsent.
        while (!rest.empty() && code.load() == -1) {
            const std::size_t n = std::min<std::size_t>(rest.size(), 10'000);
            if (!server.Send(rest.first(n))) break;
            rest = rest.subspan(n);
            std::this_thread::sleep_for(first && c.stallAt.count() ? c.stallAt : c.gap);
            first = false;
        }
        ASSERT_TRUE(WaitUntil([&] { return code.load() != -1; }));
        EXPECT_EQ(code.load(), c.stallAt.count() ? 0 : 200);
        // The log is not cleared between the rounds, so the counts of 0 and then 1 depend on the
        // steady round coming first.
        EXPECT_EQ(log.Count("no reply within 250 ms"), c.stallAt.count() ? 1u : 0u);
        // The client is in the middle of a package whose header promised the full length. Without
        // the missing bytes it would take the marker's bytes for the rest of the cut reply, and
        // Sync would wait in vain.
        if (c.stallAt.count()) {
            // The rest of the cut reply still comes; it is dropped and the client goes on.
            if (!rest.empty()) ASSERT_TRUE(server.Send(rest));
            Sync();
        }
    }
}

TEST_F(PomeloClientFake, SplitAtEveryByteOrTwoInOneWrite) {
    Open();
    // Registered before the handshake, because the first push follows directly behind the
    // handshake reply and could arrive before a later call to on.
    client->on("onTick", probe.Push("tick"));
    ASSERT_TRUE(client->Connect(probe.Handshake()));
    ASSERT_TRUE(server.Receive());
    const auto reply =
        FakePomeloServer::Frame(PackageType::PKG_HANDSHAKE, FakePomeloServer::kReply);
    // Single bytes cut the headers as well as the bodies, and the last byte of the handshake reply
    // is followed at once by the first byte of a push. The next write does the opposite, with two
    // whole packages in one.
    ASSERT_TRUE(
        server.SendEachByte(test::Concat(reply, FakePomeloServer::Push("onTick", R"({"i":1})"))));
    ASSERT_TRUE(server.Send(test::Concat(FakePomeloServer::Push("onTick", R"({"i":2})"),
                                         FakePomeloServer::Push("onTick", R"({"i":3})"))));
    ASSERT_TRUE(probe.WaitForCount(4));
    EXPECT_THAT(probe.Events(), ElementsAre("handshake {}", R"(tick {"i":1})", R"(tick {"i":2})",
                                            R"(tick {"i":3})"));
}

TEST_F(PomeloClientFake, AKickDuringTheHandshakeClosesAsKicked) {
    Open();
    client->on(std::string(PomeloClient::EVENT_DISCONNECT), probe.Push("disconnect"));
    ASSERT_TRUE(client->Connect(probe.Handshake()));
    // Once the handshake request has been read, the client is surely waiting for the reply when
    // the kick arrives.
    ASSERT_TRUE(server.Receive());
    ASSERT_TRUE(server.Send(FakePomeloServer::Frame(PackageType::PKG_KICK, R"({"reason":"x"})")));
    ASSERT_TRUE(probe.WaitForCount(3));
    // The handshake callback is called even though no reply ever came, so whoever waits for it
    // learns of the end. The close report comes before it and the disconnect event, which has no
    // body, after it.
    EXPECT_THAT(probe.Events(),
                ElementsAre("closed kicked", "handshake closed", "disconnect null"));
    EXPECT_EQ(client->getProtocol().state(), ProtocolState::closed);
    EXPECT_TRUE(client->disposed());
    EXPECT_TRUE(server.ClosedByClient());
}

TEST_F(PomeloClientFake, AKickFailsThePendingRequests) {
    OpenWorking();
    client->request("area.handler.a", probe.Reply("a"));
    client->request("area.handler.b", probe.Reply("b"));
    // A kick without a body counts as well. Both requests are already registered, since they were
    // made on this thread, and they fail in the order they were made.
    ASSERT_TRUE(server.Send(FakePomeloServer::Frame(PackageType::PKG_KICK)));
    ASSERT_TRUE(probe.WaitForCount(4));
    EXPECT_THAT(probe.Events(),
                ElementsAre("handshake {}", "closed kicked", R"(a {"code":0})", R"(b {"code":0})"));
    // After the close, a request is answered at once.
    client->request("area.handler.c", probe.Reply("c"));
    ASSERT_TRUE(probe.WaitFor(R"(c {"code":0})"));
}

TEST_F(PomeloClientFake, TheServersCloseOrAResetClosesAsNotKicked) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "close");
        probe.Clear();
        log.Clear();
        OpenWorking();
        client->request("area.handler.a", probe.Reply("a"));
        // Needed for the plain close: closing a socket with unread data makes TCP send a reset,
        // and the two rounds could then look alike.
        ASSERT_TRUE(server.Receive());
        reset ? server.Reset() : server.Close();
        ASSERT_TRUE(probe.WaitForCount(3));
        EXPECT_THAT(probe.Events(), ElementsAre("handshake {}", "closed", R"(a {"code":0})"));
        EXPECT_EQ(log.Count("! Protocol onDisconnect"), 1u);
        // A reset reaches the client as a read error and is logged as one; an orderly close is
        // not. The events are the same for both.
        EXPECT_EQ(log.Count("Connection error: "), reset ? 1u : 0u);
        client.reset();
    }
}

// Two threads disconnect and two dispose, in whatever order they happen to run. The disconnect
// event must come once in any case.
TEST_F(PomeloClientFake, ClosingFromManyThreadsClosesOnce) {
    OpenWorking();
    client->on(std::string(PomeloClient::EVENT_DISCONNECT), probe.Push("disconnect"));
    std::vector<std::thread> closers;
    for (int i = 0; i < 4; ++i)
        closers.emplace_back([this, i] { i % 2 ? client->disconnect(false) : client->Dispose(); });
    for (auto& t : closers) t.join();
    // Every caller off the I/O thread returns only once the close is done.
    EXPECT_TRUE(client->disposed());
    ASSERT_TRUE(probe.WaitFor("disconnect null"));
    client->Dispose();
    // On a closed client this does nothing; were it to act, it would report a kick, which the last
    // check rules out.
    client->disconnect(true);
    EXPECT_TRUE(server.ClosedByClient());
    EXPECT_EQ(probe.Count("disconnect null"), 1u);
    // None or one, depending on who is first: disconnect reports the close, Dispose does not.
    EXPECT_LE(probe.Count("closed"), 1u);
    EXPECT_EQ(probe.Count("closed kicked"), 0u);
}

TEST_F(PomeloClientFake, ClosingFromInsideACallback) {
    OpenWorking();
    client->on(std::string(PomeloClient::EVENT_DISCONNECT), probe.Push("disconnect"));
    // The client stores the callback, so a shared pointer captured in it would make the client own
    // itself until the reply came.
    std::weak_ptr<PomeloClient> weak = client;
    client->request("area.handler.a", [&, weak](Json reply) {
        probe.Add("a " + reply.Write());
        if (auto self = weak.lock()) {
            // Runs on the I/O thread, which cannot wait for itself to end. The events show the
            // order: the close report and the failure of b come after this callback has recorded
            // its reply, and the Dispose that follows adds nothing.
            self->disconnect(false);
            self->Dispose();
        }
    });
    // Still unanswered when the first callback closes the client, so it has to fail with code 0.
    client->request("area.handler.b", probe.Reply("b"));
    ASSERT_TRUE(server.Receive());
    ASSERT_TRUE(server.Receive());
    ASSERT_TRUE(server.Send(FakePomeloServer::Response(1, R"({"code":200})")));
    ASSERT_TRUE(probe.WaitForCount(5));
    EXPECT_THAT(probe.Events(), ElementsAre("handshake {}", R"(a {"code":200})", "closed",
                                            R"(b {"code":0})", "disconnect null"));
    EXPECT_TRUE(server.ClosedByClient());
}

// The client is destroyed inside its own reply callback, on the thread that it would otherwise
// wait for. A mistake here shows as a hang or a crash rather than a wrong value.
TEST_F(PomeloClientFake, TheLastOwnerMayLetGoOnTheClientsOwnThread) {
    auto options = Options();
    options.clock = nullptr;  // nothing of the test's for the client to outlive
    Open(options);
    ASSERT_TRUE(client->Connect(probe.Handshake()));
    ASSERT_TRUE(server.Handshake());
    ASSERT_TRUE(probe.WaitForCount(1));
    // The only owner, handed to the callback, which drops it on the I/O thread.
    auto owner = std::make_shared<std::shared_ptr<PomeloClient>>(std::move(client));
    (*owner)->request("area.handler.a", [owner](Json) { owner->reset(); });
    ASSERT_TRUE(server.Receive());
    ASSERT_TRUE(server.Send(FakePomeloServer::Response(1, R"({"code":200})")));
    // No pointer to the client is left to ask, so the closed socket at the server's end is what
    // shows that it is gone.
    EXPECT_TRUE(server.ClosedByClient());
}

TEST_F(PomeloClientFake, AnErrorInAHandlerIsLoggedAndReceivingGoesOn) {
    OpenWorking();
    client->on("onBad", [](const Json&) { throw std::runtime_error("boom"); });
    client->request("area.handler.a", [](Json) { throw std::runtime_error("bang"); });
    ASSERT_TRUE(server.Receive());
    ASSERT_TRUE(server.Send(FakePomeloServer::Push("onBad", "{}")));
    ASSERT_TRUE(server.Send(FakePomeloServer::Response(1, "{}")));
    // The marker arrives only if neither exception ended the receive loop.
    Sync();
    EXPECT_EQ(log.Count("Error in a push handler of onBad: boom"), 1u);
    EXPECT_EQ(log.Count("Error in the reply callback of area.handler.a: bang"), 1u);
}

// Releases just the close callback given to Create; handlers of the disconnect event still run.
// That event comes after the close report, so waiting for it makes the count of zero meaningful
// and not merely early.
TEST_F(PomeloClientFake, ReleaseCallbackSilencesTheCloseReport) {
    OpenWorking();
    client->on(std::string(PomeloClient::EVENT_DISCONNECT), probe.Push("disconnect"));
    client->ReleaseCallback();
    server.Close();
    ASSERT_TRUE(probe.WaitFor("disconnect null"));
    EXPECT_EQ(probe.Count("closed"), 0u);
}

TEST_F(PomeloClientFake, MainThreadCallbacksRunInTheFrameInArrivalOrder) {
    test::FreshApp app;
    auto options = Options();
    options.dispatch = Dispatch::MainThread;
    Open(options);
    std::vector<std::string> seen;
    std::atomic<bool> offMain{false};
    // The vector has no lock, as callbacks are meant to run on the main thread alone. The flag is
    // atomic so that a call from another thread can still be noted and read.
    auto record = [&](std::string what) {
        if (!app.app().IsMainThread()) offMain = true;
        seen.push_back(std::move(what));
    };
    ASSERT_TRUE(client->Connect([&](HandshakeOutcome, const Json&) { record("handshake"); }));
    ASSERT_TRUE(server.Handshake());
    client->on("onTick", [&](const Json& m) { record("tick " + m.Find("i")->Text()); });
    // Handled on the I/O thread, so the test sees when everything has arrived.
    client->on("done", probe.Push("done"), Dispatch::IoThread);
    // The state is polled because the handshake callback cannot run before the frame; a request
    // made any earlier would fail with code 0.
    ASSERT_TRUE(WaitUntil([&] { return client->getProtocol().state() == ProtocolState::working; }));
    client->request("area.handler.a", [&](Json) {
        record("reply");
        client->Dispose();  // from the main thread, inside a callback
    });
    ASSERT_TRUE(server.Receive());
    std::vector<std::uint8_t> burst;
    for (int i = 0; i < 50; ++i)
        burst = test::Concat(std::move(burst),
                             FakePomeloServer::Push("onTick", "{\"i\":" + std::to_string(i) + "}"));
    burst = test::Concat(std::move(burst), FakePomeloServer::Response(1, "{}"));
    burst = test::Concat(std::move(burst), FakePomeloServer::Push("done", "{}"));
    ASSERT_TRUE(server.Send(burst));
    // This push is the last of the burst and is handled on the I/O thread, past the queue for the
    // main thread. When it is seen, the 50 ticks and the reply are already queued.
    ASSERT_TRUE(probe.WaitFor("done {}"));

    EXPECT_TRUE(seen.empty());  // nothing runs before the frame
    app.Step();
    // The handshake, 50 ticks and the reply, all run by a single frame.
    ASSERT_EQ(seen.size(), 52u);
    EXPECT_EQ(seen.front(), "handshake");
    for (int i = 0; i < 50; ++i) EXPECT_EQ(seen[1 + i], "tick " + std::to_string(i));
    EXPECT_EQ(seen.back(), "reply");
    EXPECT_FALSE(offMain);
    // Dispose was called off the I/O thread, so it returned only when the close was done and no
    // further wait is needed.
    EXPECT_TRUE(client->disposed());
    EXPECT_TRUE(server.ClosedByClient());
    // The client is a member and would outlive this test's app, vector and lambdas, which its
    // callbacks hold by reference. It has to go first.
    client.reset();
}

TEST_F(PomeloClientFake, RequestsFromManyThreadsEachGetTheirReply) {
    OpenWorking();
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::atomic<int> wrong{0};
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                // Both live on the heap because the reply may come after this turn of the loop has
                // ended. It may also come before request has returned the id, so the callback
                // waits for the flag before it reads it.
                auto id = std::make_shared<std::uint32_t>(0);
                auto idReady = std::make_shared<std::atomic<bool>>(false);
                *id = client->request("area.handler.echo", [&, id, idReady](Json reply) {
                    while (!idReady->load()) std::this_thread::yield();
                    if (reply.Find("id")->Text() != std::to_string(*id)) ++wrong;
                    probe.Add("reply");
                });
                // Stored after the id is written; the atomic store makes the id visible to the I/O
                // thread that sees the flag set.
                idReady->store(true);
            }
        });
    }
    // The test thread plays the server while the senders are still running, and gives each reply
    // the id of its request, which the callback compares with its own.
    for (int n = 0; n < kThreads * kEach; ++n) {
        auto sent = server.Receive();
        ASSERT_TRUE(sent);
        auto request = FakePomeloServer::ReadRequest(*sent);
        ASSERT_TRUE(request);
        ASSERT_TRUE(server.Send(FakePomeloServer::Response(
            request->id, "{\"id\":" + std::to_string(request->id) + "}")));
    }
    for (auto& t : senders) t.join();
    ASSERT_TRUE(probe.WaitForCount(1 + kThreads * kEach));
    EXPECT_EQ(wrong, 0);
    // The next id is 201 after 200 requests, so no two threads were given the same one and none
    // was skipped.
    EXPECT_EQ(client->reqId(), 1u + kThreads * kEach);
}

TEST_F(PomeloClientFake, HostsByAddressOrByName) {
    // IPv6 loopback, when this machine has it.
    FakePomeloServer six("::1");
    // A machine without IPv6 cannot listen on this address; that part is then left out and does
    // not fail.
    if (six.listening()) {
        auto c = PomeloClient::Create("::1", six.port(), {}, Options());
        ASSERT_TRUE(c);
        EXPECT_TRUE(six.Accept());
    }
    // A name: the first address of the answer, whichever family it is.
    boost::asio::io_context io;
    boost::asio::ip::tcp::resolver resolver(io);
    boost::system::error_code ec;
    // Resolves the name just as a client would and lets the server listen on the first address
    // found, so the test holds whether localhost gives an IPv4 or an IPv6 address first.
    auto found = resolver.resolve("localhost", "0", ec);
    ASSERT_FALSE(ec) << ec.message();
    FakePomeloServer named(found.begin()->endpoint().address().to_string());
    ASSERT_TRUE(named.listening());
    auto c = PomeloClient::Create("localhost", named.port(), {}, Options());
    ASSERT_TRUE(c);
    EXPECT_TRUE(named.Accept());
}

TEST_F(PomeloClientFake, AFailedConnectionGivesNoClient) {
    std::uint16_t port = 0;
    {
        // Takes a port and gives it up at the end of the block, which leaves a number on which
        // nobody listens any more.
        FakePomeloServer gone;
        port = gone.port();
    }
    std::string error;
    // A refused connection gives a null client and fills in the reason; the same text goes to the
    // log once.
    EXPECT_FALSE(PomeloClient::Create("127.0.0.1", port, {}, Options(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(log.Count("Exception: " + error), 1u);
}
