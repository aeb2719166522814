// `TouchHandlerModule`: the one receiver of the finger and pinch gestures of the world map, which
// hands each to the handler of the current map mode (`GameManager.ViewMapMode`): the 2D map's
// `NormalGameTouchHandler`, or in the 3D modes, while the 3D map exists, its
// `ARGameTouchHandler`. Subscribed while enabled; every enabling resets the current handler.
// Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Gestures.h"
#include "engine/Object.h"

namespace zolt {

class NormalGameTouchHandler;
namespace AR {
class ARGameTouchHandler;
}

class TouchHandlerModule : public engine::Component {
public:
    engine::Ref<NormalGameTouchHandler> normalGameTouchHandler;
    engine::Ref<AR::ARGameTouchHandler> arGameTouchHandler;

    void OnFingerDown(const engine::Finger& finger);
    void OnFingerMove(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void OnPinch(const engine::Pinch& pinch);
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Hands the event to the handler of the current mode, when it has one.
    template <typename Event>
    void Dispatch(const Event& event, void (NormalGameTouchHandler::*normal)(const Event&),
                  void (AR::ARGameTouchHandler::*ar)(const Event&));
    AR::ARGameTouchHandler* Current3D() const;
};

}  // namespace zolt
