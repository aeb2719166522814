// `TrainAnimations`: the city's two trains, plain scene objects that run whatever the graphics
// quality, each on an endless tween sequence started when the component starts. Train 1 (its
// start position recorded first) waits 1 s, 3 s and 5 to 10 s (drawn once), runs to (-882, -603)
// in 20 s with the library's default easing, waits 3 s, runs to (-1868, -105) in 20 s easing in,
// then jumps back to its start. Train 2 waits 6 to 14 s (drawn once) and runs to (-164, -1018) in
// 30 s at even speed, each pass from its start. The sequences are ambient tweens of the city
// (CityMovingAnimator.h): a stop of the moving animations ends them for good. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace zolt {

class TrainAnimations : public engine::Component {
public:
    engine::Ref<engine::GameObject> train1;
    engine::Ref<engine::GameObject> train2;
    engine::Vector3 train1StartPosition{};
    engine::Vector3 train2StartPosition{};

protected:
    void Start() override;
};

}  // namespace zolt
