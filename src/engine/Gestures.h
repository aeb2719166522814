// `Gestures`: the touch-gesture events that map and camera components listen to, made from the
// frame's touches (Input.h) during the input step of each frame, before Update:
// - for each touch in the order reported: finger down (phase Began), finger move (Moved, with
//   its delta) or finger up (Ended or Canceled); a Stationary touch fires nothing;
// - then at most one pinch step: the change of the gap between the first two fingers that were
//   already down (Moved or Stationary) since the last frame, in pixels, when it is not 0; or the
//   step injected for the frame (`Input::InjectPinch`), whatever the touches.
// A subscription names an owner: its handler runs only while the owner lives, and it is dropped
// when the owner is destroyed; handlers run in subscription order, and one that subscribes or
// unsubscribes during an event takes effect from the next event. `PixelsToCentimetres` converts
// on-screen distances with the screen's density (200 dots per inch unless set). Main thread only.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>

namespace zolt::engine {

enum class GestureKind { FingerDown, FingerMove, FingerUp, Pinch };
using GestureId = std::uint64_t;

struct Finger {
    int index = 0;             // the touch's finger id
    Vector2 screenPosition{};  // pixels
    Vector2 screenDelta{};     // movement since the last frame (moves)
    Vector2 lastScreenPosition() const { return screenPosition - screenDelta; }
};

struct Pinch {
    float deltaPixels = 0;          // change of the finger gap; positive when spreading
    float centimetresPerPixel = 0;  // the screen's conversion at the time of the step
    float deltaCentimetres() const { return deltaPixels * centimetresPerPixel; }
};

class Gestures {
public:
    static constexpr float kDefaultDpi = 200;
    using FingerHandler = std::function<void(const Finger&)>;
    using PinchHandler = std::function<void(const Pinch&)>;

    static GestureId OnFingerDown(const Object& owner, FingerHandler handler);
    static GestureId OnFingerMove(const Object& owner, FingerHandler handler);
    static GestureId OnFingerUp(const Object& owner, FingerHandler handler);
    static GestureId OnPinch(const Object& owner, PinchHandler handler);
    static void Unsubscribe(GestureId id);
    static void UnsubscribeAll(const Object& owner);

    static float PixelsToCentimetres(float pixels);
    // Dots per inch of the screen; a value that is not a positive number is refused (logged).
    static void SetScreenDpi(float dpi);
    static float screenDpi();
};

}  // namespace zolt::engine
