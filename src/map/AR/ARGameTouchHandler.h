// `ARGameTouchHandler`: what a finger does on the 3D map, by the rules of the 2D map's handler.
// A finger landing on the map (not on the interface over it) closes every open modal; a finger
// that lifts within `kTapTolerance` pixels of where it went down, in x and in y, with no pinch
// during the touch, is a tap: on a tile it plays the tap sound, selects the tile
// (`GameManager.arActiveKingdomTile`), opens its window and blinks it once; on a march it plays
// the sound and hands the march to the marches' slot (`MapHooks.TapMarch3D`). Anything else does
// nothing. Only in the 3D modes; reached through `TouchHandlerModule`. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Gestures.h"
#include "engine/Math.h"

namespace zolt::AR {

class ARGameTouchHandler : public engine::Component {
public:
    engine::Vector2 startTouchPosition{};
    bool moveIsHappening = false;
    bool pinchIsHappening = false;
    engine::Vector2 movedSinceLastTerrainCheckUpdate{};

    // The view-map mode is one of the 3D ones.
    static bool IsKingdomView();
    void Reset();
    void OnFingerDownEvent(const engine::Finger& finger);
    void OnFingerMoveEvent(const engine::Finger& finger);
    void OnFingerUpEvent(const engine::Finger& finger);
    void OnPinchEvent(const engine::Pinch& pinch);
};

}  // namespace zolt::AR
