// `ChangeEvent<Args...>`: a multicast callback that the hub raises when part of the model changes
// and that windows subscribe to while they are shown (`GameManager::UpdateGoldAmount` and the rest
// of its static events). Callbacks are `Delegate`s, identified by function, by object and member,
// or by the delegate made with `Delegate::From`:
// - `Add` appends a callback; adding the same one twice makes it run twice per raise.
// - `Remove` takes out the last-added equal callback, one per call: added twice, removed twice.
//   Removing a callback that was never added changes nothing.
// - `Raise` runs the callbacks of the list as it stood when the raise began, in the order they
//   were added; one added or removed during the raise takes effect from the next raise. With no
//   subscribers it does nothing.
// - `RaiseOnce` takes every callback out, then runs them: the one-shot subscriptions. One added
//   during the run waits for the next run.
// Threads: `Add`, `Remove`, `HasSubscribers` from any thread; concurrent changes never lose one
// another (each replaces the list under a short lock; raises read it without holding the lock).
// Raising is for the main thread only: a raise from another thread is refused with an error line.
// The events are static and live for the whole run; a constant-initialised event is usable before
// any code runs. An exception thrown by a callback goes on to the raiser, as a callback's own
// failure does (the task queue logs it).
#pragma once

#include "core/Delegate.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace zolt {

namespace detail {
// False, with an error line, when an App runs and this is not its main thread.
bool MayRaiseHere();
}  // namespace detail

template <typename... Args>
class ChangeEvent {
public:
    using Callback = Delegate<Args...>;

    constexpr ChangeEvent() noexcept = default;
    ChangeEvent(const ChangeEvent&) = delete;
    ChangeEvent& operator=(const ChangeEvent&) = delete;

    void Add(Callback callback) {
        if (!callback) return;
        Replace([&](List& list) {
            list.push_back(std::move(callback));
            return true;
        });
    }
    template <typename O, typename C, typename M>
    void Add(O* owner, M C::*method) {
        Add(Callback(owner, method));
    }

    void Remove(const Callback& callback) {
        if (!callback) return;
        Replace([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (*it == callback) {
                    list.erase(std::next(it).base());
                    return true;
                }
            return false;
        });
    }
    template <typename O, typename C, typename M>
    void Remove(O* owner, M C::*method) {
        Remove(Callback(owner, method));
    }

    bool HasSubscribers() const {
        std::lock_guard lock(mutex_);
        return list_ != nullptr;
    }
    std::size_t SubscriberCount() const {
        std::lock_guard lock(mutex_);
        return list_ ? list_->size() : 0;
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> list;
        {
            std::lock_guard lock(mutex_);
            list = list_;
        }
        if (!list || !detail::MayRaiseHere()) return;
        for (const Callback& callback : *list) callback(args...);
    }

    void RaiseOnce(Args... args) {
        if (!HasSubscribers() || !detail::MayRaiseHere()) return;
        std::shared_ptr<const List> list;
        {
            std::lock_guard lock(mutex_);
            list.swap(list_);
        }
        if (!list) return;
        for (const Callback& callback : *list) callback(args...);
    }

    void RemoveAll() {
        std::shared_ptr<const List> old;
        std::lock_guard lock(mutex_);
        old.swap(list_);
    }

private:
    using List = std::vector<Callback>;

    // Builds the changed list from a copy and swaps it in. The list it replaces is released
    // after the lock, so a callback's captures never run their destructors under it.
    template <typename Change>
    void Replace(Change change) {
        std::shared_ptr<const List> old;
        std::lock_guard lock(mutex_);
        List next = list_ ? *list_ : List();
        if (!change(next)) return;
        old = std::move(list_);
        if (!next.empty()) list_ = std::make_shared<const List>(std::move(next));
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_;  // null while nobody subscribes
};

}  // namespace zolt
