// The main thread's inbox: callables posted from any thread, run on the main thread in the order
// they were posted, at the start of the next frame. Nothing posted is lost while the inbox lives.
// `Post` takes the lock for one push; `Drain` swaps the whole queue out under the lock and runs it
// outside, so posting never waits for a callable to finish and a callable may post again (that
// one runs in the next drain). An exception escaping a callable is logged; the rest still run.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace zolt::engine {

class Inbox {
public:
    using Task = std::function<void()>;

    // Any thread.
    void Post(Task task);
    // Main thread: runs everything posted before the call; returns how many ran.
    std::size_t Drain();
    // Any thread; a snapshot.
    std::size_t Pending() const;
    // Drops what is queued without running it (shutdown).
    void Discard();

private:
    mutable std::mutex mutex_;
    std::deque<Task> queue_;
};

}  // namespace zolt::engine
