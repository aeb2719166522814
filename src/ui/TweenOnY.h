// `TweenOnY`: bobs its object up and down forever. At each enabling, once the toolkit has laid the
// object out (its widget's anchors updated 15 times at the end of each of two frames), it measures
// its local y as y0 and plays, without end, a move by toY - y0 in `time` seconds and the move back,
// with the tween library's default easing, as the sequence "anmTweenOnY". Disabling kills the
// sequence and leaves the object where it was. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace zolt {

class TweenOnY : public engine::Component {
public:
    static constexpr const char* kTweenId = "anmTweenOnY";
    static constexpr int kAnchorUpdates = 15;

    int toY = 0;
    float time = 1;

    engine::Transform* t = nullptr;  // the object's, once the animation starts
    engine::Sequence seq;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine StartAnimation();
    void UpdateAnchors();
};

}  // namespace zolt
