/*
 * Advances engine time once per frame and publishes the frame's UTC and realtime readings.
 * `BeginFrame` derives its deltas and totals from a single realtime reading, so they agree with
 * each other. `RealClock` reads the system's clocks; `ManualClock` moves only when told to, or by
 * a set step per read.
 */
#include "engine/Clock.h"

namespace zolt::engine {

double Clock::TakeFrameReadings() {
    const double realtime = realtimeSinceStartup();
    // Two separate relaxed stores: another thread may see the new UTC beside the old realtime.
    frameUtc_.store(UtcNow().time_since_epoch().count(), std::memory_order_relaxed);
    frameRealtime_.store(realtime, std::memory_order_relaxed);
    return realtime;
}

void Clock::BeginFrame() {
    const double now = TakeFrameReadings();
    // Never negative. A 0.02 s frame at scale 0.5 adds 0.01 to `time_` and 0.02 to
    // `unscaledTime_`.
    unscaledDeltaTime_ = now > lastRealtime_ ? now - lastRealtime_ : 0;
    lastRealtime_ = now;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    ++frameCount_;
}

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {
    // Done in the derived constructor, as the virtual reads are not yet available in the base's.
    TakeFrameReadings();
}

Clock::UtcTime RealClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

double RealClock::realtimeSinceStartup() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

ManualClock::ManualClock() : utc_(std::chrono::sys_seconds(std::chrono::seconds(1704067200))) {
    TakeFrameReadings();
}

void ManualClock::MoveLocked(double seconds) const {
    realtime_ += seconds;
    utc_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
}

Clock::UtcTime ManualClock::UtcNow() const {
    std::lock_guard lock(mutex_);
    if (stepPerRead_ > 0) MoveLocked(stepPerRead_);
    return utc_;
}

double ManualClock::realtimeSinceStartup() const {
    std::lock_guard lock(mutex_);
    if (stepPerRead_ > 0) MoveLocked(stepPerRead_);
    return realtime_;
}

void ManualClock::Advance(double seconds) {
    // Written this way round to reject not-a-number as well.
    if (!(seconds > 0)) return;
    {
        std::lock_guard lock(mutex_);
        MoveLocked(seconds);
    }
    // Outside the locked block, because the readings take `mutex_` again.
    TakeFrameReadings();
}

void ManualClock::SetUtcNow(UtcTime now) {
    {
        std::lock_guard lock(mutex_);
        utc_ = now;
    }
    TakeFrameReadings();
}

void ManualClock::SetStepPerRead(double seconds) {
    std::lock_guard lock(mutex_);
    stepPerRead_ = seconds > 0 ? seconds : 0;
}

}  // namespace zolt::engine
