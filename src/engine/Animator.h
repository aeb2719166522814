// `Animator`: plays the named states of an animation controller (AnimatorController.h) on its
// object, headless: it keeps the state being played and how far into it, which is what the view
// shows, and calls the state's animation events by name when the time passes them.
//
// `Play(state)` enters a state at its start; `Rebind()` restarts the animator: back to the
// controller's default state at time 0, the parameters back to their defaults and no trigger
// set. `SetTrigger` sets a trigger that stays set until a transition of the state being played
// takes it (at the next Update, which then plays the new state from its start) or
// `ResetTrigger` clears it; a state that does not loop and names a `next` enters it once its
// end has passed (its events at the end fire first). While enabled,
// each Update advances the state by the scaled frame time: a looping state wraps (its events fire
// again on every pass), any other stops at its end. An event fires once as the time reaches it
// (an event at 0 with the first advance) and goes to every enabled component of the same object
// that is an `AnimationEventReceiver`, in component order. `SetInteger` and `GetInteger` keep the
// integer parameters. `history()` lists the states entered, oldest first (at most the last 64), so
// tests and dumps can tell what played. Playing without a controller or a state the controller
// lacks is logged once per name and changes nothing. Main thread only.
#pragma once

#include "engine/AnimatorController.h"
#include "engine/Component.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace zolt::engine {

class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(std::string_view function) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

class Animator : public Component {
public:
    static constexpr std::size_t kHistory = 64;

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    // Gives the controller and restarts on it (null: none).
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void Play(std::string_view stateName);
    void Rebind();

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const { return triggers_.contains(name); }

    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // The state being played ("" when none) and the seconds played of it.
    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }
    const std::deque<std::string>& history() const { return history_; }

protected:
    void Update() override;

private:
    void Enter(const AnimatorState& state);
    // Takes the first transition of the current state whose trigger is set.
    void TakeTransition();
    // Enters `name` (when the controller has it) after the current state ended.
    void EnterNext(const std::string& name);
    // Fires the events of the current state with times in [from, to).
    void FireEvents(float from, float to);
    void Warn(std::string_view what, std::string_view name);

    std::shared_ptr<const AnimatorController> controller_;
    std::string current_;
    float time_ = 0;
    bool fresh_ = false;  // entered and not yet advanced: its events at 0 are still due
    std::map<std::string, int, std::less<>> parameters_;
    std::set<std::string, std::less<>> triggers_;
    std::deque<std::string> history_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace zolt::engine
