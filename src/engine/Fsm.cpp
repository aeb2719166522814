#include "engine/Fsm.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace zolt::engine {

GameObject& FsmAction::Owner() const {
    return fsm_->gameObject();
}

void FsmAction::SendEvent(std::string_view event) {
    if (fsm_) fsm_->SendEvent(event);
}

FsmState& FsmState::AddTransition(std::string event, std::string target) {
    transitions_[std::move(event)] = std::move(target);
    return *this;
}

FsmAction* FsmState::GetAction(std::size_t index) const {
    return index < actions_.size() ? actions_[index].get() : nullptr;
}

const std::string* FsmState::TransitionOf(std::string_view event) const {
    const auto found = transitions_.find(event);
    return found == transitions_.end() ? nullptr : &found->second;
}

void FsmState::Attach(std::unique_ptr<FsmAction> action) {
    action->fsm_ = fsm_;
    action->state_ = this;
    actions_.push_back(std::move(action));
}

FsmState& Fsm::AddState(std::string name) {
    if (FsmState* existing = GetState(name)) return *existing;
    states_.push_back(std::unique_ptr<FsmState>(new FsmState(*this, std::move(name))));
    return *states_.back();
}

FsmState* Fsm::GetState(std::string_view name) const {
    for (const auto& state : states_)
        if (state->name() == name) return state.get();
    return nullptr;
}

FsmAction* Fsm::FirstActionOf(std::string_view stateName) const {
    const FsmState* state = GetState(stateName);
    return state ? state->GetAction(0) : nullptr;
}

std::string_view Fsm::activeStateName() const {
    return active_ ? std::string_view(active_->name()) : std::string_view();
}

FsmState* Fsm::TargetOf(std::string_view event) const {
    if (!active_) return nullptr;
    const std::string* name = active_->TransitionOf(event);
    if (!name) return nullptr;
    FsmState* target = GetState(*name);
    if (!target)
        Log::Warning("State machine '{}': state '{}' has a transition '{}' to no state '{}'",
                     gameObject().name(), active_->name(), event, *name);
    return target;
}

void Fsm::SendEvent(std::string_view event) {
    FsmState* target = TargetOf(event);
    if (!target) return;
    if (inAction_ > 0) {
        pending_ = target;
        return;
    }
    Switch(target);
}

bool Fsm::AllFinished() const {
    if (!active_) return false;
    for (const auto& action : active_->actions_)
        if (!action->finished_) return false;
    return true;
}

void Fsm::Leave() {
    if (!active_) return;
    FsmState* leaving = active_;
    active_ = nullptr;
    ++visit_;
    ++inAction_;
    for (const auto& action : leaving->actions_) action->OnExit();
    --inAction_;
}

void Fsm::Switch(FsmState* target) {
    int hops = 0;
    while (target) {
        if (++hops > kMaxTransitionsAtOnce) {
            Log::Error("State machine '{}': more than {} transitions at once; stopped in '{}'",
                       gameObject().name(), kMaxTransitionsAtOnce, activeStateName());
            pending_ = nullptr;
            return;
        }
        Leave();
        pending_ = nullptr;
        active_ = target;
        const std::uint64_t visit = ++visit_;
        for (const auto& action : target->actions_) action->finished_ = false;
        for (const auto& action : target->actions_) {
            ++inAction_;
            action->OnEnter();
            --inAction_;
            // An event moved the machine on, or the object was hidden and left the state.
            if (pending_ || visit_ != visit) break;
        }
        if (visit_ != visit) {
            // Left from inside (a hide); an event sent before that is dropped with the visit.
            if (!active_) pending_ = nullptr;
            if (!pending_) return;
        } else if (!pending_ && AllFinished()) {
            pending_ = TargetOf(kFinished);
        }
        target = pending_;
        pending_ = nullptr;
    }
}

void Fsm::OnEnable() {
    if (!active_ || restartOnEnable || restartPending_) startPending_ = true;
}

void Fsm::Update() {
    if (startPending_) {
        startPending_ = false;
        restartPending_ = false;
        if (FsmState* start = startState()) Switch(start);
        return;
    }
    if (!active_) return;
    const std::uint64_t visit = visit_;
    for (const auto& action : active_->actions_) {
        if (action->finished_) continue;
        ++inAction_;
        action->OnUpdate();
        --inAction_;
        if (pending_ || visit_ != visit) break;
    }
    if (visit_ != visit) return;
    if (!pending_ && AllFinished()) pending_ = TargetOf(kFinished);
    if (FsmState* target = pending_) {
        pending_ = nullptr;
        Switch(target);
    }
}

void Fsm::LateUpdate() {
    if (!active_) return;
    const std::uint64_t visit = visit_;
    for (const auto& action : active_->actions_) {
        if (!action->wantsGuiPass) continue;
        ++inAction_;
        action->OnGUI();
        --inAction_;
        if (pending_ || visit_ != visit) break;
    }
    if (visit_ != visit) return;
    if (FsmState* target = pending_) {
        pending_ = nullptr;
        Switch(target);
    }
}

void Fsm::OnDisable() {
    startPending_ = false;
    if (restartOnEnable || restartPending_) Leave();
    pending_ = nullptr;
}

GameObject* Fsm::GetObject(std::string_view name) const {
    const auto found = objects_.find(name);
    return found == objects_.end() ? nullptr : found->second.get();
}

void Fsm::SetObject(std::string name, GameObject* object) {
    objects_[std::move(name)] = Ref<GameObject>(object);
}

bool Fsm::GetBool(std::string_view name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

void Fsm::SetBool(std::string name, bool value) {
    bools_[std::move(name)] = value;
}

const std::string& Fsm::GetString(std::string_view name) const {
    static const std::string kEmpty;
    const auto found = strings_.find(name);
    return found == strings_.end() ? kEmpty : found->second;
}

void Fsm::SetString(std::string name, std::string value) {
    strings_[std::move(name)] = std::move(value);
}

}  // namespace zolt::engine
