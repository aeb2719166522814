// Keeping one connection alive and noticing when the server has gone silent.
//
// Made from the handshake reply (`make`, with the server's interval in milliseconds) and started
// when that interval is 1 s or more. Each tick (a repeating timer on the client's I/O thread, at
// the interval) measures the whole milliseconds since the last reset: over twice the interval, it
// logs "User timeout send heartbeat:  " with them and closes the client with `isKicked` false;
// otherwise it sends one heartbeat. Every heartbeat and data package received resets it. The
// client sends heartbeats only from this timer; it never answers the server's.
//
// The last heartbeat time is read on a monotonic clock (an `engine::Clock`'s realtime, in whole
// milliseconds), so a change of the device's date cannot hide a silence, and it is an atomic that
// any thread may read. Before the service is made it reads as "now" (a connection still
// handshaking counts as alive); `Never` ("infinitely old") while no timer has started and nothing
// has arrived, so a connection without heartbeats counts as silent until its first package.
//
// Threads: `make`, `start`, `resetTimeout`, `tick` and `stop` run on the I/O thread; the readers
// from any thread. `HeartbeatTimer::Manual` runs no timer at all: ticks come only from `tick`
// (tests step a manual clock and tick by hand, or let the server see no heartbeat).
#pragma once

#include "engine/Clock.h"

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <cstdint>
#include <limits>

namespace zolt {

class Protocol;

enum class HeartbeatTimer : std::uint8_t { Automatic, Manual };

class HeartBeatService {
public:
    static constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::min();

    HeartBeatService(Protocol& protocol, const engine::Clock& clock,
                     boost::asio::any_io_executor executor, HeartbeatTimer mode);
    HeartBeatService(const HeartBeatService&) = delete;
    HeartBeatService& operator=(const HeartBeatService&) = delete;

    // --- I/O thread
    // The service now exists, with this interval (the server's seconds times 1000).
    void make(std::int64_t intervalMs);
    // The repeating timer runs; `timeout` = 0; the last heartbeat time = now.
    void start();
    void resetTimeout();
    // One tick of the timer (see above). Does nothing unless started.
    void tick();
    void stop();

    // --- any thread
    bool made() const { return made_.load(std::memory_order_acquire); }
    bool running() const { return running_.load(std::memory_order_acquire); }
    std::int64_t interval() const { return interval_.load(std::memory_order_relaxed); }
    // Milliseconds since the last reset, as measured at the last tick.
    std::int64_t timeout() const { return timeout_.load(std::memory_order_relaxed); }
    // The last heartbeat time in milliseconds on the clock: now before `make`, else the last
    // reset, or `Never`.
    std::int64_t lastTime() const;
    std::int64_t now() const;

private:
    void Arm();

    Protocol& protocol_;
    const engine::Clock& clock_;
    HeartbeatTimer mode_;
    boost::asio::steady_timer timer_;
    std::atomic<bool> made_{false};
    std::atomic<bool> running_{false};
    std::atomic<std::int64_t> interval_{0};
    std::atomic<std::int64_t> timeout_{0};
    std::atomic<std::int64_t> lastTime_{Never};
};

}  // namespace zolt
