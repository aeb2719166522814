// `CanvasScaler`: the scale factor of the root canvas on its object (Canvas.h): a fixed one
// (`ConstantPixelSize`: `scaleFactor`) or one that follows the screen (`ScaleWithScreenSize`):
// the ratio of the screen to `referenceResolution`, in width and in height, blended on a
// logarithmic scale by `matchWidthOrHeight` (0 width, 1 height). A factor that is not a positive
// number counts as 1. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace zolt::engine::canvas {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;

    // For a screen (or viewport) of that many pixels.
    float ComputeScaleFactor(float width, float height) const;
};

}  // namespace zolt::engine::canvas
