#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>

#include "app/TestServer.h"
#include "data/NTPTime.h"
#include "data/Utils.h"
#include "data/UtilsHooks.h"
#include "data/support/SntpTestServer.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

using namespace std::chrono_literals;
using zolt::DateTime;
using zolt::NTPQuery;
using zolt::NTPSettings;
using zolt::NTPTime;
using zolt::TimeSpan;
using zolt::UtilsHooks;
using zolt::engine::LogCapture;
using zolt::engine::LogLevel;
using zolt::test::SntpTestServer;
using Behaviour = SntpTestServer::Behaviour;

namespace {

class NTPTimeTest : public zolt::test::EngineTest {
protected:
    void TearDown() override {
        UtilsHooks::Reset();
        NTPTime::Configure(NTPSettings{});
    }

    // Asks only the loopback server on `port`.
    static void UseServer(std::uint16_t port, std::chrono::milliseconds timeout = 5000ms,
                          std::string host = "127.0.0.1") {
        NTPSettings settings;
        settings.servers = {std::move(host)};
        settings.port = port;
        settings.timeout = timeout;
        NTPTime::Configure(settings);
    }

    // The device clock (the engine's manual clock) stands still between frames, so the offset
    // is exactly the server's lead.
    void SetUp() override {
        clock.SetUtcNow(
            std::chrono::time_point_cast<std::chrono::system_clock::duration>(deviceNow));
    }

    // Runs frames until the query has handed its result over (the query's thread is real).
    void StepUntilDone(const NTPQuery& query) {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!query.Done() && std::chrono::steady_clock::now() < deadline) {
            if (app.inbox().Pending() == 0) std::this_thread::sleep_for(1ms);
            Step();
        }
    }

    // Waits (for real) until the query's result waits in the inbox, without running a frame.
    void WaitForHandOver() {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (app.inbox().Pending() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
    }

    std::size_t Errors() const {
        std::size_t count = 0;
        for (const auto& line : log.Lines())
            if (line.level == LogLevel::Error) ++count;
        return count;
    }

    const DateTime deviceNow = zolt::Utils::GetDateValue("2019-03-05T14:07:09.123Z").value();
    LogCapture log;
};

// A loopback UDP port on which nothing listens.
std::uint16_t ClosedPort() {
    SntpTestServer probe(Behaviour::Silent, {}, [] { return DateTime{}; });
    return probe.Port();
}

}  // namespace

TEST_F(NTPTimeTest, CorrectReplyGivesTheServersLeadExactly) {
    const TimeSpan lead = 1234s + zolt::Ticks(5'678'901);
    SntpTestServer server(Behaviour::Correct, lead, [this] { return deviceNow; });
    UseServer(server.Port());

    EXPECT_EQ(NTPTime::GetOffset(), lead);
    EXPECT_EQ(NTPTime::GetTime(), deviceNow + lead);
    EXPECT_EQ(server.Requests(), 2);
    EXPECT_EQ(Errors(), 0u);
}

TEST(NTPTimeRealClock, CorrectReplyIsWithinHalfTheRoundTrip) {
    // No App: the device clock is the system's, running while the datagrams travel.
    auto realNow = [] {
        return std::chrono::time_point_cast<zolt::Ticks>(std::chrono::system_clock::now());
    };
    LogCapture log;
    for (TimeSpan lead : {TimeSpan(42s + 250ms), TimeSpan(-3600s), TimeSpan(0s)}) {
        SntpTestServer server(Behaviour::Correct, lead, realNow);
        NTPSettings settings;
        settings.servers = {"127.0.0.1"};
        settings.port = server.Port();
        NTPTime::Configure(settings);
        // The error of one exchange is at most half its round trip (the two legs may differ
        // on a loaded machine), so the bound is that plus the millisecond.
        auto started = std::chrono::steady_clock::now();
        TimeSpan offset = NTPTime::GetOffset();
        auto roundTrip = std::chrono::steady_clock::now() - started;
        EXPECT_LE(std::chrono::abs(offset - lead),
                  std::chrono::duration_cast<TimeSpan>(roundTrip / 2) + 1ms)
            << lead.count();
    }
    EXPECT_FALSE(log.Contains("[Exception]"));
    NTPTime::Configure(NTPSettings{});
}

TEST_F(NTPTimeTest, UntrustedRepliesGiveNoOffsetAndOneError) {
    struct Case {
        Behaviour behaviour;
        const char* reason;
    };
    const Case cases[] = {
        {Behaviour::WrongOriginate, "does not answer our request"},
        {Behaviour::ClientMode, "not in server mode"},
        {Behaviour::Unsynchronized, "not synchronized"},
        {Behaviour::KissOfDeath, "stratum"},
        {Behaviour::ZeroTransmit, "no transmit time"},
        {Behaviour::Short, "shorter than 48 bytes"},
    };
    for (const auto& c : cases) {
        log.Clear();
        SntpTestServer server(c.behaviour, 600s, [this] { return deviceNow; });
        UseServer(server.Port());
        EXPECT_EQ(NTPTime::GetOffset(), TimeSpan::zero()) << c.reason;
        EXPECT_EQ(Errors(), 1u) << c.reason;
        EXPECT_EQ(log.Count("[Exception]: "), 1u) << c.reason;
        EXPECT_EQ(log.Count(c.reason), 1u) << c.reason;
    }
}

