/*
 * Turns a job's remaining seconds into a finish time on a monotonic clock, and answers how much is
 * left by subtracting a new reading of that clock. MonotonicNow serves both the write and the
 * read, so the two sides share one tick unit. The remaining members are plain storage or base
 * answers for derived timers.
 */
#include "core/QueueTimer.h"

#include "core/ModelHooks.h"
#include "engine/App.h"
#include "engine/RecordField.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace zolt {

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;

}  // namespace

std::int64_t QueueTimer::MonotonicNow() {
    if (const engine::App* app = engine::App::TryCurrent())
        return std::llround(app->TimerRealtime() * kTicksPerSecond);
    // The origin is fixed once, at the first call that finds no App, so this branch counts ticks
    // from then.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<
               std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
               std::chrono::steady_clock::now() - start)
        .count();
}

QueueTimer::QueueTimer(const engine::Json& node) {
    // During construction this virtual call runs QueueTimer's own version, even when a derived
    // timer replaces SetTimeLeft.
    SetTimeLeft(GetField<std::int32_t>(node, "time_left"));
    if (std::int32_t realTime = 0; ReadField(node, "real_time", realTime))
        m_RealTime.store(realTime, std::memory_order_relaxed);
}

std::int32_t QueueTimer::TimeLeft() const {
    const std::int64_t finish = m_FinishTime.load(std::memory_order_relaxed);
    // Must come before the subtraction: taking a positive clock reading from the smallest 64-bit
    // value would overflow.
    if (finish == kUnset) return std::numeric_limits<std::int32_t>::min();
    // Integer ticks of the frame's time, so a timer reads exactly its seconds in the frame it is
    // built; division truncates toward zero. Both readings are well inside the 64-bit range.
    const std::int64_t seconds = (finish - MonotonicNow()) / kTicksPerSecond;
    if (seconds < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (seconds > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(seconds);
}

void QueueTimer::SetTimeLeft(std::int32_t seconds) {
    // Widened before multiplying, because 300 seconds already make 3,000,000,000 ticks, beyond 32
    // bits.
    m_FinishTime.store(MonotonicNow() + static_cast<std::int64_t>(seconds) * kTicksPerSecond,
                       std::memory_order_relaxed);
}

std::int32_t QueueTimer::RealTime() const {
    return m_RealTime.load(std::memory_order_relaxed);
}

void QueueTimer::SetRealTime(std::int32_t seconds) {
    m_RealTime.store(seconds, std::memory_order_relaxed);
}

std::optional<std::string> QueueTimer::Description() const {
    return m_Description;
}

void QueueTimer::SetDescription(std::optional<std::string> description) {
    m_Description = std::move(description);
}

bool QueueTimer::isHelpRequested() const {
    return false;
}

std::string QueueTimer::GetStringType() const {
    return {};
}

std::string QueueTimer::GetVideAdStringType() const {
    return {};
}

void QueueTimer::Log() const {
    // Without a hook installed the call does nothing.
    if (ModelHooks::LogActionCityView)
        ModelHooks::LogActionCityView({"Request Help", "Request Help Build"});
}

void QueueTimer::ExpireTimer() {
    SetTimeLeft(0);
}

}  // namespace zolt
