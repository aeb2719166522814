// The running-job timer base: seconds left from the moment of building, on the monotonic clock,
// the frame's one time on a moving clock and on the real one, expiry, the unset finish, lenient
// reading and the base answers derived timers replace.
#include "core/QueueTimer.h"

#include "core/ModelHooks.h"
#include "data/Utils.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "services/MetricsManagerHandler.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using zolt::ModelHooks;
using zolt::QueueTimer;
using zolt::engine::Json;
using zolt::engine::LogCapture;

constexpr std::int32_t kUnsetReading = std::numeric_limits<std::int32_t>::min();

Json Parse(const std::string& text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return std::move(parsed.value);
}

class QueueTimerTest : public zolt::test::EngineTest {
protected:
    void TearDown() override { ModelHooks::Reset(); }
};

TEST_F(QueueTimerTest, CountsDownInWholeSecondsFromTheMomentOfBuilding) {
    clock.Advance(0.1);  // a clock reading that is not a whole number of seconds
    const QueueTimer timer(Parse(R"({"time_left": 90, "real_time": 120})"));
    EXPECT_EQ(timer.RealTime(), 120);
    EXPECT_DOUBLE_EQ(1.0 - static_cast<double>(timer.TimeLeft()) / timer.RealTime(), 0.25);
    const struct {
        double advance;
        std::int32_t left;
    } steps[] = {{0, 90},  {0.5, 89}, {1.0, 88}, {87.9, 0},
                 {0.5, 0}, {1.0, 0},  {0.2, -1}, {1.0, -2}};
    double at = 0;
    for (const auto& s : steps) {
        clock.Advance(s.advance);
        at += s.advance;
        EXPECT_EQ(timer.TimeLeft(), s.left) << "at " << at << " s";
    }
}

// A clock that moves between two reads, as the shipped client's does: every timer read in one
// frame sees the frame's time, so a record reads its "time_left" in the frame it is built, and a
// countdown to a date agrees with it.
TEST_F(QueueTimerTest, OnTheMovingClockARecordReadsItsSecondsInTheFrameItIsBuilt) {
    UseMovingClock();
    Step();
    std::shared_ptr<QueueTimer> timer;
    std::int32_t built = 0, again = 0;
    std::uint32_t dated = 0;
    zolt::engine::App::PostToMain([&] {
        timer = std::make_shared<QueueTimer>(Parse(R"({"time_left": 1})"));
        built = timer->TimeLeft();
        again = timer->TimeLeft();
        dated = zolt::Utils::GetTimeLeft(zolt::Utils::ServerNow() + std::chrono::seconds(1));
    });
    Step();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(again, 1);
    EXPECT_EQ(dated, 1u);
    EXPECT_EQ(timer->TimeLeft(), 1);  // between frames: the last frame's time
    RunFor(1.0);
    EXPECT_EQ(timer->TimeLeft(), 0);  // past the finish by less than a second: still toward zero
}

TEST(QueueTimerOnTheRealClock, ARecordReadsItsSecondsInTheFrameItIsBuilt) {
    zolt::engine::App app(zolt::engine::ClockMode::Real);
    app.SetTeardown(zolt::engine::Teardown::Silent);
    std::int32_t read = 0;
    zolt::engine::App::PostToMain(
        [&] { read = QueueTimer(Parse(R"({"time_left": 1})")).TimeLeft(); });
    app.Step();
    EXPECT_EQ(read, 1);
}

TEST_F(QueueTimerTest, AWallClockChangeDoesNotShiftACountdown) {
    const QueueTimer timer(Parse(R"({"time_left": 600})"));
    clock.SetUtcNow(clock.UtcNow() - std::chrono::hours(5));
    EXPECT_EQ(timer.TimeLeft(), 600);
    clock.SetUtcNow(clock.UtcNow() + std::chrono::hours(30));
    clock.Advance(60);
    EXPECT_EQ(timer.TimeLeft(), 540);
}

