#include "map/TouchHandlerModule.h"

#include "core/GameManager.h"
#include "map/NormalGameTouchHandler.h"

namespace zolt {

NormalGameTouchHandler* TouchHandlerModule::Current() const {
    return GameManager::ViewMapMode == ViewMapMode::Normal2D ? normalGameTouchHandler.get()
                                                             : nullptr;
}

void TouchHandlerModule::OnFingerDown(const engine::Finger& finger) {
    if (NormalGameTouchHandler* h = Current()) h->OnFingerDownEvent(finger);
}

void TouchHandlerModule::OnFingerMove(const engine::Finger& finger) {
    if (NormalGameTouchHandler* h = Current()) h->OnFingerMoveEvent(finger);
}

void TouchHandlerModule::OnFingerUp(const engine::Finger& finger) {
    if (NormalGameTouchHandler* h = Current()) h->OnFingerUpEvent(finger);
}

void TouchHandlerModule::OnPinch(const engine::Pinch& pinch) {
    if (NormalGameTouchHandler* h = Current()) h->OnPinchEvent(pinch);
}

void TouchHandlerModule::Reset() {
    if (NormalGameTouchHandler* h = Current()) h->Reset();
}

void TouchHandlerModule::OnEnable() {
    engine::Gestures::OnFingerDown(*this, [this](const engine::Finger& f) { OnFingerDown(f); });
    engine::Gestures::OnFingerMove(*this, [this](const engine::Finger& f) { OnFingerMove(f); });
    engine::Gestures::OnFingerUp(*this, [this](const engine::Finger& f) { OnFingerUp(f); });
    engine::Gestures::OnPinch(*this, [this](const engine::Pinch& p) { OnPinch(p); });
    Reset();
}

void TouchHandlerModule::OnDisable() {
    engine::Gestures::UnsubscribeAll(*this);
}

}  // namespace zolt
