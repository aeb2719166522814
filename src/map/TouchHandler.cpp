/*
 * Turns raw finger events into map taps, leaning on the 2D handler's static steps for closing,
 * tolerance and tapping. The down event starts a gesture, moves may mark it as a drag, and the up
 * event taps only if unmarked. This state is static, so all instances share it.
 */
#include "map/TouchHandler.h"

#include "engine/Input.h"
#include "map/NormalGameTouchHandler.h"

namespace zolt {

void TouchHandler::OnFingerDownEvent(const engine::Finger& finger) {
    moveIsHappening = false;
    _startTouchPosition = finger.screenPosition;
    NormalGameTouchHandler::CloseModalsUnlessOnInterface(finger.screenPosition);
}

void TouchHandler::OnFingerMoveEvent(const engine::Finger& finger) {
    // The flag is only ever set here: from a start at x 100, reaching 111 makes a drag, and
    // returning to 100 leaves it one.
    if (NormalGameTouchHandler::IsBeyondTapTolerance(_startTouchPosition, finger.screenPosition))
        moveIsHappening = true;
    _movedSinceLastTerrainCheckUpdate = _movedSinceLastTerrainCheckUpdate + finger.screenDelta;
}

void TouchHandler::OnFingerUpEvent(const engine::Finger&) {
    if (!NormalGameTouchHandler::IsKingdomView() || moveIsHappening) return;
    NormalGameTouchHandler::Tap(engine::Input::mousePosition());
    moveIsHappening = false;
}

void TouchHandler::OnEnable() {
    _movedSinceLastTerrainCheckUpdate = {};
    engine::Gestures::OnFingerDown(*this,
                                   [this](const engine::Finger& f) { OnFingerDownEvent(f); });
    engine::Gestures::OnFingerMove(*this,
                                   [this](const engine::Finger& f) { OnFingerMoveEvent(f); });
    engine::Gestures::OnFingerUp(*this, [this](const engine::Finger& f) { OnFingerUpEvent(f); });
}

void TouchHandler::OnDisable() {
    engine::Gestures::UnsubscribeAll(*this);
}

}  // namespace zolt
