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
    std::deque<Task> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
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
    std::deque<Task> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(queue_);
    }
}

}  // namespace zolt::engine
