// The engine clock: the one source of time for all code. Two raw readings, safe from any thread:
// the device's universal time (`UtcNow`) and monotonic seconds since start
// (`realtimeSinceStartup`). The frame values (engine time, scaled and unscaled delta, frame count,
// time scale) belong to the main thread: the App advances them once at the start of every frame,
// so they hold still for the whole frame. The frame readings (`frameUtcNow`, `frameRealtime`) are
// the two raw readings as taken at the start of the frame: what timers and countdowns read, so
// that everything built or read in one frame sees one time, though a real clock moves between any
// two reads. `RealClock` reads the system; `ManualClock` is moved by hand (tests, and `App::Step`),
// so a day passes in microseconds, and may be set to move a little at every raw read as a real
// clock does. Reads cost a few nanoseconds.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>

namespace zolt::engine {

class Clock {
public:
    using UtcTime = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;

    // Device universal time. Any thread.
    virtual UtcTime UtcNow() const = 0;
    // Seconds since the clock was made, monotonic, unscaled, read live. Any thread.
    virtual double realtimeSinceStartup() const = 0;

    // Frame values, main thread only.
    double time() const { return time_; }  // engine time at this frame (scaled)
    double unscaledTime() const { return unscaledTime_; }
    double deltaTime() const { return deltaTime_; }  // scaled seconds since the last frame
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double timeScale() const { return timeScale_; }
    // 0 freezes engine time (and so `Seconds` waits and invokes); negative values count as 0.
    void SetTimeScale(double scale) { timeScale_ = scale > 0 ? scale : 0; }
    std::int64_t frameCount() const {
        return frameCount_;
    }  // 0 before the first frame, then 1, 2...

    // The raw readings taken at the start of this frame (before the first frame: when the clock
    // was made; on a manual clock also at its last move by hand). Any thread.
    UtcTime frameUtcNow() const {
        return UtcTime(UtcTime::duration(frameUtc_.load(std::memory_order_relaxed)));
    }
    double frameRealtime() const { return frameRealtime_.load(std::memory_order_relaxed); }

    // Called by the App at the start of each frame.
    void BeginFrame();

protected:
    Clock() = default;
    // Takes the raw readings as the frame's; returns the realtime taken.
    double TakeFrameReadings();

private:
    std::atomic<UtcTime::rep> frameUtc_{0};
    std::atomic<double> frameRealtime_{0};
    double lastRealtime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double timeScale_ = 1;
    std::int64_t frameCount_ = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    UtcTime UtcNow() const override;
    double realtimeSinceStartup() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

// Starts at 2024-01-01T00:00:00Z with zero realtime; moves only when told, or, with a step per
// read, also by that step before every raw read (the frame readings hold still). A move by hand
// takes the frame readings anew, so a test that moves the clock between frames reads the new time.
class ManualClock final : public Clock {
public:
    ManualClock();
    UtcTime UtcNow() const override;
    double realtimeSinceStartup() const override;

    // Moves realtime and universal time forward together (negative values are ignored).
    void Advance(double seconds);
    // Sets the universal time alone, for example to test a device clock that is wrong.
    void SetUtcNow(UtcTime now);
    // Every raw read moves both forward by `seconds` first (0, the default: none; negative values
    // count as 0).
    void SetStepPerRead(double seconds);

private:
    // Moves both forward; under the lock.
    void MoveLocked(double seconds) const;

    mutable std::mutex mutex_;
    mutable UtcTime utc_;
    mutable double realtime_ = 0;
    double stepPerRead_ = 0;
};

}  // namespace zolt::engine
