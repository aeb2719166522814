// `Fsm`: the visual state-machine runtime that tutorials and guides run on, a component holding a
// graph. A graph is a list of `FsmState`s (the first one added is the start state); each state
// holds `FsmAction`s and named transitions to other states.
// - Entering a state enters its actions in order (`OnEnter`); each frame after that the actions
//   not yet finished get `OnUpdate`; leaving the state gives every action `OnExit`.
// - An action reports itself done with `Finish`. When every action of the state is done the
//   machine sends itself the event "FINISHED".
// - `SendEvent(name)` takes the active state's transition of that name, if it has one (others are
//   ignored). Sent from inside an action, the transition is taken as soon as that action's call
//   returns, and the state's later actions are not entered or updated any more.
// - The machine starts from the start state in the first frame in which it runs after its object
//   is shown. Hidden with `restartOnEnable` set (the default) or after `RestartOnNextEnable`, it
//   leaves its state and starts over when next shown; otherwise it resumes where it was.
// - Object, boolean and text variables by name, read and written by the actions and by the game.
// - The frame's immediate-mode GUI pass (`LateUpdate`) gives `OnGUI` to the active state's actions
//   that asked for it (`wantsGuiPass`), finished or not; they may set `Gui::enabled` there.
// A graph whose transitions loop without pause is cut after 64 transitions in one go (logged).
// Main thread only. States and actions live as long as the machine.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt::engine {

class Fsm;
class FsmState;
class GameObject;

class FsmAction {
public:
    virtual ~FsmAction() = default;

    Fsm& fsm() const { return *fsm_; }
    FsmState& state() const { return *state_; }
    // The object that carries the machine.
    GameObject& Owner() const;
    bool finished() const { return finished_; }

protected:
    FsmAction() = default;

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    // Before the frame's GUI pass while its state is active; only when `wantsGuiPass` is set.
    virtual void OnGUI() {}

    // Done: no more updates in this visit of the state.
    void Finish() { finished_ = true; }
    // The machine's event, as `Fsm::SendEvent`.
    void SendEvent(std::string_view event);

    bool wantsGuiPass = false;

private:
    friend class Fsm;
    friend class FsmState;

    Fsm* fsm_ = nullptr;
    FsmState* state_ = nullptr;
    bool finished_ = false;
};

class FsmState {
public:
    const std::string& name() const { return name_; }

    template <typename T, typename... Args>
    T& AddAction(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *owned;
        Attach(std::move(owned));
        return added;
    }
    // On `event`, go to the state named `target`. A second transition of one name replaces it.
    FsmState& AddTransition(std::string event, std::string target);

    std::size_t actionCount() const { return actions_.size(); }
    FsmAction* GetAction(std::size_t index) const;
    // The target state's name of that event's transition; null without one.
    const std::string* TransitionOf(std::string_view event) const;

private:
    friend class Fsm;
    FsmState(Fsm& fsm, std::string name) : fsm_(&fsm), name_(std::move(name)) {}
    void Attach(std::unique_ptr<FsmAction> action);

    Fsm* fsm_;
    std::string name_;
    std::vector<std::unique_ptr<FsmAction>> actions_;
    std::map<std::string, std::string, std::less<>> transitions_;
};

class Fsm : public Component {
public:
    static constexpr std::string_view kFinished = "FINISHED";
    static constexpr int kMaxTransitionsAtOnce = 64;

    // Start over from the start state each time the object is shown (else resume).
    bool restartOnEnable = true;

    // A new state; the first one is the start state. A name given twice gives the existing one.
    FsmState& AddState(std::string name);
    FsmState* GetState(std::string_view name) const;
    FsmState* startState() const { return states_.empty() ? nullptr : states_.front().get(); }
    // The first action of the state of that name; null without such a state or action.
    FsmAction* FirstActionOf(std::string_view stateName) const;
    // The state running now; null before the start and after leaving it on hide.
    FsmState* activeState() const { return active_; }
    // The active state's name; empty when none.
    std::string_view activeStateName() const;

    void SendEvent(std::string_view event);
    // The next show starts from the start state, whatever `restartOnEnable` says.
    void RestartOnNextEnable() { restartPending_ = true; }

    // Variables; an unknown name reads as null, false or empty.
    GameObject* GetObject(std::string_view name) const;
    void SetObject(std::string name, GameObject* object);
    bool GetBool(std::string_view name) const;
    void SetBool(std::string name, bool value);
    const std::string& GetString(std::string_view name) const;
    void SetString(std::string name, std::string value);

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Leaves the active state (if any) and enters `target`, then follows the transitions its
    // actions send at once.
    void Switch(FsmState* target);
    void Leave();
    // The transition target of `event` from the active state; null when there is none.
    FsmState* TargetOf(std::string_view event) const;
    bool AllFinished() const;

    std::vector<std::unique_ptr<FsmState>> states_;
    FsmState* active_ = nullptr;
    FsmState* pending_ = nullptr;  // an event sent inside an action call
    int inAction_ = 0;             // depth of action calls running now
    std::uint64_t visit_ = 0;      // grows with each entry or leaving of a state
    bool startPending_ = false;
    bool restartPending_ = false;

    std::map<std::string, Ref<GameObject>, std::less<>> objects_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, std::string, std::less<>> strings_;
};

}  // namespace zolt::engine
