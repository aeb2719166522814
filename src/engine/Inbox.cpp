/*
 * Hands callables to the main thread through a queue whose mutex is held only while tasks move in
 * or out, never while one runs.
 */
#include "engine/Inbox.h"

#include "engine/Log.h"

#include <exception>
#include <utility>

namespace zolt::engine {

void Inbox::Post(Task task) {
    if (!task) return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
}

std::size_t Inbox::Drain() {
    // Most frames find nothing: they return before a batch (whose making allocates) exists.
    std::unique_lock lock(mutex_);
    if (queue_.empty()) return 0;
    std::deque<Task> batch;
    batch.swap(queue_);
    // Released before the tasks run, because a task that posts would otherwise lock a mutex its
    // own thread holds.
    lock.unlock();
    for (auto& task : batch) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error("[Exception] in a main-thread task: {}", e.what());
        } catch (...) {
            Log::Error("[Exception] in a main-thread task: unknown error");
        }
    }
    return batch.size();
}

std::size_t Inbox::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void Inbox::Discard() {
    // Declared outside the locked scope, so the dropped callables are destroyed after the unlock.
    std::deque<Task> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(queue_);
    }
}

}  // namespace zolt::engine
