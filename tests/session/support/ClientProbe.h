// Records what a protocol client reports (handshake outcome, replies, pushes, close reports) as
// short text events, from any thread, and lets a test wait for them with a deadline. The
// callbacks it makes hold the probe by reference: it must outlive the client.
#pragma once

#include "engine/Json.h"
#include "session/EventManager.h"
#include "session/HandShakeService.h"
#include "session/PomeloClient.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zolt::test {

class ClientProbe {
public:
    static constexpr std::chrono::milliseconds kWait{5000};

    void Add(std::string event) {
        // Notified under the lock: a waiter that wakes may destroy the probe at once.
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
        changed_.notify_all();
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        events_.clear();
    }
    std::vector<std::string> Events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::size_t Count(const std::string& event) const {
        std::lock_guard lock(mutex_);
        std::size_t n = 0;
        for (const auto& e : events_) n += e == event;
        return n;
    }
    // Until at least `count` events have come.
    bool WaitForCount(std::size_t count, std::chrono::milliseconds timeout = kWait) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return events_.size() >= count; });
    }
    // Until this event has come.
    bool WaitFor(const std::string& event, std::chrono::milliseconds timeout = kWait) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] {
            for (const auto& e : events_)
                if (e == event) return true;
            return false;
        });
    }

    PomeloClient::ConnectionClosed Closed() {
        return [this](bool isKicked) { Add(isKicked ? "closed kicked" : "closed"); };
    }
    HandshakeCallback Handshake() {
        return [this](HandshakeOutcome outcome, const engine::Json& user) {
            switch (outcome) {
                case HandshakeOutcome::Accepted:
                    Add("handshake " + user.Write());
                    return;
                case HandshakeOutcome::Refused:
                    Add("handshake refused");
                    return;
                case HandshakeOutcome::Closed:
                    Add("handshake closed");
                    return;
            }
        };
    }
    ReplyCallback Reply(std::string name) {
        return
            [this, name = std::move(name)](engine::Json reply) { Add(name + " " + reply.Write()); };
    }
    PushHandler Push(std::string name) {
        return [this, name = std::move(name)](const engine::Json& msg) {
            Add(name + " " + msg.Write());
        };
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> events_;
};

// Polls `done` until it holds or the time is up: for values another thread moves, where no
// event marks the change.
inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = ClientProbe::kWait) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace zolt::test
