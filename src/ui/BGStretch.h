// `BGStretch`: stretches the sprite on its object so that it fills the view of an orthographic
// camera exactly, when it starts and again every frame (so it follows changes of the screen and of
// the camera's size): with the sprite's size (w, h) in world units at scale 1, the local scale
// becomes (2 size / screen height x screen width / w, 2 size / h, 1), computed in double precision.
// Nothing happens without a sprite renderer, a camera, a sprite of some size or a screen.
// Main thread only.
#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

class BGStretch : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;

    void Resize();

protected:
    void Start() override { Resize(); }
    void Update() override { Resize(); }
};

}  // namespace zolt
