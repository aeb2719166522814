/*
 * Tells a tap from a drag or a pinch with two flags kept between finger events, and acts only when
 * the finger lifts. Landing records the start point, moving and pinching raise the flags, and
 * lifting reads them, hit-tests the map and clears them.
 */
#include "map/AR/ARGameTouchHandler.h"

#include "core/GameManager.h"
#include "data/ActionExtensions.h"
#include "data/Constants.h"
#include "engine/GameObject.h"
#include "map/AR/MapController.h"
#include "map/AR/WorldTile.h"
#include "map/KingdomGridHandler.h"
#include "map/MapHooks.h"
#include "map/NormalGameTouchHandler.h"
#include "services/SoundManager.h"
#include "ui/UIModal.h"

namespace zolt::AR {

using engine::GameObject;

namespace {

void PlayTapSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayTapSound();
}

// Null both when there is no map controller and when nothing is hit, so callers treat the two
// alike.
GameObject* HitTest(engine::Vector2 screenPoint) {
    const MapController* controller = MapController::Instance();
    return controller ? controller->CheckForKingdomCollision(screenPoint) : nullptr;
}

}  // namespace

bool ARGameTouchHandler::IsKingdomView() {
    return GameManager::ViewMapMode == ViewMapMode::Normal3D ||
           GameManager::ViewMapMode == ViewMapMode::AugmentedReality;
}

// The moved distance keeps adding up across touches until this call; lifting a finger does not
// clear it.
void ARGameTouchHandler::Reset() {
    movedSinceLastTerrainCheckUpdate = {};
}

void ARGameTouchHandler::OnFingerDownEvent(const engine::Finger& finger) {
    // Only the move flag is cleared on landing. The pinch flag stays, so a second finger coming
    // down does not cancel a pinch already noted.
    moveIsHappening = false;
    startTouchPosition = finger.screenPosition;
    if (!IsKingdomView()) return;
    const GameObject* hit = HitTest(startTouchPosition);
    if (!hit || !KingdomGridHandler::IsInterfaceLayer(hit->layer())) UIModal::HideAll();
}

void ARGameTouchHandler::OnFingerMoveEvent(const engine::Finger& finger) {
    movedSinceLastTerrainCheckUpdate = movedSinceLastTerrainCheckUpdate + finger.screenDelta;
    // Once raised, the flag holds until the finger lifts or lands again, so a drag that returns to
    // its start is still no tap.
    if (NormalGameTouchHandler::IsBeyondTapTolerance(startTouchPosition, finger.screenPosition))
        moveIsHappening = true;
}

void ARGameTouchHandler::OnPinchEvent(const engine::Pinch&) {
    pinchIsHappening = true;
}

void ARGameTouchHandler::OnFingerUpEvent(const engine::Finger& finger) {
    GameManager* hub = GameManager::Instance();
    if (IsKingdomView() && !moveIsHappening && !pinchIsHappening && hub) {
        if (GameObject* hit = HitTest(finger.screenPosition)) {
            if (hit->tag() == Constants::TAG_KINGDOM_TILE) {
                PlayTapSound();
                if (auto* tile = hit->GetComponent<WorldTile>()) {
                    // The tile is stored in the hub before `OnClick`, so whatever the click opens
                    // can already read it there.
                    hub->arActiveKingdomTile = tile;
                    tile->OnClick();
                    tile->HighlightTile(1);
                }
            } else if (hit->tag() == Constants::TAG_KINGDOM_MARCH) {
                PlayTapSound();
                ActionExtensions::Fire(MapHooks::TapMarch3D, *hit);
            }
        }
    }
    // Cleared outside the condition, so that a touch that was ignored leaves nothing behind for
    // the next one.
    moveIsHappening = false;
    pinchIsHappening = false;
}

}  // namespace zolt::AR
