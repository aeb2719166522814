// A small pool of worker threads for blocking or slow work (connecting, file reads). Work is
// taken in posting order by whichever worker is free, so two items may run at once. The pool
// owns its threads: `Shutdown` (and the destructor) refuses new work, drops what has not started,
// waits for running items and joins every thread. An exception escaping an item is logged.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zolt::engine {

class ThreadPool {
public:
    using Task = std::function<void()>;

    explicit ThreadPool(int threads);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // Any thread. False (and the task dropped) once the pool is shutting down.
    bool Post(Task task);
    // Called by the pool's owner (not from one of its workers); later calls do nothing.
    void Shutdown();
    // True on one of this pool's workers.
    bool IsWorkerThread() const;
    std::size_t size() const { return ids_.size(); }

private:
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
    std::vector<std::thread::id> ids_;  // fixed after construction, so any thread may read it
};

}  // namespace zolt::engine
