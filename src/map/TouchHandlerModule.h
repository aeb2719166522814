// `TouchHandlerModule`: the one receiver of the finger and pinch gestures of the world map, which
// hands each to the handler of the current map mode (`GameManager.ViewMapMode`): the 2D map's
// `NormalGameTouchHandler`. The 3D modes' handler is not part of the game yet, so their events are
// dropped. Subscribed while enabled; every enabling resets the current handler. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Gestures.h"
#include "engine/Object.h"

namespace zolt {

class NormalGameTouchHandler;

class TouchHandlerModule : public engine::Component {
public:
    engine::Ref<NormalGameTouchHandler> normalGameTouchHandler;

    void OnFingerDown(const engine::Finger& finger);
    void OnFingerMove(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void OnPinch(const engine::Pinch& pinch);
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The handler of the current mode; null in the 3D modes.
    NormalGameTouchHandler* Current() const;
};

}  // namespace zolt
