/*
 * Runs posted tasks on a fixed set of threads that share one queue under a mutex. `Post` adds at
 * the back and wakes one worker; the worker takes from the front and runs the task with the lock
 * released. `Shutdown` sets the stop flag and empties the queue under that same lock, so nothing
 * can be queued afterwards, and then joins the threads.
 */
#include "engine/ThreadPool.h"

#include "engine/Log.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace zolt::engine {

ThreadPool::ThreadPool(int threads) {
    const int n = std::max(1, threads);
    threads_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) threads_.emplace_back([this] { Work(); });
    for (auto& t : threads_) ids_.push_back(t.get_id());
}

ThreadPool::~ThreadPool() {
    Shutdown();
}

bool ThreadPool::Post(Task task) {
    if (!task) return false;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return false;
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
    return true;
}

void ThreadPool::Shutdown() {
    std::deque<Task> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Swapped out so that unstarted tasks, with whatever they captured, are destroyed after
        // the lock is released.
        dropped.swap(queue_);
    }
    wake_.notify_all();
    for (auto& t : threads_)
        if (t.joinable()) t.join();
    threads_.clear();
    if (!dropped.empty())
        Log::Debug("Thread pool stopped with {} items not started", dropped.size());
}

bool ThreadPool::IsWorkerThread() const {
    const auto me = std::this_thread::get_id();
    return std::find(ids_.begin(), ids_.end(), me) != ids_.end();
}

void ThreadPool::Work() {
    for (;;) {
        Task task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        // An exception leaving a thread's function would end the whole process.
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error("[Exception] in a pool task: {}", e.what());
        } catch (...) {
            Log::Error("[Exception] in a pool task: unknown error");
        }
    }
}

}  // namespace zolt::engine
