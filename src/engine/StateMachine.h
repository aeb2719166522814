// `StateMachine<State>`: a machine over an enumeration that runs an entry operation when a state
// is entered. It starts in no state; `ChangeState` to the state it is already in does nothing,
// and to any other runs that state's entry operation (set with `Configure`, none by default)
// after the new state is recorded, so an entry operation may itself change the state again.
// Main thread only; owned by whoever drives it; costs one table entry per configured state.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace zolt::engine {

template <typename State>
class StateMachine {
public:
    void Configure(State state, std::function<void()> onEnter) {
        entries_[state] = std::move(onEnter);
    }

    // True when the state changed (and its entry operation ran).
    bool ChangeState(State state) {
        if (current_ && *current_ == state) return false;
        current_ = state;
        if (auto found = entries_.find(state); found != entries_.end() && found->second)
            found->second();
        return true;
    }

    std::optional<State> state() const { return current_; }

private:
    std::optional<State> current_;
    std::map<State, std::function<void()>> entries_;
};

}  // namespace zolt::engine
