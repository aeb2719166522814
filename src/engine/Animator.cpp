/*
 * Plays one controller state at a time, remembered by name and looked up again when needed. Each
 * Update first lets a pending trigger change the state, then advances the time, fires the events
 * passed on the way and, at the end of a state that stops, enters its next one. Enter is the one
 * place that starts a state. Event handlers may change the state in mid-update, so the code
 * compares the current name after firing.
 */
#include "engine/Animator.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"

#include <vector>

namespace zolt::engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

void Animator::Rebind() {
    current_.clear();
    time_ = 0;
    fresh_ = false;
    parameters_.clear();
    triggers_.clear();
    if (!controller_) return;
    // A copy, so SetInteger changes this animator alone and not the shared controller.
    parameters_ = controller_->parameters;
    if (const AnimatorState* state = controller_->DefaultState()) Enter(*state);
}

void Animator::Play(std::string_view stateName) {
    if (!controller_) {
        Warn("no controller to play", stateName);
        return;
    }
    const AnimatorState* state = controller_->FindState(stateName);
    if (!state) {
        Warn("no state", stateName);
        return;
    }
    Enter(*state);
}

// Restarts the state from 0 even when it is already playing.
void Animator::Enter(const AnimatorState& state) {
    current_ = state.name;
    time_ = 0;
    fresh_ = true;
    history_.push_back(state.name);
    if (history_.size() > kHistory) history_.pop_front();
}

void Animator::SetTrigger(std::string_view name) {
    // Stays pending across frames until a transition uses it or ResetTrigger or Rebind drops it.
    triggers_.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

void Animator::TakeTransition() {
    const AnimatorState* state = controller_->FindState(current_);
    if (!state) return;
    // The first transition in list order with a pending trigger and an existing target wins, and
    // only its trigger is used up. With a missing target the trigger stays pending.
    for (const AnimatorTransition& t : state->transitions) {
        auto trigger = triggers_.find(t.trigger);
        if (trigger == triggers_.end()) continue;
        const AnimatorState* target = controller_->FindState(t.to);
        if (!target) {
            Warn("no state to go to", t.to);
            continue;
        }
        triggers_.erase(trigger);
        Enter(*target);
        return;
    }
}

void Animator::EnterNext(const std::string& name) {
    if (name.empty()) return;
    if (const AnimatorState* next = controller_->FindState(name))
        Enter(*next);
    else
        Warn("no next state", name);
}

void Animator::SetInteger(std::string_view name, int value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end())
        parameters_.emplace(std::string(name), value);
    else
        it->second = value;
}

int Animator::GetInteger(std::string_view name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? 0 : it->second;
}

void Animator::Update() {
    if (!controller_ || current_.empty()) return;
    // Comes before the state lookup, since it may change current_; the state entered here already
    // receives this frame's full dt.
    if (!triggers_.empty()) TakeTransition();
    const AnimatorState* state = controller_->FindState(current_);
    if (!state) return;
    const auto dt = static_cast<float>(App::Current().clock().deltaTime());
    const std::string playing = current_;
    float from = time_;
    // The fresh_ test lets a state of length 0 run once, firing its events and moving on, instead
    // of counting as stopped from the start.
    if (!fresh_ && from >= state->length && !state->loop) return;  // stopped at its end
    fresh_ = false;
    float to = from + dt;
    // A looping state without a positive length is handled here because the loop below would never
    // bring the time under it.
    if (!state->loop || state->length <= 0) {
        // Stored before the events fire, so that a handler entering another state keeps its time
        // of 0. Time past the end is dropped: length 1, from 0.9 and dt 0.3 start the next state
        // at 0, not 0.2.
        time_ = std::min(to, state->length);
        // The end is part of a state that stops there: an event at its length fires.
        const bool ended = to >= state->length;
        FireEvents(from, ended ? state->length + 1e-6f : to);
        // An event handler that played another state has moved on already.
        if (ended && current_ == playing) EnterNext(state->next);
        return;
    }
    // A looping state: each pass fires its events; an event handler that plays another state
    // ends the loop.
    while (to >= state->length && current_ == playing) {
        // With length 1, from 0.9 and dt 1.3, this fires 0.9 to 1, then 0 to 1, and leaves 0.2 for
        // the last call.
        FireEvents(from, state->length);
        to -= state->length;
        from = 0;
    }
    if (current_ != playing) return;
    time_ = to;
    FireEvents(from, to);
}

void Animator::FireEvents(float from, float to) {
    const AnimatorState* state = controller_ ? controller_->FindState(current_) : nullptr;
    if (!state || state->events.empty()) return;
    const std::string playing = current_;
    std::vector<Ref<Component>> receivers;
    // Disabled receivers are collected too and tested at delivery, so one enabled by an earlier
    // handler still gets the later events.
    for (Component* c : gameObject().GetComponentsInChildren<Component>(Inactive::Include))
        if (&c->gameObject() == &gameObject() && dynamic_cast<AnimationEventReceiver*>(c))
            receivers.emplace_back(c);
    // Copied because a handler may call SetController, which can release the controller that owns
    // the list.
    const std::vector<AnimationEvent> events = state->events;
    for (const AnimationEvent& e : events) {
        // The start is included and the end is not, so an event at 0.5 fires once when one frame
        // ends at 0.5 and the next begins there.
        if (e.time < from || e.time >= to) continue;
        for (const Ref<Component>& r : receivers) {
            Component* c = r.get();
            if (c && c->isActiveAndEnabled())
                dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(e.function);
        }
        if (current_ != playing) return;  // a handler moved the animator on
    }
}

void Animator::Warn(std::string_view what, std::string_view name) {
    std::string key = std::string(what) + ":" + std::string(name);
    // Logs each message and name pair once per animator, so a call repeated every frame does not
    // flood the log.
    if (warned_.insert(key).second)
        Log::Warning("Animator on \"{}\": {} \"{}\"", gameObject().name(), what, name);
}

}  // namespace zolt::engine
