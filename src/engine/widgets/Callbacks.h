// `Callbacks<Args...>`: the ordered list of callbacks behind every widget event (a button's
// `onClick`, a slider's `onChange`, a scroll view's `onDragFinished` ...). Main thread only.
// `Add` returns an id for `Remove`; `Set` replaces the whole list with one callback, as windows do
// when they rebind a shared button. `Invoke` calls the callbacks present when it starts, in order,
// skipping any removed meanwhile; callbacks added during a call wait for the next one. An
// exception escaping a callback is logged and the others still run. The list owns its callbacks:
// whatever they capture must stay valid or be held by `Ref`.
#pragma once

#include "engine/Log.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zolt::engine::widgets {

using CallbackId = std::uint64_t;

template <typename... Args>
class Callbacks {
public:
    using Function = std::function<void(Args...)>;

    Callbacks() = default;
    Callbacks(const Callbacks& other) : state_(std::make_shared<State>(*other.state_)) {}
    Callbacks& operator=(const Callbacks& other) {
        if (this != &other) state_ = std::make_shared<State>(*other.state_);
        return *this;
    }

    CallbackId Add(Function f) {
        if (!f) return 0;
        const CallbackId id = ++state_->lastId;
        state_->entries.push_back({id, std::make_shared<Function>(std::move(f))});
        return id;
    }
    bool Remove(CallbackId id) {
        auto& entries = state_->entries;
        auto it = std::find_if(entries.begin(), entries.end(),
                               [id](const Entry& e) { return e.id == id; });
        if (it == entries.end()) return false;
        entries.erase(it);
        return true;
    }
    // Replaces every callback by `f` (none when empty).
    CallbackId Set(Function f) {
        Clear();
        return Add(std::move(f));
    }
    void Clear() { state_->entries.clear(); }
    bool empty() const { return state_->entries.empty(); }
    std::size_t size() const { return state_->entries.size(); }
    bool Contains(CallbackId id) const { return state_->Contains(id); }

    void Invoke(Args... args) const {
        if (state_->entries.empty()) return;
        // The state is held for the whole call: a callback may destroy the list's owner.
        const std::shared_ptr<State> state = state_;
        const std::vector<Entry> snapshot = state->entries;
        for (const Entry& e : snapshot) {
            if (!state->Contains(e.id)) continue;
            try {
                (*e.function)(args...);
            } catch (const std::exception& ex) {
                Log::Error("[Exception] in a widget callback: {}", ex.what());
            } catch (...) {
                Log::Error("[Exception] in a widget callback: unknown error");
            }
        }
    }

private:
    struct Entry {
        CallbackId id;
        std::shared_ptr<Function> function;  // shared, so removal during a call keeps it alive
    };
    struct State {
        std::vector<Entry> entries;
        CallbackId lastId = 0;
        bool Contains(CallbackId id) const {
            return std::any_of(entries.begin(), entries.end(),
                               [id](const Entry& e) { return e.id == id; });
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace zolt::engine::widgets
