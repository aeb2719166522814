/*
 * Tells taps from drags on the kingdom view and passes taps to the tile or march under the finger.
 * Finger down records the start and closes open modals, moves may mark the touch as a drag, and
 * finger up acts only if neither a drag nor a zoom took place. Closing on the way down and opening
 * on the way up keeps a tap from closing the modal it has just opened.
 */
#include "map/NormalGameTouchHandler.h"

#include "core/GameManager.h"
#include "data/Constants.h"
#include "engine/GameObject.h"
#include "map/KingdomGridHandler.h"
#include "map/WorldTile.h"
#include "marches/March.h"
#include "services/SoundManager.h"
#include "ui/CameraZoomPinch.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModalButton.h"
#include "ui/UIModals.h"

#include <cmath>

namespace zolt {

using engine::GameObject;
using engine::Vector2;

namespace {

void PlayTapSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayTapSound();
}

// Null means either no grid or nothing hit; callers treat both alike.
GameObject* HitTest(Vector2 screenPoint) {
    KingdomGridHandler* grid = KingdomGridHandler::Instance();
    return grid ? grid->CheckForKingdomCollision(screenPoint) : nullptr;
}

void TapTile(GameManager& hub, GameObject& object) {
    PlayTapSound();
    auto* tile = object.GetComponent<WorldTile>();
    if (!tile) return;
    // Stored before the click, so that whatever the button opens finds this tile as the active
    // one.
    hub.activeKingdomTile = tile;
    if (auto* button = object.GetComponent<UIModalButton>()) button->OnClick();
    tile->HighlightTile(1);
}

void TapMarch(GameManager& hub, GameObject& object) {
    PlayTapSound();
    auto* march = object.GetComponent<March>();
    if (!march) return;
    hub.lastSelectedMarch = march;
    if (auto* button = object.GetComponent<UIModalButton>()) {
        const auto& details = hub.uiModals ? hub.uiModals->marchDetails : nullptr;
        // The button gets its view at each tap, just before the click that uses it; without a
        // details modal the view is null.
        button->view = details ? &details->gameObject() : nullptr;
        button->OnClick();
    }
}

}  // namespace

bool NormalGameTouchHandler::IsKingdomView() {
    const GameManager* hub = GameManager::Instance();
    const GameObject* view =
        hub && hub->uiComponents ? hub->uiComponents->kingdomView.get() : nullptr;
    return view && view->activeInHierarchy();
}

bool NormalGameTouchHandler::IsBeyondTapTolerance(Vector2 start, Vector2 now) {
    // Each axis is measured on its own, and a distance equal to the tolerance still counts as a
    // tap.
    return std::abs(now.x - start.x) > kTapTolerance || std::abs(now.y - start.y) > kTapTolerance;
}

void NormalGameTouchHandler::CloseModalsUnlessOnInterface(Vector2 screenPoint) {
    if (!IsKingdomView()) return;
    const GameObject* hit = HitTest(screenPoint);
    // A touch that hits nothing closes the modals as well; only a hit on an interface layer keeps
    // them open.
    if (!hit || !KingdomGridHandler::IsInterfaceLayer(hit->layer())) UIModal::HideAll();
}

void NormalGameTouchHandler::Tap(Vector2 screenPoint) {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    GameObject* hit = HitTest(screenPoint);
    if (!hit) return;
    // Objects with any other tag are ignored, without even the tap sound.
    if (hit->tag() == Constants::TAG_KINGDOM_TILE)
        TapTile(*hub, *hit);
    else if (hit->tag() == Constants::TAG_KINGDOM_MARCH)
        TapMarch(*hub, *hit);
}

void NormalGameTouchHandler::OnFingerDownEvent(const engine::Finger& finger) {
    moveIsHappening = false;
    startTouchPosition = finger.screenPosition;
    CloseModalsUnlessOnInterface(finger.screenPosition);
}

void NormalGameTouchHandler::OnFingerMoveEvent(const engine::Finger& finger) {
    // Set but never cleared during a touch, so a finger that wanders off and returns to its start
    // still makes no tap.
    if (IsBeyondTapTolerance(startTouchPosition, finger.screenPosition)) moveIsHappening = true;
    // Adds up over several touches, since a new finger down does not clear it; only Reset does.
    movedSinceLastTerrainCheckUpdate = movedSinceLastTerrainCheckUpdate + finger.screenDelta;
}

void NormalGameTouchHandler::OnFingerUpEvent(const engine::Finger& finger) {
    if (!IsKingdomView() || moveIsHappening || CameraZoomPinch::inZoom) return;
    Tap(finger.screenPosition);
    moveIsHappening = false;
}

void NormalGameTouchHandler::Reset() {
    movedSinceLastTerrainCheckUpdate = {};
}

}  // namespace zolt