TEST_F(NTPTimeTest, SilentServerGivesNoOffsetAfterTheTimeOut) {
    EXPECT_EQ(NTPSettings{}.timeout, 5000ms);  // the shipped wait; the test waits less
    SntpTestServer server(Behaviour::Silent, {}, [] { return DateTime{}; });
    UseServer(server.Port(), 150ms);

    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(NTPTime::GetOffset(), TimeSpan::zero());
    EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms);
    EXPECT_EQ(server.Requests(), 1);  // one attempt, no retry
    EXPECT_EQ(Errors(), 1u);
    EXPECT_TRUE(log.Contains("[Exception]: no reply from the time server 127.0.0.1"));
    EXPECT_TRUE(log.Contains("within 150 ms"));
}

TEST_F(NTPTimeTest, UnreachableServersGiveNoOffsetAndOneError) {
    struct Case {
        std::string host;
        std::uint16_t port;
        const char* error;
    };
    const Case cases[] = {
        // A label longer than 63 characters cannot be asked of any name server.
        {std::string(70, 'a') + ".invalid", 123, "[Exception]: cannot resolve the time server"},
        {"127.0.0.1", ClosedPort(), "[Exception]: time server 127.0.0.1"},
    };
    for (const auto& c : cases) {
        log.Clear();
        UseServer(c.port, 5000ms, c.host);
        EXPECT_EQ(NTPTime::GetOffset(), TimeSpan::zero()) << c.host;
        EXPECT_EQ(Errors(), 1u) << c.host;
        EXPECT_TRUE(log.Contains(c.error)) << c.host;
    }
}

TEST_F(NTPTimeTest, QueryHandsTheOffsetToTheMainThreadInAFrame) {
    SntpTestServer server(Behaviour::Correct, 90s, [this] { return deviceNow; });
    UseServer(server.Port());

    std::vector<std::pair<TimeSpan, bool>> results;  // offset, on the main thread
    NTPQuery query([&](TimeSpan offset) { results.emplace_back(offset, app.IsMainThread()); });
    WaitForHandOver();
    EXPECT_FALSE(query.Done());  // the result waits in the inbox until the next frame
    EXPECT_TRUE(results.empty());
    Step();
    EXPECT_TRUE(query.Done());
    EXPECT_EQ(query.Offset(), 90s);
    EXPECT_EQ(results, (std::vector<std::pair<TimeSpan, bool>>{{90s, true}}));
}

TEST_F(NTPTimeTest, FailedQueryHandsOverAZeroOffset) {
    UseServer(ClosedPort());
    std::vector<TimeSpan> results;
    NTPQuery query([&](TimeSpan offset) { results.push_back(offset); });
    StepUntilDone(query);
    EXPECT_TRUE(query.Done());
    EXPECT_EQ(results, std::vector<TimeSpan>{TimeSpan::zero()});
    EXPECT_EQ(Errors(), 1u);
}

TEST_F(NTPTimeTest, DroppedQueryHandsNothingOverEvenFromTheInbox) {
    SntpTestServer server(Behaviour::Correct, 90s, [this] { return deviceNow; });
    UseServer(server.Port());
    int called = 0;
    {
        NTPQuery query([&](TimeSpan) { ++called; });
        WaitForHandOver();
    }
    Step();
    EXPECT_EQ(called, 0);
}

TEST_F(NTPTimeTest, DroppedQueryStopsWaitingAtOnceAndReportsNothing) {
    SntpTestServer server(Behaviour::Silent, {}, [] { return DateTime{}; });
    UseServer(server.Port(), 5000ms);
    int called = 0;
    auto start = std::chrono::steady_clock::now();
    {
        NTPQuery query([&](TimeSpan) { ++called; });
        EXPECT_FALSE(query.Done());
        EXPECT_EQ(query.Offset(), TimeSpan::zero());
    }
    Step();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Errors(), 0u);
}

// The bundled test server's network clock, with an offset of its own: the query gets that
// offset against this machine's clock (no engine clock here), and logs nothing.
TEST(NTPTimeBundledServer, AnswersWithTheOffsetItIsStartedWith) {
    zolt::app::TestServer server;
    server.SetExtraArguments({"--clock-offset-ms", "-90250"});
    std::string error;
    ASSERT_TRUE(server.Start(ZOLT_SOURCE_DIR "/tests/server/run.js", std::chrono::seconds(30),
                             std::chrono::seconds(300), error))
        << error;
    ASSERT_NE(server.sntpPort(), 0);
    NTPSettings settings;
    settings.servers = {server.host()};
    settings.port = server.sntpPort();
    NTPTime::Configure(settings);
    LogCapture log;
    const TimeSpan offset = NTPTime::GetOffset();
    EXPECT_NEAR(std::chrono::duration<double>(offset).count(), -90.25, 0.2);
    EXPECT_EQ(log.Count("[Exception]"), 0u);
    NTPTime::Configure(NTPSettings{});
    server.Stop();
}
