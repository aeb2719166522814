/*
 * Forwards the static calls of `Gestures` to the App's `InputSystem`, which holds the
 * subscriptions and the screen density, so nothing is stored here. A subscription has two handler
 * slots, one for fingers and one for pinches; each subscribing call fills one and passes null for
 * the other.
 */
#include "engine/Gestures.h"

#include "engine/Input.h"
#include "engine/Log.h"

#include <cmath>

namespace zolt::engine {

namespace {
constexpr float kCentimetresPerInch = 2.54f;
}

GestureId Gestures::OnFingerDown(const Object& owner, FingerHandler handler) {
    return InputSystem::Current().Subscribe(GestureKind::FingerDown, owner, std::move(handler),
                                            nullptr);
}

GestureId Gestures::OnFingerMove(const Object& owner, FingerHandler handler) {
    return InputSystem::Current().Subscribe(GestureKind::FingerMove, owner, std::move(handler),
                                            nullptr);
}

GestureId Gestures::OnFingerUp(const Object& owner, FingerHandler handler) {
    return InputSystem::Current().Subscribe(GestureKind::FingerUp, owner, std::move(handler),
                                            nullptr);
}

GestureId Gestures::OnPinch(const Object& owner, PinchHandler handler) {
    return InputSystem::Current().Subscribe(GestureKind::Pinch, owner, nullptr, std::move(handler));
}

void Gestures::Unsubscribe(GestureId id) {
    InputSystem::Current().Unsubscribe(id);
}

void Gestures::UnsubscribeAll(const Object& owner) {
    InputSystem::Current().UnsubscribeAll(owner);
}

float Gestures::PixelsToCentimetres(float pixels) {
    // At 200 dots per inch, 100 pixels give 100 * 2.54 / 200 = 1.27 cm.
    return pixels * kCentimetresPerInch / InputSystem::Current().dpi();
}

void Gestures::SetScreenDpi(float dpi) {
    // The negated `> 0` refuses NaN along with zero and negatives; infinity needs the second test
    // and would turn each conversion into 0.
    if (!(dpi > 0) || !std::isfinite(dpi)) {
        Log::Warning("Screen density {} refused; it stays {}", dpi, screenDpi());
        return;
    }
    InputSystem::Current().SetDpi(dpi);
}

float Gestures::screenDpi() {
    return InputSystem::Current().dpi();
}

}  // namespace zolt::engine