TEST_F(QueueTimerTest, ReadsLenientlyAndClampsOutOfRangeSeconds) {
    const struct {
        const char* text;
        std::int32_t left, real;
        std::size_t lines;
    } cases[] = {
        {"{}", 0, 0, 0},
        {"[]", 0, 0, 0},
        {R"({"time_left": "abc", "real_time": {}})", 0, 0, 0},
        {R"({"time_left": null, "real_time": null})", 0, 0, 0},
        {R"({"time_left": -5, "real_time": 10})", -5, 10, 0},
        {R"({"time_left": "12.5", "real_time": "7"})", 12, 7, 0},
        {R"({"time_left": 10000000000, "real_time": -10000000000})",
         std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), 2},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const QueueTimer timer(Parse(c.text));
        EXPECT_EQ(timer.TimeLeft(), c.left) << c.text;
        EXPECT_EQ(timer.RealTime(), c.real) << c.text;
        EXPECT_EQ(log.Count("out of range"), c.lines) << c.text;
    }
}

TEST_F(QueueTimerTest, TheEmptyTimerHasEndedAndTheBaseAnswersAreEmpty) {
    const QueueTimer timer;
    EXPECT_EQ(timer.TimeLeft(), kUnsetReading);
    clock.Advance(3600);
    EXPECT_EQ(timer.TimeLeft(), kUnsetReading);
    EXPECT_EQ(timer.RealTime(), 0);
    EXPECT_FALSE(timer.Description().has_value());
    EXPECT_FALSE(timer.isHelpRequested());
    EXPECT_EQ(timer.GetStringType(), "");
    EXPECT_EQ(timer.GetVideAdStringType(), "");
}

TEST_F(QueueTimerTest, ExpiryAndRewritesCountFromNow) {
    QueueTimer timer(Parse(R"({"time_left": 90, "real_time": 90})"));
    clock.Advance(600);
    timer.SetTimeLeft(30);
    EXPECT_EQ(timer.TimeLeft(), 30);
    timer.ExpireTimer();
    EXPECT_EQ(timer.TimeLeft(), 0);
    clock.Advance(1.5);
    EXPECT_EQ(timer.TimeLeft(), -1);
    clock.Advance(1.0);
    EXPECT_EQ(timer.TimeLeft(), -2);
    timer.SetTimeLeft(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(timer.TimeLeft(), std::numeric_limits<std::int32_t>::max());
    timer.SetTimeLeft(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(timer.TimeLeft(), std::numeric_limits<std::int32_t>::min());
    timer.SetRealTime(45);
    EXPECT_EQ(timer.RealTime(), 45);
    timer.SetDescription("Castle 5");
    EXPECT_EQ(timer.Description(), "Castle 5");
}

TEST_F(QueueTimerTest, ExpiryGoesThroughADerivedTimersOwnWriter) {
    struct CountdownTimer : QueueTimer {
        std::vector<std::int32_t> written;
        void SetTimeLeft(std::int32_t seconds) override {
            written.push_back(seconds);
            QueueTimer::SetTimeLeft(seconds);
        }
    } timer;
    timer.ExpireTimer();
    EXPECT_EQ(timer.written, std::vector<std::int32_t>{0});
    EXPECT_EQ(timer.TimeLeft(), 0);
}

TEST_F(QueueTimerTest, LogSendsTheHelpRequestTextsToTheCityViewAnalytics) {
    const QueueTimer timer;
    timer.Log();  // no analytics yet: nothing happens
    std::vector<std::string> seen;
    ModelHooks::LogActionCityView = [&](const std::vector<std::string>& texts) { seen = texts; };
    timer.Log();
    EXPECT_EQ(seen, (std::vector<std::string>{"Request Help", "Request Help Build"}));
    ModelHooks::LogActionCityView = &zolt::MetricsManagerHandler::Log_ActionCityView;  // it fits
    timer.Log();
}

}  // namespace
