// `TouchHandler`: a second handler of the 2D map with the rules of `NormalGameTouchHandler`,
// subscribed to the gestures itself while enabled, for scenes that use it in place of the router.
// It differs in three points: its move flag is one flag for the whole program, the finger-up
// hit-tests the primary pointer of the frame's input, and a second finger does not keep a
// finger-up from tapping. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Gestures.h"
#include "engine/Math.h"

namespace zolt {

class TouchHandler : public engine::Component {
public:
    static inline bool moveIsHappening = false;
    static inline engine::Vector2 _startTouchPosition{};
    static inline engine::Vector2 _movedSinceLastTerrainCheckUpdate{};

    void OnFingerDownEvent(const engine::Finger& finger);
    void OnFingerMoveEvent(const engine::Finger& finger);
    void OnFingerUpEvent(const engine::Finger& finger);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
