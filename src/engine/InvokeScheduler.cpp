/*
 * Runs delayed and repeating calls against the time of `clock_`. Cancelling or finishing only
 * marks an entry, because `RunDue` holds raw pointers while calls run; `Compact` erases the marked
 * ones and must not be called from inside a call. Entries sit on the heap, so a call may add
 * invokes without moving them.
 */
#include "engine/InvokeScheduler.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <algorithm>
#include <exception>

namespace zolt::engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // as for Seconds waits: a sum of deltas rounds
}

void InvokeScheduler::Add(Component* owner, std::string name, std::function<void()> call,
                          double delay, double interval) {
    if (!call) return;
    entries_.push_back(
        std::make_unique<Entry>(Entry{++nextId_, owner, std::move(name), std::move(call),
                                      clock_.time() + std::max(0.0, delay), interval}));
}

void InvokeScheduler::Cancel(Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->cancelled = true;
}

void InvokeScheduler::Cancel(Component* owner, std::string_view name) {
    for (auto& e : entries_)
        if (e->owner == owner && e->name == name) e->cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Component* owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->owner == owner && !e->cancelled; });
}

bool InvokeScheduler::IsInvoking(const Component* owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->owner == owner && !e->cancelled && e->name == name;
    });
}

void InvokeScheduler::RunDue() {
    const double now = clock_.time();
    // A snapshot: an invoke added by one of these calls waits for the next run, even with no
    // delay.
    std::vector<Entry*> due;
    for (auto& e : entries_)
        if (!e->cancelled && e->due <= now + kTimeEpsilon) due.push_back(e.get());
    std::sort(due.begin(), due.end(), [](const Entry* a, const Entry* b) {
        // Equal times run in the order they were added.
        return a->due != b->due ? a->due < b->due : a->id < b->id;
    });
    for (Entry* e : due) {
        if (e->cancelled) continue;  // cancelled by an earlier call of this frame
        if (e->interval > 0) {
            // Moved on before the call, so the call can cancel its own repeat. With interval 1 and
            // due 5, a run at 5.2 gives 6; a run at 7.5 gives 8.5.
            e->due += e->interval;
            if (e->due <= now + kTimeEpsilon) e->due = now + e->interval;
        } else {
            e->cancelled = true;
        }
        try {
            e->call();
        } catch (const std::exception& ex) {
            // The call may have destroyed its own component: name the invoke only.
            Log::Error("[Exception] in invoke '{}': {}", e->name, ex.what());
        } catch (...) {
            Log::Error("[Exception] in invoke '{}': unknown error", e->name);
        }
    }
}

void InvokeScheduler::Compact() {
    std::erase_if(entries_, [](const auto& e) { return e->cancelled; });
}

}  // namespace zolt::engine
