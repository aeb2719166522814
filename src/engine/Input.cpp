/*
 * Keeps input in two frames: injection writes the pending one, reads come from the current one.
 * `BeforeUpdate` moves pending to current, settles the mouse state that outlasts a frame and then
 * fires the gesture events, so handlers that read `Input` already see the new frame. `EndOfFrame`
 * empties the current frame, which limits presses, touches and wheel steps to one frame.
 */
#include "engine/Input.h"

#include "engine/Log.h"
#include "engine/SafeCall.h"

#include <algorithm>
#include <cmath>

namespace zolt::engine {

namespace {

constexpr std::size_t kMaxPerFrame = 16;

bool ValidButton(int button) {
    return button >= 0 && button < 3;
}

std::size_t Index(int button) {
    return static_cast<std::size_t>(button);
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

InputSystem& System() {
    return InputSystem::Current();
}

}  // namespace

// Reads.

bool Input::GetKeyDown(KeyCode key) {
    const auto& keys = System().frame().keysDown;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

int Input::touchCount() {
    return static_cast<int>(System().frame().touches.size());
}

const std::vector<Touch>& Input::touches() {
    return System().frame().touches;
}

Touch Input::GetTouch(int index) {
    const auto& touches = System().frame().touches;
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) {
        Log::Warning("Touch {} asked for, {} this frame", index, touches.size());
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButtonDown(int button) {
    // The range test has to come first: a number outside 0 to 2 would index past the three-element
    // array.
    return ValidButton(button) && System().frame().buttonDown[Index(button)];
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && System().held(button);
}

bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && System().frame().buttonUp[Index(button)];
}

Vector2 Input::mousePosition() {
    return System().mouse();
}

Vector2 Input::mouseScrollDelta() {
    return System().frame().wheel;
}

float Input::GetAxis(std::string_view name) {
    InputSystem& system = System();
    if (name == "Mouse ScrollWheel") return system.frame().wheel.y;
    // `WarnAxisOnce` is true only when the name is first inserted, so an axis polled in each frame
    // logs one line.
    if (system.WarnAxisOnce(name)) Log::Warning("Input axis '{}' is not known; it reads 0", name);
    return 0;
}

// Injection.

void Input::PressKey(KeyCode key) {
    auto& keys = System().pending().keysDown;
    if (keys.size() >= kMaxPerFrame) {
        Log::Warning("Key press dropped: too many for one frame");
        return;
    }
    keys.push_back(key);
}

void Input::InjectTouch(const Touch& touch) {
    auto& touches = System().pending().touches;
    // A position that is not finite would spread into the mouse position, which outlasts the
    // frame, and into the pinch arithmetic.
    if (!Finite(touch.position) || !Finite(touch.deltaPosition)) {
        Log::Warning("Touch dropped: its position is not a number");
        return;
    }
    if (touches.size() >= kMaxPerFrame) {
        Log::Warning("Touch dropped: too many for one frame");
        return;
    }
    touches.push_back(touch);
}

void Input::PressMouseButton(int button) {
    if (!ValidButton(button)) return;
    InputSystem& system = System();
    // The edge and the held state are kept apart: a press and a release injected before the same
    // step leave both edges set and the button not held.
    system.pending().buttonDown[Index(button)] = true;
    system.SetPendingHeld(button, true);
}

void Input::ReleaseMouseButton(int button) {
    if (!ValidButton(button)) return;
    InputSystem& system = System();
    system.pending().buttonUp[Index(button)] = true;
    system.SetPendingHeld(button, false);
}

void Input::MoveMouse(Vector2 position) {
    if (Finite(position)) System().SetPendingMouse(position);
}

void Input::ScrollWheel(float delta) {
    // Steps add up: 1 and then 0.5 before the same input step read as 1.5.
    if (std::isfinite(delta)) System().pending().wheel.y += delta;
}

void Input::InjectPinch(float deltaPixels) {
    // A later injection replaces an earlier one. An injected 0 still counts as present, so it
    // fires a zero step and hides the one the touches would give.
    if (std::isfinite(deltaPixels)) System().pending().pinch = deltaPixels;
}

// The system.

InputSystem& InputSystem::Current() {
    return App::Current().System<InputSystem>();
}

void InputSystem::BeforeUpdate() {
    current_ = std::move(pending_);
    // Moving copies the button arrays and the pinch value, so without this reset the same edges
    // would show again in the next frame.
    pending_ = Frame{};
    held_ = pendingHeld_;
    // The first touch wins over a `MoveMouse` of the same frame. Storing it in the pending value
    // keeps the pointer there after the touch is gone.
    if (!current_.touches.empty()) pendingMouse_ = current_.touches.front().position;
    mouse_ = pendingMouse_;

    // Handlers that inject touches write to `pending_`, so they do not disturb this loop.
    for (const Touch& touch : current_.touches) {
        switch (touch.phase) {
            case TouchPhase::Began:
                FireFinger(GestureKind::FingerDown, touch);
                break;
            case TouchPhase::Moved:
                FireFinger(GestureKind::FingerMove, touch);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                FireFinger(GestureKind::FingerUp, touch);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
    if (const auto step = current_.pinch ? current_.pinch : PinchFromTouches()) FirePinch(*step);
}

void InputSystem::EndOfFrame() {
    current_ = Frame{};
}

// Finds the pinch step from positions and deltas alone, with no memory of the last frame. Fingers
// at (0, 0) and (100, 0), the second moved by (10, 0), had a gap of 90 and now have 100: the step
// is 10.
std::optional<float> InputSystem::PinchFromTouches() const {
    const Touch* pair[2] = {nullptr, nullptr};
    int found = 0;
    for (const Touch& touch : current_.touches) {
        // Touches that begin or end in this frame are passed over, so the pair may be other
        // fingers than in the frame before.
        if (touch.phase != TouchPhase::Moved && touch.phase != TouchPhase::Stationary) continue;
        pair[found++] = &touch;
        if (found == 2) break;
    }
    if (found < 2) return std::nullopt;
    const Vector2 a = pair[0]->position, b = pair[1]->position;
    const Vector2 a0 = a - pair[0]->deltaPosition, b0 = b - pair[1]->deltaPosition;
    const float step = (a - b).Magnitude() - (a0 - b0).Magnitude();
    // Finite but huge positions can overflow a magnitude, so the result is tested too.
    if (step == 0 || !std::isfinite(step)) return std::nullopt;
    return step;
}

GestureId InputSystem::Subscribe(GestureKind kind, const Object& owner,
                                 Gestures::FingerHandler finger, Gestures::PinchHandler pinch) {
    const GestureId id = nextId_++;
    subscriptions_.push_back(
        {id, kind, Ref<const Object>(owner), std::move(finger), std::move(pinch)});
    return id;
}

void InputSystem::Unsubscribe(GestureId id) {
    std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
}

void InputSystem::UnsubscribeAll(const Object& owner) {
    std::erase_if(subscriptions_,
                  [&](const Subscription& s) { return !s.owner || s.owner.get() == &owner; });
}

void InputSystem::FireFinger(GestureKind kind, const Touch& touch) {
    // Subscriptions of destroyed owners are removed when an event fires, not at the moment of
    // destruction.
    std::erase_if(subscriptions_, [](const Subscription& s) { return !s.owner; });
    const Finger finger{touch.fingerId, touch.position, touch.deltaPosition};
    // A copy: handlers may subscribe or unsubscribe while the event runs.
    const auto subscriptions = subscriptions_;
    for (const Subscription& s : subscriptions) {
        // The owner is tested again because an earlier handler of this event may have destroyed
        // it.
        if (s.kind != kind || !s.owner || !s.finger) continue;
        auto handler = s.finger;
        SafeCall("a finger gesture handler", handler, finger);
    }
}

void InputSystem::FirePinch(float deltaPixels) {
    std::erase_if(subscriptions_, [](const Subscription& s) { return !s.owner; });
    // Converting one pixel gives the factor: 0.0127 at 200 dots per inch, so a step of 50 pixels
    // reads as 0.635 cm.
    const Pinch pinch{deltaPixels, Gestures::PixelsToCentimetres(1)};
    const auto subscriptions = subscriptions_;
    for (const Subscription& s : subscriptions) {
        if (s.kind != GestureKind::Pinch || !s.owner || !s.pinch) continue;
        auto handler = s.pinch;
        SafeCall("a pinch gesture handler", handler, pinch);
    }
}

}  // namespace zolt::engine
