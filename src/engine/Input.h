// `Input`: what the player did this frame (keys, touches, mouse), read by game code during a
// frame, and the injection side that tests and the client's driver use to say what happens in
// the next frame. Main thread only.
// - Injected input goes to the next frame's input step (after the scene load step, before Start
//   and Update): from then it is visible for that whole frame and is cleared at the frame's end,
//   so a key press, a touch, a button edge or a wheel step is seen in exactly one frame. Input
//   injected during a frame belongs to the next one.
// - State that lasts: the mouse position (moved by `MoveMouse`, and by the first touch of any
//   frame that has touches: the primary pointer) and which mouse buttons are held (from a press
//   until its release).
// - Touches are reported as the device reports them, once per frame each: a finger held still
//   is injected again with the Stationary phase in every frame it stays down.
// - The gesture events (Gestures.h) fire during the input step, from the same touches.
// At most 16 touches and 16 key presses are kept for one frame; more are dropped with a log line.
#pragma once

#include "engine/App.h"
#include "engine/Gestures.h"
#include "engine/Math.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine {

// Key codes as the platform numbers them; Escape is also the device's back button.
enum class KeyCode { Escape = 27, R = 114 };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{};       // screen pixels, origin bottom left
    Vector2 deltaPosition{};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // This frame's input.
    static bool GetKeyDown(KeyCode key);
    static int touchCount();
    static const std::vector<Touch>& touches();
    // The touch at an index of this frame; out of range gives a default touch and a log line.
    static Touch GetTouch(int index);
    // Buttons 0 (primary), 1 (secondary), 2 (middle): pressed in this frame, held, released in
    // this frame. Other numbers read as false.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    // "Mouse ScrollWheel" is the wheel's vertical step of this frame; other axes read 0 (logged
    // once per name).
    static float GetAxis(std::string_view name);

    // Injection, for the next frame.
    static void PressKey(KeyCode key);
    static void InjectTouch(const Touch& touch);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void MoveMouse(Vector2 position);
    static void ScrollWheel(float delta);
    // A pinch step of the gesture library, in pixels of finger gap, in place of the one the
    // touches of that frame would give.
    static void InjectPinch(float deltaPixels);
};

// The App's input state and the gesture subscriptions; `Input` and `Gestures` are its fronts.
class InputSystem final : public FrameSystem {
public:
    static InputSystem& Current();

    struct Frame {
        std::vector<KeyCode> keysDown;
        std::vector<Touch> touches;
        std::array<bool, 3> buttonDown{};
        std::array<bool, 3> buttonUp{};
        Vector2 wheel{};
        std::optional<float> pinch;
    };

    const Frame& frame() const { return current_; }
    bool held(int button) const { return held_[static_cast<std::size_t>(button)]; }
    Vector2 mouse() const { return mouse_; }
    Frame& pending() { return pending_; }
    void SetPendingHeld(int button, bool held) {
        pendingHeld_[static_cast<std::size_t>(button)] = held;
    }
    void SetPendingMouse(Vector2 position) { pendingMouse_ = position; }
    bool WarnAxisOnce(std::string_view name) { return warnedAxes_.emplace(name).second; }

    GestureId Subscribe(GestureKind kind, const Object& owner, Gestures::FingerHandler finger,
                        Gestures::PinchHandler pinch);
    void Unsubscribe(GestureId id);
    void UnsubscribeAll(const Object& owner);
    float dpi() const { return dpi_; }
    void SetDpi(float dpi) { dpi_ = dpi; }

    void BeforeUpdate() override;
    void EndOfFrame() override;

private:
    struct Subscription {
        GestureId id;
        GestureKind kind;
        Ref<const Object> owner;
        Gestures::FingerHandler finger;
        Gestures::PinchHandler pinch;
    };

    void FireFinger(GestureKind kind, const Touch& touch);
    void FirePinch(float deltaPixels);
    std::optional<float> PinchFromTouches() const;

    Frame pending_, current_;
    std::array<bool, 3> held_{}, pendingHeld_{};
    Vector2 mouse_{}, pendingMouse_{};
    std::set<std::string, std::less<>> warnedAxes_;
    std::vector<Subscription> subscriptions_;
    GestureId nextId_ = 1;
    float dpi_ = Gestures::kDefaultDpi;
};

}  // namespace zolt::engine
