/*
 * The queue and the refusal counters share one mutex, while running tasks, destroying dropped ones
 * and writing log lines wait until it is released. Both offering and running can emit the paced
 * refusal line: each builds its text under the lock, resets the count, then logs after unlocking.
 */
#include "core/TaskQueue.h"

#include "engine/Log.h"

#include <exception>
#include <optional>
#include <utility>

namespace zolt {

using engine::Log;

namespace {
constexpr auto kReportInterval = std::chrono::seconds(1);
}  // namespace

TaskQueue::TaskQueue(std::string owner, std::size_t limit, Now now)
    : owner_(std::move(owner)),
      limit_(limit),
      now_(now ? std::move(now) : Now([] { return Clock::now(); })) {}

bool TaskQueue::NoteRefusal(Clock::time_point now) {
    ++refusedUnreported_;
    // The first refusal is due at once whatever the clock reads, since `lastReport_` holds no real
    // report time until then.
    return !reportedOnce_ || now - lastReport_ >= kReportInterval;
}

// Reads the count, so call it under the lock and before the count is reset.
std::string TaskQueue::RefusalLine() const {
    return refusedUnreported_ == 1
               ? fmt::format("{}: a task was refused, the task queue was full ({} waiting)", owner_,
                             limit_)
               : fmt::format("{}: {} tasks were refused, the task queue was full ({} waiting)",
                             owner_, refusedUnreported_, limit_);
}

bool TaskQueue::Schedule(Task task) {
    if (!task) return false;
    std::optional<std::string> report;
    {
        std::lock_guard lock(mutex_);
        if (tasks_.size() < limit_) {
            tasks_.push_back(std::move(task));
            return true;
        }
        // The time source runs under the lock, so it must not call back into this queue.
        const Clock::time_point now = now_();
        if (NoteRefusal(now)) {
            report = RefusalLine();
            refusedUnreported_ = 0;
            reportedOnce_ = true;
            lastReport_ = now;
        }
    }
    if (report) Log::Warning("{}", *report);
    return false;  // `task` is destroyed here, outside the lock
}

bool TaskQueue::RunOne() {
    Task task;
    std::optional<std::string> report;
    {
        std::lock_guard lock(mutex_);
        // Refusals counted since the last line are reported once their second is over.
        if (refusedUnreported_ > 0) {
            const Clock::time_point now = now_();
            // With a line logged at 0 s and refusals at 0.2 s and 0.5 s, a call at 1 s or later
            // reports 2 tasks, even if no further task is ever refused.
            if (now - lastReport_ >= kReportInterval) {
                report = RefusalLine();
                refusedUnreported_ = 0;
                lastReport_ = now;
            }
        }
        if (!tasks_.empty()) {
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
    }
    if (report) Log::Warning("{}", *report);
    // `Schedule` turns empty tasks away, so an empty one here means that nothing waited.
    if (!task) return false;
    try {
        task();
    } catch (const std::exception& e) {
        Log::Error("[Exception] in a task of {}: {}", owner_, e.what());
    } catch (...) {
        Log::Error("[Exception] in a task of {}: unknown error", owner_);
    }
    return true;
}

void TaskQueue::Clear() {
    // Declared outside the locked block so that the tasks die after unlocking: a captured object's
    // destructor may then use the queue without locking the mutex twice.
    std::deque<Task> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(tasks_);
    }
}

std::size_t TaskQueue::Count() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace zolt
