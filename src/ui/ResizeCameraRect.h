// `ResizeCameraRect`: letterboxes the views of a tall screen when it starts: when the scene's
// `FillPanels` found the screen taller than 16:9, `mCamera` (a toolkit camera) and, in the game
// scene "Main" with the hub present, the canvas UI's camera (`uiComponents.canvasCamera`) draw
// into the 16:9 band only (their normalised viewport: the band, converted to a bottom-left
// origin), and `OnCameraRectChanged` runs. Without `mCamera`, a `FillPanels` or a tall screen it
// does nothing; a missing canvas camera, hub or other scene skips only the canvas camera. It acts
// once. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Callbacks.h"

namespace zolt {

namespace engine {
class Camera;
}

class ResizeCameraRect : public engine::Component {
public:
    static constexpr const char* kGameScene = "Main";

    engine::Ref<engine::Camera> mCamera;
    engine::widgets::Callbacks<> OnCameraRectChanged;

    // The canvas UI's camera of the game scene, or null.
    static engine::Camera* canvasCamera();

protected:
    void Start() override;
};

}  // namespace zolt
