/*
 * Sends heartbeats at a fixed interval and disconnects once more than two intervals pass without a
 * reset. `make` stores the interval and has to precede `start`, which arms the timer with it; each
 * expiry then arms the next wait and runs `tick`, until `stop`. The state other threads read is
 * atomic.
 */
#include "session/HeartBeatService.h"

#include "engine/Log.h"
#include "session/PackageType.h"
#include "session/PomeloClient.h"
#include "session/Protocol.h"

#include <chrono>
#include <cmath>

namespace zolt {

HeartBeatService::HeartBeatService(Protocol& protocol, const engine::Clock& clock,
                                   boost::asio::any_io_executor executor, HeartbeatTimer mode)
    : protocol_(protocol), clock_(clock), mode_(mode), timer_(std::move(executor)) {}

std::int64_t HeartBeatService::now() const {
    return std::llround(clock_.realtimeSinceStartup() * 1000.0);
}

std::int64_t HeartBeatService::lastTime() const {
    if (!made()) return now();
    return lastTime_.load(std::memory_order_acquire);
}

void HeartBeatService::make(std::int64_t intervalMs) {
    // Written before the release store, so a thread that sees `made()` true also sees this
    // interval.
    interval_.store(intervalMs, std::memory_order_relaxed);
    made_.store(true, std::memory_order_release);
}

void HeartBeatService::start() {
    if (running()) return;
    timeout_.store(0, std::memory_order_relaxed);
    lastTime_.store(now(), std::memory_order_release);
    running_.store(true, std::memory_order_release);
    if (mode_ == HeartbeatTimer::Automatic) {
        timer_.expires_after(std::chrono::milliseconds(interval()));
        Arm();
    }
}

void HeartBeatService::Arm() {
    timer_.async_wait([this](const boost::system::error_code& error) {
        // A cancelled wait brings an error; an expiry already queued when `stop` ran does not, so
        // `running` is tested too.
        if (error || !running()) return;
        // From the last expiry, so the beat does not drift by the tick's own time.
        timer_.expires_at(timer_.expiry() + std::chrono::milliseconds(interval()));
        tick();
        if (running()) Arm();
    });
}

void HeartBeatService::resetTimeout() {
    timeout_.store(0, std::memory_order_relaxed);
    lastTime_.store(now(), std::memory_order_release);
}

void HeartBeatService::tick() {
    if (!running()) return;
    const std::int64_t last = lastTime_.load(std::memory_order_acquire);
    // `start` sets a real time before `running_`, so `Never`, which could overflow this
    // subtraction, is not met here.
    const std::int64_t elapsed = now() - last;
    timeout_.store(elapsed, std::memory_order_relaxed);
    // With an interval of 3000, 6000 ms still sends a heartbeat and 6001 disconnects.
    if (elapsed > 2 * interval()) {
        engine::Log::Error("User timeout send heartbeat:  {}", elapsed);
        protocol_.pc().disconnect(false);
        return;
    }
    protocol_.send(PackageType::PKG_HEARTBEAT);
}

void HeartBeatService::stop() {
    running_.store(false, std::memory_order_release);
    timer_.cancel();
}

}  // namespace zolt
