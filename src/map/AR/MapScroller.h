// `MapScroller`: the mouse drag of the 3D map, read late in every frame: pressing the primary
// button stops a glide at once and holds the point; holding it drags the controller's map parent
// under the fixed camera step by step (`MapDrag`); releasing it makes the last step the speed of
// a glide that slows by `decelereationRate` per second and ends below 1 pixel per frame. Input
// first, then the glide. The camera and map parent are the controller's, taken at start, with the
// world units per pixel at depth 2.5. Main thread only.
#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace zolt::AR {

class MapScroller : public engine::Component {
public:
    float decelereationRate = 0.135f;
    engine::Ref<engine::Camera> arCamera;
    engine::Ref<engine::GameObject> mapParent;
    engine::Vector3 pos{};
    engine::Vector3 lastPos{};
    engine::Vector3 dir{};
    engine::Vector3 d{};
    engine::Vector3 velocity{};
    bool underInertia = false;
    float screenToWorldRatio = 0;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void DragStep();
};

}  // namespace zolt::AR
