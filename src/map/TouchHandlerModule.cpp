/*
 * Routes each gesture to one handler, chosen anew for every event from the current map mode. The
 * four event methods differ only in the pair of member functions they pass to a common dispatcher.
 * Since nothing about the choice is stored, a mode change in the middle of a gesture sends the
 * remaining events to the other handler.
 */
#include "map/TouchHandlerModule.h"

#include "core/GameManager.h"
#include "map/AR/ARGameTouchHandler.h"
#include "map/AR/MapController.h"
#include "map/NormalGameTouchHandler.h"

namespace zolt {

// Null unless the 3D view is active and its map controller exists; callers then drop the event.
AR::ARGameTouchHandler* TouchHandlerModule::Current3D() const {
    return AR::ARGameTouchHandler::IsKingdomView() && AR::MapController::Instance()
               ? arGameTouchHandler.get()
               : nullptr;
}

// The event type is deduced from the argument and both member pointers, so the two handlers must
// take the same event type.
template <typename Event>
void TouchHandlerModule::Dispatch(const Event& event,
                                  void (NormalGameTouchHandler::*normal)(const Event&),
                                  void (AR::ARGameTouchHandler::*ar)(const Event&)) {
    if (GameManager::ViewMapMode == ViewMapMode::Normal2D) {
        // An unset 2D handler drops the event; it does not fall through to the 3D one.
        if (NormalGameTouchHandler* h = normalGameTouchHandler.get()) (h->*normal)(event);
    } else if (AR::ARGameTouchHandler* h = Current3D()) {
        (h->*ar)(event);
    }
}

void TouchHandlerModule::OnFingerDown(const engine::Finger& finger) {
    Dispatch(finger, &NormalGameTouchHandler::OnFingerDownEvent,
             &AR::ARGameTouchHandler::OnFingerDownEvent);
}

void TouchHandlerModule::OnFingerMove(const engine::Finger& finger) {
    Dispatch(finger, &NormalGameTouchHandler::OnFingerMoveEvent,
             &AR::ARGameTouchHandler::OnFingerMoveEvent);
}

void TouchHandlerModule::OnFingerUp(const engine::Finger& finger) {
    Dispatch(finger, &NormalGameTouchHandler::OnFingerUpEvent,
             &AR::ARGameTouchHandler::OnFingerUpEvent);
}

void TouchHandlerModule::OnPinch(const engine::Pinch& pinch) {
    Dispatch(pinch, &NormalGameTouchHandler::OnPinchEvent, &AR::ARGameTouchHandler::OnPinchEvent);
}

void TouchHandlerModule::Reset() {
    if (GameManager::ViewMapMode == ViewMapMode::Normal2D) {
        if (NormalGameTouchHandler* h = normalGameTouchHandler.get()) h->Reset();
    } else if (AR::ARGameTouchHandler* h = Current3D()) {
        h->Reset();
    }
}

void TouchHandlerModule::OnEnable() {
    engine::Gestures::OnFingerDown(*this, [this](const engine::Finger& f) { OnFingerDown(f); });
    engine::Gestures::OnFingerMove(*this, [this](const engine::Finger& f) { OnFingerMove(f); });
    engine::Gestures::OnFingerUp(*this, [this](const engine::Finger& f) { OnFingerUp(f); });
    engine::Gestures::OnPinch(*this, [this](const engine::Pinch& p) { OnPinch(p); });
    // Clears what the current handler kept from a gesture cut off by an earlier disabling.
    Reset();
}

// The subscribed lambdas hold a plain `this`, so they must be removed under the same owner they
// were added with.
void TouchHandlerModule::OnDisable() {
    engine::Gestures::UnsubscribeAll(*this);
}

}  // namespace zolt
