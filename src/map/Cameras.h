// `Cameras`: sets up the scene's cameras when it wakes: the 2D kingdom view's camera (the camera
// on the same object unless set) sees 1.5 units up and down from its centre (its orthographic
// size). Main thread only.
#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

class Cameras : public engine::Component {
public:
    static constexpr float kKingdomViewOrthographicSize = 1.5f;

    engine::Ref<engine::Camera> kingdomViewCamera;

protected:
    void Awake() override {
        if (!kingdomViewCamera) kingdomViewCamera = gameObject().GetComponent<engine::Camera>();
        if (kingdomViewCamera) kingdomViewCamera->orthographicSize = kKingdomViewOrthographicSize;
    }
};

}  // namespace zolt
