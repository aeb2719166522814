// `TaskQueue`: a bounded first-in first-out queue of `Task`s (parameterless callbacks) that any
// thread may offer and that the main thread runs one at a time, one per frame of its owner (the
// hub's, `GameManager`; the analytics front keeps one of its own).
// - `Schedule` takes the one lock for a push. While `limit` tasks (100) wait, the offered task is
//   refused and dropped; a refusal is logged, at most one line a second with the count since the
//   previous line, so a burst can't flood the log. What is offered here is window work only
//   (events, toasts, redraws): a push handler has already stored its model changes, so a refused
//   task loses no model data.
// - `RunOne` takes the oldest task out under the lock and runs it after releasing it, so an
//   offering thread never waits for a task, and a task may schedule further tasks (they run in
//   later frames) or clear the queue. A task that throws is logged; the next one runs next time.
// - `Clear` drops every waiting task (before each login), destroying them outside the lock.
// Tasks run in the order they were accepted. Destroying the queue drops what waits.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace zolt {

using Task = std::function<void()>;

class TaskQueue {
public:
    static constexpr std::size_t kLimit = 100;
    using Clock = std::chrono::steady_clock;
    // The time source of the refusal log's pacing (tests give their own).
    using Now = std::function<Clock::time_point()>;

    // `owner` names the queue in the log ("GameManager").
    explicit TaskQueue(std::string owner, std::size_t limit = kLimit, Now now = nullptr);
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    // Any thread. False when refused: the queue is full, or the task is empty (not logged).
    bool Schedule(Task task);
    // Main thread. Runs the oldest waiting task; false when none waited.
    bool RunOne();
    // Any thread. Drops every waiting task unrun.
    void Clear();
    // Any thread; a snapshot.
    std::size_t Count() const;
    std::size_t limit() const { return limit_; }

private:
    // Under the lock: counts a refusal and says whether a log line is due now.
    bool NoteRefusal(Clock::time_point now);
    std::string RefusalLine() const;

    const std::string owner_;
    const std::size_t limit_;
    const Now now_;

    mutable std::mutex mutex_;
    std::deque<Task> tasks_;
    std::size_t refusedUnreported_ = 0;
    bool reportedOnce_ = false;
    Clock::time_point lastReport_{};
};

}  // namespace zolt
