/*
 * Turns parsed JSON into a controller that animators share, and looks its states up by name.
 * FromJson checks the root, fills the controller and hands each named state to ReadState, which
 * relies on ReadNumber and ReadText for single values. Bad input costs only the entry or value it
 * sits in, with a log line in most cases; only a root that is not an object yields null.
 */
#include "engine/AnimatorController.h"

#include "engine/Json.h"
#include "engine/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace zolt::engine {

namespace {

// Leaves `out` untouched on failure, so callers keep whatever default they put there.
template <typename T>
bool ReadNumber(const Json* json, T& out) {
    if (!json || !json->IsNumber()) return false;
    const std::string& text = json->Text();
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "1.5" read as an int stops at the dot and fails instead of
    // giving 1. A value out of range for T fails through `ec`.
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

// Missing and non-string values both come back empty, so callers need only one emptiness test.
std::string ReadText(const Json* json) {
    return json && json->IsString() ? json->Text() : std::string();
}

AnimatorState ReadState(const Json& json, std::string_view what) {
    AnimatorState state;
    state.name = ReadText(json.Find("name"));
    // An absent length silently keeps the default of 1; one that does not read is logged and keeps
    // it too.
    if (const Json* length = json.Find("length"); length && !ReadNumber(length, state.length))
        Log::Warning("Animator controller {}: state \"{}\" has a length that does not read", what,
                     state.name);
    // A negative length becomes 0.
    state.length = std::max(state.length, 0.0f);
    if (const Json* loop = json.Find("loop"); loop && loop->IsBool()) state.loop = loop->IsTrue();
    if (const Json* events = json.Find("events"); events && events->IsArray()) {
        for (const Json& e : events->Elements()) {
            AnimationEvent event;
            event.function = e.IsObject() ? ReadText(e.Find("function")) : std::string();
            // An absent time leaves the event at 0, but a time that is present and does not read
            // drops the whole event.
            if (event.function.empty() ||
                (e.Find("time") && !ReadNumber(e.Find("time"), event.time))) {
                Log::Warning("Animator controller {}: an event of \"{}\" skipped", what,
                             state.name);
                continue;
            }
            state.events.push_back(std::move(event));
        }
        // Stable, so events at equal times keep their JSON order: a at 0.5, b at 0.25, c at 0.5
        // become b, a, c.
        std::stable_sort(
            state.events.begin(), state.events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    if (const Json* transitions = json.Find("transitions"); transitions && transitions->IsArray())
        for (const Json& t : transitions->Elements()) {
            AnimatorTransition transition;
            if (t.IsObject()) {
                transition.trigger = ReadText(t.Find("trigger"));
                transition.to = ReadText(t.Find("to"));
            }
            // An element that is not an object left both names empty and is dropped here as well.
            if (transition.trigger.empty() || transition.to.empty()) {
                Log::Warning("Animator controller {}: a transition of \"{}\" skipped", what,
                             state.name);
                continue;
            }
            state.transitions.push_back(std::move(transition));
        }
    // Neither this name nor the transition targets are checked against the controller's states, as
    // later ones are not read yet.
    state.next = ReadText(json.Find("next"));
    return state;
}

}  // namespace

// With duplicate names the first state wins. The pointer goes into `states`, so it lasts only
// while the controller lives and that vector is unchanged.
const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::DefaultState() const {
    if (const AnimatorState* s = FindState(defaultState)) return s;
    return states.empty() ? nullptr : &states.front();
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const Json& json,
                                                                       std::string_view what) {
    if (!json.IsObject()) {
        Log::Warning("Animator controller {}: not an object; none is used", what);
        return nullptr;
    }
    // Non-const only while it is filled here; callers receive it as const.
    auto controller = std::make_shared<AnimatorController>();
    controller->name = ReadText(json.Find("name"));
    controller->defaultState = ReadText(json.Find("defaultState"));
    if (const Json* parameters = json.Find("parameters"); parameters && parameters->IsObject())
        for (const auto& member : parameters->Members()) {
            int value = 0;
            if (ReadNumber(&member.value, value))
                controller->parameters[member.key] = value;
            else
                Log::Warning("Animator controller {}: parameter \"{}\" skipped", what, member.key);
        }
    if (const Json* states = json.Find("states"); states && states->IsArray())
        for (const Json& s : states->Elements()) {
            if (!s.IsObject() || ReadText(s.Find("name")).empty()) {
                Log::Warning("Animator controller {}: a state without a name skipped", what);
                continue;
            }
            controller->states.push_back(ReadState(s, what));
        }
    return controller;
}

}  // namespace zolt::engine
