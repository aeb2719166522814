#include "engine/Clock.h"

namespace zolt::engine {

void Clock::BeginFrame() {
    const double now = realtimeSinceStartup();
    unscaledDeltaTime_ = now > lastRealtime_ ? now - lastRealtime_ : 0;
    lastRealtime_ = now;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    ++frameCount_;
}

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

Clock::UtcTime RealClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

double RealClock::realtimeSinceStartup() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

ManualClock::ManualClock() : utc_(std::chrono::sys_seconds(std::chrono::seconds(1704067200))) {}

Clock::UtcTime ManualClock::UtcNow() const {
    std::lock_guard lock(mutex_);
    return utc_;
}

double ManualClock::realtimeSinceStartup() const {
    std::lock_guard lock(mutex_);
    return realtime_;
}

void ManualClock::Advance(double seconds) {
    if (!(seconds > 0)) return;
    std::lock_guard lock(mutex_);
    realtime_ += seconds;
    utc_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
}

void ManualClock::SetUtcNow(UtcTime now) {
    std::lock_guard lock(mutex_);
    utc_ = now;
}

}  // namespace zolt::engine
