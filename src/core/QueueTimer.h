// `QueueTimer`: the base of every running-job record of the model (construction, research,
// training, healing, marches, gatherings, rally countdowns, hero upgrades, quests). The server
// sends a job's seconds left ("time_left") and full length ("real_time"); the record turns the
// seconds left into a finish time when it is built and answers `TimeLeft` by one clock read and
// one subtraction, so nothing ticks.
//
// The clock is the engine's monotonic one as the frame took it (`App::TimerRealtime`: on the
// main thread the time at the start of the frame, elsewhere the live reading; the process's steady
// clock while no App runs), so a record reads exactly its "time_left" in the frame it is built and
// every timer read in one frame agrees. Not the device's wall clock: a clock or time-zone change
// never shifts a countdown. Like the wall clock it does not apply the server's clock
// offset: the server's seconds count from the moment the record is built. A record belongs to
// the run it was built in.
//
// `TimeLeft` is whole seconds, truncated toward zero, saturated to 32 bits: 0 during the last
// second, then -1, -2, ... once the finish has passed; a timer whose finish was never set reads
// -2147483648. A job has ended at `TimeLeft` <= 0.
//
// Derived timers replace what they need (descriptions, help counts, type words, their own time
// rules); the base keeps no help counts and answers `isHelpRequested` false.
//
// Threads: the finish time and the full length are atomics, each written in one store, so
// `ExpireTimer` or a refresh from any thread and a timer bar's read on the main thread see the
// old or the new value. `Description` is main-thread only. Not copyable (derived timers are held
// by pointer).
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class QueueTimer {
public:
    // An empty timer: finish never set (ended), `RealTime` 0, no description.
    QueueTimer() = default;
    // "time_left" (absent: 0, already ended) sets the finish time from now; "real_time" the full
    // length. No other key is read.
    explicit QueueTimer(const engine::Json& node);
    virtual ~QueueTimer() = default;
    QueueTimer(const QueueTimer&) = delete;
    QueueTimer& operator=(const QueueTimer&) = delete;

    virtual std::int32_t TimeLeft() const;
    // The finish becomes now + `seconds` (negative: in the past).
    virtual void SetTimeLeft(std::int32_t seconds);
    virtual std::int32_t RealTime() const;
    virtual void SetRealTime(std::int32_t seconds);
    // The text of the job's timer bar; none unless a derived timer sets or makes one.
    virtual std::optional<std::string> Description() const;
    virtual void SetDescription(std::optional<std::string> description);
    // Whether the alliance was already asked to help with this job.
    virtual bool isHelpRequested() const;
    // The job's type word for help requests and item speed-ups; "" in the base.
    virtual std::string GetStringType() const;
    // The job's kind for the rewarded-video speed-up; "" in the base.
    virtual std::string GetVideAdStringType() const;
    // The analytics record of a help request: "Request Help", "Request Help Build".
    virtual void Log() const;
    // Ends the timer now, through the (possibly replaced) `SetTimeLeft`.
    void ExpireTimer();

    // The monotonic clock the timers read, in ticks of 100 ns: the frame's on the main thread.
    // Any thread.
    static std::int64_t MonotonicNow();

protected:
    static constexpr std::int64_t kUnset = std::numeric_limits<std::int64_t>::min();

    std::atomic<std::int32_t> m_RealTime{0};
    // Monotonic ticks; kUnset until set.
    std::atomic<std::int64_t> m_FinishTime{kUnset};
    std::optional<std::string> m_Description;
};

}  // namespace zolt
