/*
 * Holds a pinch subscription only between enable and disable, passing each pinch to the
 * component's callbacks.
 */
#include "engine/PinchRecognizer.h"

namespace zolt::engine {

void PinchRecognizer::OnEnable() {
    subscription_ = Gestures::OnPinch(*this, [this](const Pinch& pinch) { onPinch.Invoke(pinch); });
}

void PinchRecognizer::OnDisable() {
    Gestures::Unsubscribe(subscription_);
    subscription_ = 0;
}

}  // namespace zolt::engine
