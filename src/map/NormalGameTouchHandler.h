// `NormalGameTouchHandler`: what a finger does on the 2D map. A finger landing on the map (not on
// a button or window over it) closes every open modal; a finger that lifts within
// `kTapTolerance` pixels of where it went down, in x and in y, while no two-finger pinch runs, is
// a tap: on a tile it selects the tile (`GameManager.activeKingdomTile`), opens its window and
// blinks it; on a march it selects the march (`GameManager.lastSelectedMarch`) and opens the march
// details. Both taps play the tap sound. Anything else under the finger (a window, nothing) does
// nothing. A finger that once went past the tolerance stays a drag, even when it comes back.
// Finger events while the 2D view is inactive do nothing. The map's drag support moves the map;
// this handler only reads taps. Reached through `TouchHandlerModule`. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Gestures.h"
#include "engine/Math.h"

namespace zolt {

class NormalGameTouchHandler : public engine::Component {
public:
    static constexpr float kTapTolerance = 10;

    engine::Vector2 startTouchPosition{};
    engine::Vector2 movedSinceLastTerrainCheckUpdate{};
    bool moveIsHappening = false;

    void OnFingerDownEvent(const engine::Finger& finger);
    void OnFingerMoveEvent(const engine::Finger& finger);
    void OnFingerUpEvent(const engine::Finger& finger);
    void OnPinchEvent(const engine::Pinch&) {}
    void Reset();

    // The 2D kingdom view object (`UIComponents.kingdomView`) is active.
    static bool IsKingdomView();
    // The steps both 2D handlers share: the finger-down's closing of the modals, the tap.
    static void CloseModalsUnlessOnInterface(engine::Vector2 screenPoint);
    static void Tap(engine::Vector2 screenPoint);
    // Past the tolerance in x or in y.
    static bool IsBeyondTapTolerance(engine::Vector2 start, engine::Vector2 now);

protected:
    void OnEnable() override { Reset(); }
};

}  // namespace zolt
