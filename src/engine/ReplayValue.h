// `ReplayValue<T>`: an observable value that any thread may set, and that replays its last value
// to a subscriber that comes late. Each subscriber names where its callback runs (`Scheduler`):
// on the main thread through the inbox (so in the next frame's drain, never inside `Set`), or on
// the pool. A subscriber sees every value set after it subscribed (and the last one before), one
// call at a time, in the order they were set. The value is held once (shared) however many
// subscribers wait on it. `Subscribe` returns a `Subscription` that ends it when dropped (keep it
// as a member of whoever listens) or on `Unsubscribe`; a main-thread subscriber ended on the main
// thread gets no further call, while a pool call already running may still finish. Deliveries
// still queued when the App shuts down are dropped.
#pragma once

#include "engine/Scheduler.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace zolt::engine {

namespace detail {
struct SubscriberBase {
    std::atomic<bool> cancelled{false};
    virtual ~SubscriberBase() = default;
};
}  // namespace detail

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::SubscriberBase> subscriber)
        : subscriber_(std::move(subscriber)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Unsubscribe();
            subscriber_ = std::move(other.subscriber_);
        }
        return *this;
    }
    ~Subscription() { Unsubscribe(); }

    void Unsubscribe() {
        if (subscriber_) subscriber_->cancelled.store(true, std::memory_order_release);
        subscriber_.reset();
    }
    bool active() const { return subscriber_ != nullptr; }

private:
    std::shared_ptr<detail::SubscriberBase> subscriber_;
};

template <typename T>
class ReplayValue {
public:
    using Callback = std::function<void(const T&)>;

    ReplayValue() = default;
    ReplayValue(const ReplayValue&) = delete;
    ReplayValue& operator=(const ReplayValue&) = delete;

    // Any thread.
    void Set(T value) {
        auto shared = std::make_shared<const T>(std::move(value));
        std::lock_guard lock(mutex_);
        last_ = shared;
        Prune();
        for (const auto& s : subscribers_) Deliver(s, shared);
    }

    std::optional<T> Get() const {
        std::lock_guard lock(mutex_);
        if (!last_) return std::nullopt;
        return *last_;
    }
    bool HasValue() const {
        std::lock_guard lock(mutex_);
        return last_ != nullptr;
    }

    // Any thread. The last value, if there is one, is delivered at once (on `where`).
    [[nodiscard]] Subscription Subscribe(Scheduler where, Callback callback) {
        auto s = std::make_shared<Subscriber>(where, std::move(callback));
        std::lock_guard lock(mutex_);
        Prune();
        subscribers_.push_back(s);
        if (last_) Deliver(s, last_);
        return Subscription(s);
    }

private:
    struct Subscriber : detail::SubscriberBase {
        Subscriber(Scheduler w, Callback c) : where(w), callback(std::move(c)) {}
        const Scheduler where;
        const Callback callback;
        std::mutex queueMutex;
        std::deque<std::shared_ptr<const T>> pending;
        std::mutex callMutex;  // one call at a time, even on the pool
    };

    // One task per value; each task calls with the oldest pending value, under the call lock, so
    // pool threads that pick tasks up out of order still deliver in order.
    static void Deliver(const std::shared_ptr<Subscriber>& s, std::shared_ptr<const T> value) {
        {
            std::lock_guard lock(s->queueMutex);
            s->pending.push_back(std::move(value));
        }
        if (!PostTo(s->where, [s] { CallNext(*s); })) {
            std::lock_guard lock(s->queueMutex);
            s->pending.clear();
        }
    }

    static void CallNext(Subscriber& s) {
        std::lock_guard call(s.callMutex);
        std::shared_ptr<const T> value;
        {
            std::lock_guard lock(s.queueMutex);
            if (s.pending.empty()) return;
            value = std::move(s.pending.front());
            s.pending.pop_front();
        }
        if (s.cancelled.load(std::memory_order_acquire) || !s.callback) return;
        s.callback(*value);
    }

    void Prune() {
        std::erase_if(subscribers_, [](const auto& s) { return s->cancelled.load(); });
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const T> last_;
    std::vector<std::shared_ptr<Subscriber>> subscribers_;
};

}  // namespace zolt::engine
